/*
 * Runs a foot race between the user's footballer and a computer runner, each on a lane of
 * obstacles, and turns the first decisive event into a result. Init makes both racers and their
 * lanes; Restart puts them back, then calls Play or waits for the first tap. While blockAll is
 * clear, Update moves the obstacles, steers the runner and runs the clock, and zone contacts
 * arrive through UpdateProgress. Both routes end in Success or Fail, which do nothing while
 * blockAll is set.
 */
#include "game/minigames/challenge/EnemyRaceCareer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/content/BaseChallengeDefinition.h"
#include "game/match/Ball.h"
#include "game/match/CameraFollowTarget.h"
#include "game/content/LevelChallengeRank.h"
#include "game/core/Core.h"
#include "game/match/Team.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/players/AbstractController.h"
#include "game/players/PlayerSelector.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/Obstacle.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"

namespace Steps = CareerDrillSteps;

namespace {
void StopNow(SoccerPlayer* p) {
  if (AbstractController* c = p ? p->Controller() : nullptr) c->StopCharacterAfter(0.0f, false);
}
}  // namespace

bool EnemyRaceCareer::IsRunner(const pw::GameObject* go) const {
  SoccerPlayer* r = Runner();
  return r && go && go == r->gameObject();
}

void EnemyRaceCareer::Init(const PratciseDefinition*) {
  // The challenge type decides the threshold below and is passed to the obstacles at the end. In a
  // Score level _timeLimit then holds points, not seconds, and UpdateProgress compares it with
  // _score.
  ChallengeSteps::ReadChallenge(*this);
  PratciseGame* game = _pratcise.Get();
  // In Score levels rank 0's threshold is the lowest score the run may fall to.
  if (_challengeType == LevelChallengeType::Score)
    if (const BaseChallengeDefinition* row = game ? game->ChallengeDef() : nullptr)
      if (const LevelChallengeRank* r0 = row->GetRank(0)) _timeLimit = static_cast<float>(r0->Threshold());
  std::vector<pw::Transform*> anchors;
  for (auto& a : sparks)
    if (a) anchors.push_back(&a->transform());
  InitParticles(anchors, game ? game->celebrationParticlesTemplate : ParticleTemplate());
  _player = Steps::MakeFootballers(game, teamA.Get(), 1, true);
  if (Team* a = teamA.Get()) a->players = _player;
  // The runner plays for the opponents' team in its kit, never the user's.
  _enemyPlayer = Steps::MakeFootballers(game, teamB.Get(), 1, false, 1, teamB.Get());
  if (Team* b = teamB.Get()) {
    b->players = _enemyPlayer;
    b->Setup(1, TeamSide::Away, FieldSide::Right);
  }
  _b = game ? game->ball.Get() : nullptr;
  if (_b) _b->gameObject()->SetActive(false);  // a race on foot
  SoccerPlayer* p = Player();
  if (p && p->Controller()) p->Controller()->SetMaxSpeed(SpeedCap);
  Steps::MakeUsers(p);
  playerSelector = Steps::AnchorSelector(game, p);
  if (playerSelector) playerSelector->Show(false);
  Steps::SetControlled(game, p);
  _camera = Steps::SetupCamera(Core::CameraModeHigherNoTiltWithOffset, cameraTarget.Get());
  Steps::HideMarkerUnlockJoystick(game);
  DrillControls c;
  c.special = true;
  Steps::SetupControls(game, c, p);
  ChallengeSteps::ShowBubbles(*this, nullptr);
  ChallengeSteps::ArrowsAtHalf(Arrows());
  if (game) game->PratciseFluff(0);
  // Each lane is set up with the body of its own racer, or null where none was made, so this has
  // to follow both MakeFootballers calls.
  for (auto& o : obstacles)
    if (o) o->Setup(this, _challengeType, p ? p->gameObject() : nullptr);
  SoccerPlayer* r = Runner();
  for (auto& o : enemyObstacles)
    if (o) o->Setup(this, _challengeType, r ? r->gameObject() : nullptr);
}

