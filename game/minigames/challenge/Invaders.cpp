/*
 * Drives the lanes frame by frame: Update clears walkers who have arrived, then counts down one
 * timer per spawn point, and each expiry makes a footballer, gives him a zone and starts the
 * routine that sends him off. Walker zones and the finish zone both report to UpdateProgress,
 * which tells them apart by tag and ends the attempt through Success or Fail. While blockAll is
 * set, no lane ticks, no zone counts and no new walk begins. Init must run first because it sizes
 * the timers to the spawn points.
 */
#include "game/minigames/challenge/Invaders.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/Core.h"
#include "game/match/Effects.h"
#include "game/match/Team.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/minigames/challenge/ChallengeSteps.h"
#include "game/players/AbstractController.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseBubble.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"

namespace Steps = CareerDrillSteps;

void Invaders::Init(const PratciseDefinition* def) {
  invaders.clear();
  timers.assign(spawnPointPos.size(), 0.0f);
  for (float& t : timers) t = pw::Random::Float(FirstMin, FirstMax);
  mirrored = pw::Random::IntInclusive(0, 1) == 1;
  // Both lists flip together so that start and end still match: a lane from local z 20 to -20 now
  // runs from -20 to 20, with x and height kept.
  if (mirrored)
    for (auto* list : {&spawnPointPos, &directionPos})
      for (auto& p : *list)
        if (p) {
          const pw::Vector3 l = p->transform().localPosition();
          p->transform().SetLocalPosition({l.x, l.y, -l.z});
        }
  SetUp(def, Core::CameraModeDefaultNoTiltWithOffset, true, true, false);
  if (Team* a = teamA.Get()) a->Setup(1, TeamSide::Home, FieldSide::Left);
  for (auto& a : arrows)
    if (a) a->SetAlphaLerp(1.0f, true);
}

void Invaders::RestartPlayerPosition() { PutUserBack(); }

void Invaders::ResetObjects() {
  if (PratciseCheckpoint* f = finishCheckpoint.Get()) f->WhiteColors();
  // The list holds only references, so the players are destroyed before it is cleared.
  for (auto& i : invaders)
    if (i) pw::Destroy(i->gameObject());
  invaders.clear();  // the lane timers run on
}

void Invaders::Restart(bool first) {
  if (first) {
    Steps::WaitForFirstTap(_pratcise.Get(), false, true, true);
    ChallengeSteps::ArrowsAtHalf(arrows);
  } else {
    Play();
  }
  RestartPlayerPosition();
  ResetObjects();
}

void Invaders::Play() {
  PratciseGame* game = _pratcise.Get();
  PratciseBubble* b = game ? game->bubble.Get() : nullptr;
  if (b && !b->IsHidden()) ChallengeSteps::ArrowsFadeOut(arrows);
  Steps::Play(game, blockAll, false);
}

void Invaders::Update() {
  if (blockAll.IsSet()) return;
  UpdateObjects(pw::Time::deltaTime());
}

void Invaders::UpdateObjects(float dt) {
  for (auto it = invaders.begin(); it != invaders.end();) {
    SoccerPlayer* p = it->Get();
    AbstractController* c = p ? p->Controller() : nullptr;
    bool remove = !p;
    // A walker goes only once he has stopped, and any lane's direction point counts, not just his
    // own; passing one on the move does not remove him.
    if (p && !(c && c->IsMoving())) {
      const pw::Vector3 at = p->transform().position();
      for (auto& d : directionPos)
        if (d && pw::Vec3::Distance(at, d->transform().position()) < RemoveWithin) {
          remove = true;
          break;
        }
    }
    if (remove) {
      if (p) pw::Destroy(p->gameObject());
      it = invaders.erase(it);
    } else {
      ++it;
    }
  }
  SpawnInvader(dt);
}

void Invaders::SpawnInvader(float dt) {
  for (size_t i = 0; i < spawnPointPos.size() && i < timers.size(); ++i) {
    timers[i] -= dt;
    if (timers[i] > 0.0f || !spawnPointPos[i]) continue;
    Steps::Players made = Steps::MakeFootballers(_pratcise.Get(), teamB.Get(), 1, false, 2, teamB.Get());
    SoccerPlayer* p = made.empty() ? nullptr : made[0].Get();
    // The gap is redrawn even when no footballer was made, so a failed spawn waits 2 to 3 s
    // instead of retrying every frame.
    timers[i] = pw::Random::Float(GapMin, GapMax);
    if (!p) continue;
    const pw::Vector3 at =
        spawnPointPos[i]->transform().position() + pw::Vector3(pw::Random::Float(-Spread, Spread), 0.0f, 0.0f);
    p->SetPosition(at, true);
    p->SetAngle(-90.0f);
    AttachZone(checkpointPrefab, p, InvaderTag);
    invaders.emplace_back(p);
    MiniGameTrace::Event(Name, "spawn", {{"x", at.x}, {"z", at.z}});
    // Fewer direction points than lanes: the lane's invader walks to its spawn's mirror image.
    pw::Vector3 target = i < directionPos.size() && directionPos[i] ? directionPos[i]->transform().position()
                                                                     : pw::Vector3(at.x, at.y, -at.z);
    // The shift of at most 5 is half of RemoveWithin, so an end beside a direction point still
    // lies inside the removal radius.
    target.x += pw::Random::Float(-Spread, Spread);
    StartRoutine(MoveInvader(pw::Ref<SoccerPlayer>(p), target));
  }
}

pw::Routine Invaders::MoveInvader(pw::Ref<SoccerPlayer> invader, pw::Vector3 target) {
  co_await pw::NextFrame();
  SoccerPlayer* p = invader.Get();
  // He may have been destroyed, or play blocked, during the frame waited, so both are checked
  // again before he moves.
  if (!p || blockAll.IsSet()) co_return;
  p->MoveAndChangeState(target, false);
  if (AbstractController* c = p->Controller()) c->SetMovementSpeed(0.25f, 1.1f, true);
}

void Invaders::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (blockAll.IsSet() || !checkpoint || !IsPlayer(body)) return;
  // Any tag other than FinishTag counts as a fail.
  const bool finish = checkpoint->IntData() == FinishTag;
  MiniGameTrace::Zone(Name, checkpoint, body, finish ? "finish" : "fail");
  if (finish) Success();
  else Fail();
}

void Invaders::CheckFlags(bool goal, bool behindGoal, bool aut) {
  if (goal || behindGoal || aut) Fail();
}

void Invaders::StopPlayers() {
  for (auto& i : invaders)
    if (i) i->StopMovement(false);
}

void Invaders::Success() {
  // Colours and walkers change only when the report is accepted.
  if (!Report(true)) return;
  StopPlayers();
  if (PratciseCheckpoint* f = finishCheckpoint.Get()) f->GreenColors(false);
}

void Invaders::Fail() {
  if (!Report(false)) return;
  StopPlayers();
  if (PratciseCheckpoint* f = finishCheckpoint.Get()) f->RedColors();
}
