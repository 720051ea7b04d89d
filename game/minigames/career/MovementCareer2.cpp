/*
 * Keeps a stream of opponents running at the user while he heads for the finish. Update first
 * drops invaders that are gone or past RemoveX, then lets SpawnInvader count down timer and add
 * one. The enemies list is the shared state: its size picks the spawn place and the gap, and
 * StopPlayers halts everyone in it when the attempt ends.
 */
#include "game/minigames/career/MovementCareer2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/Core.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/players/AbstractController.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"

namespace Steps = CareerDrillSteps;

void MovementCareer2::Init(const PratciseDefinition* def) {
  SetUp(def, Core::CameraModeDefaultNoTiltWithOffset, false);
}

// Leaves the entry in enemies, so the caller must erase it or clear the list.
void MovementCareer2::RemoveInvader(SoccerPlayer* p) {
  if (p) pw::Destroy(p->gameObject());
}

void MovementCareer2::Restart(bool first) {
  if (first) WaitForFirstTap();
  else Play();
  for (auto& e : enemies) RemoveInvader(e.Get());
  enemies.clear();
  if (PratciseCheckpoint* f = finishCheckpoint.Get()) f->WhiteColors();
  // Zero makes the first unblocked Update spawn at once.
  timer = 0.0f;
  PutUserBack();
}

void MovementCareer2::Play() { PlayDrill(); }

void MovementCareer2::Update() {
  if (blockAll.IsSet()) return;
  for (auto it = enemies.begin(); it != enemies.end();) {
    SoccerPlayer* p = it->Get();
    if (!p || p->transform().position().x < RemoveX) {
      RemoveInvader(p);
      it = enemies.erase(it);
    } else {
      ++it;
    }
  }
  SpawnInvader();
}

void MovementCareer2::SpawnInvader() {
  timer -= pw::Time::deltaTime();
  if (timer > 0.0f) return;
  PratciseGame* game = _pratcise.Get();
  // Counted before the new invader is added. With 0 alive he starts at FirstX and timer stays 0,
  // so the next update sees 1 alive, uses SecondX and sets a gap of 3 to 4 s. The same pair comes
  // again whenever the list runs empty.
  const size_t alive = enemies.size();
  const float x = alive == 0 ? FirstX : alive == 1 ? SecondX : SpawnX;
  const pw::Vector3 at(x, 0.0f, LaneStep * static_cast<float>(pw::Random::IntInclusive(LaneMin, LaneMax)));
  Steps::Players made = Steps::MakeFootballers(game, teamB.Get(), 1, false, 2, teamB.Get());
  SoccerPlayer* p = made.empty() ? nullptr : made[0].Get();
  timer = alive >= 1 ? pw::Random::Float(GapMin, GapMax) : 0.0f;
  // The timer is already set, so a failed creation is tried again when it next runs out.
  if (!p) return;
  p->SetPosition(at, true);
  p->SetAngle(-90.0f);
  AttachZone(checkpointPrefab, p, InvaderTag);
  enemies.emplace_back(p);
  MiniGameTrace::Event(Name, "spawn", {{"x", at.x}, {"z", at.z}});
  StartRoutine(MoveInvader(pw::Ref<SoccerPlayer>(p), {TargetX, 0.0f, at.z}));
}

// Takes a Ref because Restart may destroy the invader during the one-frame wait; he and blockAll
// are therefore checked after it.
pw::Routine MovementCareer2::MoveInvader(pw::Ref<SoccerPlayer> invader, pw::Vector3 target) {
  co_await pw::NextFrame();
  SoccerPlayer* p = invader.Get();
  if (!p || blockAll.IsSet()) co_return;
  p->MoveAndChangeState(target, false);
  if (AbstractController* c = p->Controller()) c->SetMaxSpeed(SpeedCap);
}

void MovementCareer2::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  FinishOrFail(Name, checkpoint, body);
}

void MovementCareer2::StopPlayers() {
  for (auto& e : enemies)
    if (e) e->StopMovement(false);
}

void MovementCareer2::Success() { Report(true, [this] { StopPlayers(); }); }
void MovementCareer2::Fail() { Report(false, [this] { StopPlayers(); }); }