// Stops each racer before moving him, so no old movement order carries on from the start position.
// Clearing the waypoint makes EnemyWaypoints ask for the path afresh instead of sending the runner
// on to where the last attempt ended.
void EnemyRaceCareer::RestartPlayerPosition() {
  SoccerPlayer* p = Player();
  StopNow(p);
  Steps::PutBack(p, startPosition.Get());
  SoccerPlayer* r = Runner();
  StopNow(r);
  Steps::PutBack(r, enemyStartPosition.Get());
  currentEnemyWaypoint = nullptr;
}

// On a retry Play runs before the counters are reset, but both happen within this call, so the
// next Update works with fresh values.
void EnemyRaceCareer::Restart(bool first) {
  RestartPlayerPosition();
  for (auto* lane : {&obstacles, &enemyObstacles})
    for (auto& o : *lane)
      if (o) o->ResetAll();
  if (PratciseCheckpoint* e = endCheckpoint.Get()) e->WhiteColors();
  if (PratciseCheckpoint* e = enemyEndCheckpoint.Get()) e->WhiteColors();
  if (first) ChallengeSteps::WaitForFirstTap(*this, true, Arrows());
  else Play();
  ChallengeSteps::ResetCounters(*this, StartScore);
}

void EnemyRaceCareer::Play() {
  // Only the first arrow fades; the second keeps its alpha.
  ChallengeSteps::Play(*this, true, {arrow});
  blockAll = false;
}

void EnemyRaceCareer::UpdateCameraTarget() {
  pw::GameObject* t = cameraTarget.Get();
  SoccerPlayer* p = Player();
  if (!t || !p) return;
  const pw::Vector3 at = p->transform().position();
  // The lane's z 0..10 becomes k 0..1 and stays at the nearer end outside it: z 4 gives k 0.4 and
  // a camera z of -1, z 12 gives 5.
  const float k = std::clamp(at.z, 0.0f, 10.0f) * 0.1f;
  t->transform().SetPosition({at.x, 0.0f, -5.0f + 10.0f * k});
}

// The camera point is moved before the blockAll test, so it keeps following the user before the
// start and after the result. The obstacles move before the runner looks ahead, so he judges their
// places of this frame.
void EnemyRaceCareer::Update() {
  UpdateCameraTarget();
  if (blockAll) return;
  for (auto* lane : {&obstacles, &enemyObstacles})
    for (auto& o : *lane)
      if (o) o->UpdateAll();
  EnemyWaypoints();
  if (ChallengeSteps::TimerStep(*this, pw::Time::deltaTime())) {
    MiniGameTrace::Event(Name, "time_up", {{"timer", _timer}});
    Fail();
  }
}

// Without enemy obstacles there is no path: the waypoint stays null and EnemyWaypoints gives the
// runner no order.
void EnemyRaceCareer::GetNextEnemyWaypoint() {
  if (enemyObstacles.empty()) return;
  currentEnemyWaypoint = NextOnPath(enemyObstacles, currentEnemyWaypoint.Get(),
                                    enemyEndCheckpoint ? enemyEndCheckpoint->gameObject() : nullptr);
}

// Tests distance and angle on the ground plane. fov is measured to either side of the heading, so
// 80 covers a 160 degree fan. A dummy 3 ahead and 4 aside is 5 away at 53 degrees and counts; one
// 1 ahead and 6 aside is at 80.5 degrees and does not.
bool EnemyRaceCareer::HazardAhead() const {
  SoccerPlayer* r = Runner();
  if (!r) return false;
  const pw::Vector3 at = r->transform().position();
  pw::Vector3 forward = r->transform().forward();
  forward.y = 0.0f;
  forward = pw::Vec3::Normalized(forward);
  for (auto& d : enemyPanaks) {
    pw::GameObject* dummy = d.Get();
    PratciseCheckpoint* zone = dummy ? dummy->GetComponentInChildren<PratciseCheckpoint>(true) : nullptr;
    if (!zone || zone->IntData() != -1) continue;
    // On the ground: the runner looks along the grass, whatever the dummy's height.
    pw::Vector3 to = dummy->transform().position() - at;
    to.y = 0.0f;
    const float distance = pw::Vec3::Magnitude(to);
    if (distance > 1e-4f) {
      // Rounding can push the cosine just past 1, where acos gives NaN; the clamp prevents that.
      const float cosine = std::clamp(glm::dot(to / distance, forward), -1.0f, 1.0f);
      if (std::acos(cosine) * pw::Mathf::Rad2Deg > fov) continue;
    }  // a dummy on the runner himself counts as ahead
    if (distance < rayRange) return true;
  }
  return false;
}

void EnemyRaceCareer::EnemyWaypoints() {
  SoccerPlayer* r = Runner();
  if (blockAll || !r) return;
  if (!currentEnemyWaypoint) GetNextEnemyWaypoint();
  pw::GameObject* w = currentEnemyWaypoint.Get();
  if (!w) return;
  // Within 3 units the waypoint counts as reached, and the runner heads for the next one in the
  // same frame without stopping.
  if (pw::Vec3::Distance(r->transform().position(), w->transform().position()) < WaypointReach) {
    GetNextEnemyWaypoint();
    w = currentEnemyWaypoint.Get();
    if (!w) return;
  }
  // Asked again each frame, so the runner sets off once the dummy leaves his fan or range, or its
  // zone loses the tag -1. The waypoint is kept meanwhile.
  if (HazardAhead()) {
    StopNow(r);
    return;
  }
  // The user's speed cap is set once in Init, the runner's with each move order; both use the same
  // 0.85.
  r->MoveAndChangeState(w->transform().position(), false);
  if (AbstractController* c = r->Controller()) c->SetMaxSpeed(SpeedCap);
}

// Tag 0 matches no case in UpdateProgress, and HazardAhead skips it, so a used zone neither counts
// again nor holds the runner up.
void EnemyRaceCareer::Consume(PratciseCheckpoint* zone) {
  zone->SetIntData(0);
  zone->SetAlpha(0.25f, 0.125f, 1.0f);
  if (Obstacle* o = zone->ParentObstacle()) o->PanakHit(&zone->transform());
}

// The same tag means different things for the two racers: 2 wins for the user and loses when the
// runner reaches it, -2 matters only for the user, -3 only for the runner. Other bodies are
// ignored.
void EnemyRaceCareer::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (blockAll || !checkpoint) return;
  const int tag = checkpoint->IntData();
  if (IsPlayer(body)) {
    MiniGameTrace::Zone(Name, checkpoint, body, tag == 2 ? "finish" : tag == -1 ? "penalty" : tag == -2 ? "fail" : "none");
    if (tag == 2) {
      Success();
    } else if (tag == -1) {
      if (Obstacle* o = checkpoint->ParentObstacle()) o->PanakHit(&checkpoint->transform());
      const bool score = _challengeType == LevelChallengeType::Score;
      const bool timeUp = ChallengeSteps::Hazard(*this, checkpoint, score);
      // The score must fall below the threshold to fail. With a threshold of 850, three hazards at
      // 50 points leave 850 and the run goes on; the fourth leaves 800 and ends it.
      if (timeUp || (score && _timeLimit > static_cast<float>(_score))) Fail();
    } else if (tag == -2) {
      Fail();
    }
  } else if (IsRunner(body)) {
    MiniGameTrace::Zone(Name, checkpoint, body, tag == 2 ? "runner_finish" : tag == -3 ? "runner_out" : "runner");
    if (tag == 2) Fail();
    else if (tag == -3) Success();
    else if (tag == -1) Consume(checkpoint);  // no cost to the user
  }
}

void EnemyRaceCareer::StopBoth() {
  for (SoccerPlayer* p : {Player(), Runner()})
    if (AbstractController* c = p ? p->Controller() : nullptr) c->StopCharacterAfter(0.15f, false);
}

// The blockAll test keeps one result per attempt: if both racers finish in the same frame, the
// contact handled first decides.
void EnemyRaceCareer::Success() {
  if (blockAll) return;
  StopBoth();
  if (PratciseCheckpoint* e = endCheckpoint.Get()) e->GreenColors(false);
  if (PratciseCheckpoint* e = enemyEndCheckpoint.Get()) e->RedColors();
  ChallengeSteps::ReportFinal(*this, blockAll, true, false, true, {});
}

void EnemyRaceCareer::Fail() {
  if (blockAll) return;
  StopBoth();
  if (PratciseCheckpoint* e = endCheckpoint.Get()) e->RedColors();
  if (PratciseCheckpoint* e = enemyEndCheckpoint.Get()) e->GreenColors(false);
  ChallengeSteps::ReportFinal(*this, blockAll, false, true, true, {});
}
