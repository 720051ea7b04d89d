/*
 * Runs an obstacle race to the end checkpoint, either alone, against a steered opponent, or with a
 * mini-goal to shoot at; Init keeps the last two apart. Restart puts racers and obstacles back,
 * Play lowers blockAll, and Update then drives the ball watch, the obstacles, the runner and the
 * clock. UpdateProgress sorts zone hits by body and hands them to UserEntered, RunnerEntered or
 * BallEnteredMinigoal, where the zone's integer tag picks the outcome and 0 marks a zone already
 * used. Costs go through ApplyPenalty, and results through Success and Fail, which do nothing
 * while blockAll is up.
 */
#include "game/minigames/challenge/CrossRaceCareer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/content/BaseChallengeDefinition.h"
#include "game/content/LevelChallengeRank.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/match/BallBody.h"
#include "game/match/CameraFollowTarget.h"
#include "game/match/Team.h"
#include "game/minigames/career/CourseProps.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/players/AbstractController.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/PlayerSelector.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/Gate.h"
#include "game/practice/Obstacle.h"
#include "game/practice/ObstacleMinigoal.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "game/practice/Target.h"

namespace Steps = CareerDrillSteps;
using T = LevelChallengeType;

namespace {
// Accepts a null footballer or a missing controller, so callers can pass Player() or Runner()
// unchecked.
void StopAfter(SoccerPlayer* p, float t) {
  if (AbstractController* c = p ? p->Controller() : nullptr) c->StopCharacterAfter(t, false);
}
const pw::Vector3 Up3{0.0f, ChallengeSteps::TextRise, 0.0f};
}  // namespace

// Without an active runner nothing matches, so RunnerEntered is not reached in a race without him.
bool CrossRaceCareer::IsRunner(const pw::GameObject* go) const {
  SoccerPlayer* r = enemyPlayerActive ? Runner() : nullptr;
  return r && go && go == r->gameObject();
}

bool CrossRaceCareer::IsBall(const pw::GameObject* go) const {
  const ::Ball* b = _b.Get();
  return b && go && go == b->gameObject();
}

// Gives null when the course has no mini-goal station or the entry is no longer one, so callers
// have to test the result.
ObstacleMinigoal* CrossRaceCareer::Minigoal() const {
  if (_minigoalObstacleIndex < 0 || _minigoalObstacleIndex >= static_cast<int>(obstacles.size())) return nullptr;
  return dynamic_cast<ObstacleMinigoal*>(obstacles[static_cast<size_t>(_minigoalObstacleIndex)].Get());
}

// Hands out pointers into the two vectors, so the list is good only until either is resized;
// Restart and Update walk it at once. The runner's obstacles are left out when he takes no part.
std::vector<pw::Ref<Obstacle>*> CrossRaceCareer::Lanes() {
  std::vector<pw::Ref<Obstacle>*> out;
  for (auto& o : obstacles) out.push_back(&o);
  if (enemyPlayerActive)
    for (auto& o : enemyObstacles) out.push_back(&o);
  return out;
}

void CrossRaceCareer::SetPickup(bool on) {
  if (::Ball* b = _b.Get())
    if (BallBody* body = b->body.Get()) body->SetObtainColliderEnabled(on);
}

void CrossRaceCareer::Init(const PratciseDefinition*) {
  ChallengeSteps::ReadChallenge(*this);
  PratciseGame* game = _pratcise.Get();
  InitParticles(CourseProps::Transforms(sparks), game ? game->celebrationParticlesTemplate : ParticleTemplate());
  _player = Steps::MakeFootballers(game, teamA.Get(), 1, true);
  if (Team* a = teamA.Get()) a->players = _player;
  _b = game ? game->ball.Get() : nullptr;
  // The last mini-goal station of the course holds the ball.
  for (size_t i = 0; i < obstacles.size(); ++i) {
    auto* m = dynamic_cast<ObstacleMinigoal*>(obstacles[i].Get());
    if (!m || m->GetObstacleType() != ObstacleType::Minigoal) continue;
    if (_b && m->BallPosition()) _b->SetPosition(m->BallPosition()->transform().position(), true);
    _isMinigoalObstacle = true;
    // The loop has no break, so a later station overwrites the index and moves the ball again:
    // with stations at 1 and 4 the index ends at 4.
    _minigoalObstacleIndex = static_cast<int>(i);
  }
  if (_b && !_isMinigoalObstacle) _b->gameObject()->SetActive(false);
  // The runner takes part only if the scene asks for him and supplies a start, a finish and
  // obstacles. A mini-goal rules him out, so this test has to follow the scan above, and the code
  // below relies on the settled flag.
  enemyPlayerActive = enemyPlayerActive && enemyStartPosition && enemyEndCheckpoint && !enemyObstacles.empty() &&
                      !_isMinigoalObstacle;
  if (enemyPlayerActive) {
    // The runner plays for the opponents' team in its kit.
    _enemyPlayer = Steps::MakeFootballers(game, teamB.Get(), 1, false, 1, teamB.Get());
    if (Team* b = teamB.Get()) b->players = _enemyPlayer;
  }
  if (Team* b = teamB.Get()) b->Setup(1, TeamSide::Away, FieldSide::Right);
  SoccerPlayer* p = Player();
  Steps::MakeUsers(p);
  if (p && p->Controller()) p->Controller()->SetMaxSpeed(UserSpeedCap);
  playerSelector = Steps::AnchorSelector(game, p);
  if (playerSelector) playerSelector->Show(false);
  // A scene camera target is moved by UpdateCameraTarget; without one the camera is given the
  // footballer himself.
  _camera = Steps::SetupCamera(Core::CameraModeHigherNoTiltWithOffset,
                               cameraTarget ? cameraTarget.Get() : (p ? p->gameObject() : nullptr));
  Steps::SetControlled(game, p);
  if (PlayerInputManager* c = game ? game->gameControls.Get() : nullptr) c->LockJoystick(false);
  DrillControls controls;
  controls.shoot = _isMinigoalObstacle;
  controls.special = _canSprint;
  Steps::SetupControls(game, controls, p);
  ChallengeSteps::ShowBubbles(*this, nullptr);
  if (game) game->PratciseFluff(0);
  ChallengeSteps::ArrowsAtHalf(Arrows());
  // Obstacles are set up with the racer they serve, the footballer here and the runner for the
  // other lane, so both racers have to be made first.
  for (auto& o : obstacles)
    if (o) o->Setup(this, _challengeType, p ? p->gameObject() : nullptr);
  if (enemyPlayerActive) {
    SoccerPlayer* r = Runner();
    for (auto& o : enemyObstacles)
      if (o) o->Setup(this, _challengeType, r ? r->gameObject() : nullptr);
  }
  // The allowance is the gap between the full score and the threshold of rank 0: with a maxScore
  // of 100 and a threshold of 70, 30 points may be lost before ApplyPenalty fails the attempt.
  if (_challengeType == T::Score && maxScore >= 1)
    if (const BaseChallengeDefinition* row = game ? game->ChallengeDef() : nullptr)
      if (const LevelChallengeRank* r0 = row->GetRank(0)) maxScoreLost = maxScore - r0->Threshold();
}

// The tie between ball and owner is undone from both sides; a ball without an owner is only
// detached from its parent. It is switched on again at the end because a missed shot leaves it
// hidden.
void CrossRaceCareer::ResetBall() {
  ::Ball* b = _b.Get();
  if (!b) return;
  if (b->IsMoving()) b->Stop();
  if (BallOwner* o = b->Owner()) {
    o->GiveBall(nullptr, false, true);
    b->GiveTo(nullptr);
  } else {
    b->SetParent(nullptr);
  }
  b->gameObject()->SetActive(true);
}

void CrossRaceCareer::RestartPlayerPosition() {
  SoccerPlayer* p = Player();
  StopAfter(p, 0.0f);
  Steps::PutBack(p, startPosition.Get());
  if (enemyPlayerActive) {
    SoccerPlayer* r = Runner();
    StopAfter(r, 0.0f);
    Steps::PutBack(r, enemyStartPosition.Get());
    // Clearing the waypoint makes EnemyWaypoints ask for a new one, so the runner does not head
    // for the stop he had reached in the last attempt.
    currentEnemyWaypoint = nullptr;
  }
  // The rest matters only with a mini-goal. It returns the ball and its flags to the state before
  // the first pick-up: pick-up allowed, no goal yet, and Update watching.
  if (!_isMinigoalObstacle) return;
  ObstacleMinigoal* m = Minigoal();
  ResetBall();
  if (::Ball* b = _b.Get(); b && m && m->BallPosition()) b->SetPosition(m->BallPosition()->transform().position(), true);
  SetPickup(true);
  ballWasGoal = false;
  ballPickedUp = false;
  ballUpdate = true;
}

void CrossRaceCareer::Restart(bool first) {
  StopAllRoutines();  // cones still waiting to go stay
  RestartPlayerPosition();
  for (auto* o : Lanes())
    if (*o) (*o)->ResetAll();
  if (PratciseCheckpoint* e = endCheckpoint.Get()) e->WhiteColors();
  if (PratciseCheckpoint* e = enemyEndCheckpoint.Get()) e->WhiteColors();
  if (first) ChallengeSteps::WaitForFirstTap(*this, true, Arrows());
  else Play();
  // The loss total starts again with the other counters, since ApplyPenalty compares it with the
  // allowance of a single attempt.
  scoreLost = 0;
  ChallengeSteps::ResetCounters(*this);
}

void CrossRaceCareer::Play() {
  ChallengeSteps::Play(*this, true, Arrows());
  blockAll = false;
}

// The target follows the footballer along x only, with y and z fixed, so his sideways moves do not
// shift the view. Update calls this before its blockAll test, so the target keeps up even while
// play is blocked.
void CrossRaceCareer::UpdateCameraTarget() {
  pw::GameObject* t = cameraTarget.Get();
  SoccerPlayer* p = Player();
  if (!t || !p) return;
  t->transform().SetPosition({p->transform().position().x, 0.0f, CameraZ});
}

void CrossRaceCareer::Update() {
  UpdateCameraTarget();
  if (blockAll) return;
  // Follows a single shot in three stages: wait for the pick-up, wait for the release, then wait
  // for the ball to stop. If it stops without a goal, the ball is hidden and a miss is charged.
  // Clearing ballUpdate ends the watch, so that happens once.
  if (ballUpdate) {
    ::Ball* b = _b.Get();
    if (!b) {
      ballUpdate = false;
    } else if (!ballPickedUp) {
      if (b->HasOwner()) ballPickedUp = true;
    } else if (!b->HasOwner()) {
      SetPickup(false);  // one touch: a loose ball is not picked up again
      if (!b->IsMoving()) {
        if (!ballWasGoal) {
          b->gameObject()->SetActive(false);
          MinigoalMissed("ball_stopped");
        }
        ballUpdate = false;
      }
    }
  }
  for (auto* o : Lanes())
    if (*o) (*o)->UpdateAll();
  EnemyWaypoints();
  if (ChallengeSteps::TimerStep(*this, pw::Time::deltaTime())) {
    MiniGameTrace::Event(Name, "time_up", {{"timer", _timer}});
    Fail();
  }
}

// An empty lane switches the runner off, which also makes IsRunner and Lanes leave him out. A null
// current waypoint stands for the start of a run.
void CrossRaceCareer::GetNextEnemyWaypoint() {
  if (enemyObstacles.empty()) {
    enemyPlayerActive = false;
    return;
  }
  currentEnemyWaypoint = NextOnPath(enemyObstacles, currentEnemyWaypoint.Get(),
                                    enemyEndCheckpoint ? enemyEndCheckpoint->gameObject() : nullptr);
}

void CrossRaceCareer::EnemyWaypoints() {
  if (!enemyPlayerActive) return;
  SoccerPlayer* r = Runner();
  if (!r) return;
  if (!currentEnemyWaypoint) GetNextEnemyWaypoint();
  pw::GameObject* w = currentEnemyWaypoint.Get();
  if (!w) return;
  // On reaching a waypoint the runner gets the next one in the same frame, so he does not pause
  // between stops. When there is none, he gets no new order.
  if (pw::Vec3::Distance(r->transform().position(), w->transform().position()) < WaypointReach) {
    GetNextEnemyWaypoint();
    w = currentEnemyWaypoint.Get();
    if (!w) return;
  }
  r->MoveAndChangeState(w->transform().position(), false);
  if (AbstractController* c = r->Controller()) c->SetMaxSpeed(RunnerSpeedCap);
}

// The cone comes as a Ref by value because the coroutine outlives the call that started it, and it
// is looked up only after the wait in case it is gone by then.
pw::Routine CrossRaceCareer::DisableCone(pw::Ref<pw::GameObject> cone) {
  co_await pw::Seconds(ConeDisableDelay);
  if (pw::GameObject* c = cone.Get()) c->SetActive(false);
}

// In a Time run the penalty goes on the clock, and failing is left to the timer check in Update.
// Other types lose Penalty points; scoreLost adds these up separately because _score also rises
// with items and goals.
void CrossRaceCareer::ApplyPenalty(const pw::Vector3& at, bool sound, const char* why) {
  if (_challengeType == T::Time) {
    _timer += ChallengeSteps::TimePenalty;
    ChallengeSteps::FloatText(*this, at + Up3, "-5s", ChallengeSteps::Red);
    if (sound) ChallengeSteps::PlayFailSound();
    MiniGameTrace::Event(Name, "penalty", {{"why", why}, {"timer", _timer}});
    return;
  }
  _score -= Penalty;
  scoreLost += Penalty;
  if (PratciseGame* g = _pratcise.Get()) g->UpdateScore(_score);
  ChallengeSteps::FloatText(*this, at + Up3, -Penalty, ChallengeSteps::Red);
  if (sound) ChallengeSteps::PlayFailSound();
  MiniGameTrace::Event(Name, "penalty", {{"why", why}, {"score", _score}, {"lost", scoreLost}, {"limit", maxScoreLost}});
  // The allowance itself may be used up: with 30 allowed, a total loss of 30 plays on and anything
  // above it fails. With maxScore at 0, point penalties do not end the attempt.
  if (scoreLost > maxScoreLost && maxScore > 0) Fail();
}

// The text appears at the gate, at the station if there is no gate, or else at the origin. The
// station gets ObstacleState(true) for a miss, where a goal passes false.
void CrossRaceCareer::MinigoalMissed(const char* why) {
  ObstacleMinigoal* m = Minigoal();
  const Gate* gate = m ? m->GetGate() : nullptr;
  const pw::Vector3 at = gate ? gate->transform().position() : (m ? m->transform().position() : pw::Vector3(0.0f));
  ApplyPenalty(at, true, why);
  if (m) m->ObstacleState(true);
}

// Tag 0 matches no branch of the handlers, so touching the same zone again has no effect.
void CrossRaceCareer::Consume(PratciseCheckpoint* c) {
  c->SetIntData(0);
  c->SetAlpha(0.25f, 0.125f, 1.0f);
}

// Tag 2 is the finish, 1 an item and -1 a hazard, while -2 and -3 fail the attempt at once.
void CrossRaceCareer::UserEntered(PratciseCheckpoint* c, int tag) {
  const CheckpointType kind = c->GetCheckpointType();
  if (tag == 2) {
    Success();
    c->GreenColors(false);
  } else if (tag == 1) {
    // Items are used up only in Time and Score runs. In other types the zone keeps its tag of 1,
    // and only coins disappear when touched.
    if (_challengeType == T::Time || _challengeType == T::Score) {
      c->GreenColors(false);
      c->SetIntData(0);
      if (_challengeType == T::Score) {
        _score += GoodPoints;
        if (PratciseGame* g = _pratcise.Get()) g->UpdateScore(_score);
        const float rise = kind == CheckpointType::Coin ? 6.0f : ChallengeSteps::TextRise;
        ChallengeSteps::FloatText(*this, c->transform().position() + pw::Vector3(0, rise, 0), GoodPoints,
                                  ChallengeSteps::Green);
      }
      ChallengeSteps::PlayCheckpointSound();
      MiniGameTrace::Event(Name, "item", {{"kind", CheckpointTypeName(kind)}, {"score", _score}});
    }
    if (kind == CheckpointType::Coin) {
      c->gameObject()->SetActive(false);
      if (Obstacle* o = c->ParentObstacle()) o->UpdateObstacle();
      ChallengeSteps::PlayCheckpointSound();
    }
  } else if (tag == -1) {
    // The zone is used up before any cost is worked out, so one hazard is charged once. Hitting a
    // gate fails the attempt outright, without a penalty; other kinds cost a penalty, and play
    // goes on unless that exceeds the allowance.
    Consume(c);
    if (kind == CheckpointType::Gate) {
      MiniGameTrace::Event(Name, "gate_hit", {});
      Fail();
      return;
    }
    if (kind == CheckpointType::Cone)
      if (Target* t = c->GetComponent<Target>()) StartRoutine(DisableCone(pw::Ref<pw::GameObject>(t->gameObject())));
    ApplyPenalty(c->transform().position(), true, CheckpointTypeName(kind));
    if (kind == CheckpointType::Panak)
      if (Obstacle* o = c->ParentObstacle()) o->PanakHit(&c->transform());
  } else if (tag == -2 || tag == -3) {
    Fail();
  }
}

// Mirrors UserEntered with the results turned round: the runner reaching the finish fails the
// user, and his hitting a gate or a -2 zone wins the race for the user. Items and hazards he
// touches change neither score nor clock, and -3 has no effect on him.
void CrossRaceCareer::RunnerEntered(PratciseCheckpoint* c, int tag) {
  const CheckpointType kind = c->GetCheckpointType();
  if (tag == 2) {
    MiniGameTrace::Event(Name, "runner_finished", {});
    Fail();
    c->RedColors();
  } else if (tag == 1) {
    if (_challengeType == T::Time || _challengeType == T::Score) {
      c->GreenColors(false);
      c->SetIntData(0);
    }
    if (kind == CheckpointType::Coin) {
      c->gameObject()->SetActive(false);
      if (Obstacle* o = c->ParentObstacle()) o->UpdateObstacle();
    }
  } else if (tag == -1) {
    Consume(c);
    if (kind == CheckpointType::Gate) {
      MiniGameTrace::Event(Name, "runner_out", {{"why", "gate"}});
      Success();
      return;
    }
    if (kind == CheckpointType::Panak)
      if (Obstacle* o = c->ParentObstacle()) o->PanakHit(&c->transform());
  } else if (tag == -2) {
    MiniGameTrace::Event(Name, "runner_out", {{"why", "zone"}});
    Success();
  }
}

// Tag 1 is a goal whether or not the ball has an owner. Tag -1 counts only while someone has the
// ball, so a loose shot rolling through that zone changes nothing.
void CrossRaceCareer::BallEnteredMinigoal(PratciseCheckpoint* c, int tag) {
  ::Ball* b = _b.Get();
  Obstacle* o = c->ParentObstacle();
  if (tag == 1) {
    c->SetIntData(0);
    if (BallOwner* owner = b ? b->Owner() : nullptr) owner->GiveBall(nullptr, false, true);
    if (_challengeType == T::Score) {
      _score += GoodPoints;
      if (PratciseGame* g = _pratcise.Get()) g->UpdateScore(_score);
      ChallengeSteps::FloatText(*this, c->transform().position() + Up3, GoodPoints, ChallengeSteps::Green);
    }
    c->gameObject()->SetActive(false);
    if (o) o->ObstacleState(false);
    ChallengeSteps::PlayCheckpointSound();
    MiniGameTrace::Event(Name, "minigoal_goal", {{"score", _score}});
    // With this set, Update ends its watch when the ball stops and does not charge a miss.
    ballWasGoal = true;
    SetPickup(false);
  } else if (tag == -1 && b && b->HasOwner()) {
    // Carried in instead of shot: the penalty without a sound, and the station is settled.
    c->SetIntData(0);
    if (BallOwner* owner = b->Owner()) owner->GiveBall(nullptr, false, true);
    // An Attempts run settles the station without any cost.
    if (_challengeType != T::Attempts) ApplyPenalty(c->transform().position(), false, "minigoal_carried");
    if (o) {
      o->PanakHit(&c->transform());
      c->gameObject()->SetActive(false);
      o->UpdateObstacle();
    }
    // No goal was scored, but the flag also means that the shot is settled. Without it the freed
    // ball would be charged a second time, on stopping or on reaching a -2 zone.
    ballWasGoal = true;
    SetPickup(false);
  }
}

void CrossRaceCareer::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (blockAll || !checkpoint || !body) return;
  // The ball's pick-up trigger sits on a child of the ball.
  if (_b && body->transform().parent() == &_b->transform()) return;
  const int tag = checkpoint->IntData();
  // Mini-goal zones answer to the ball alone, so a racer running through one causes nothing. The
  // return keeps their tags away from the handlers below, which would read -1 as a hazard.
  if (checkpoint->GetCheckpointType() == CheckpointType::Minigoal) {
    if (IsBall(body)) BallEnteredMinigoal(checkpoint, tag);
    return;
  }
  if (IsPlayer(body)) {
    MiniGameTrace::Zone(Name, checkpoint, body, tag == 2 ? "finish" : tag == 1 ? "item" : tag == -1 ? "hazard" : "fail");
    UserEntered(checkpoint, tag);
  } else if (IsRunner(body)) {
    MiniGameTrace::Zone(Name, checkpoint, body, "runner");
    RunnerEntered(checkpoint, tag);
  } else if (IsBall(body) && tag == -2 && !ballWasGoal) {
    // The ball is hidden and ballUpdate cleared so that Update does not charge the same shot again
    // as a stopped ball. After a goal this branch is skipped, and the ball may roll out at no
    // cost.
    if (::Ball* b = _b.Get()) {
      b->gameObject()->SetActive(false);
      b->HideTargetMarker();
    }
    MinigoalMissed("ball_out");
    ballUpdate = false;
  }
}

// Once blockAll is up, Update no longer steers the runner, so he is stopped here along with the
// user instead of being left with his last move order.
void CrossRaceCareer::StopBoth() {
  StopAfter(Player(), 0.15f);
  if (enemyPlayerActive) StopAfter(Runner(), 0.15f);
}

// Update and the zone callbacks can both settle a race, even in the same frame; the first result
// to raise blockAll stands, and later calls to Success or Fail return at once.
void CrossRaceCareer::Success() {
  if (blockAll) return;
  MiniGameTrace::Event(Name, "report", {{"success", true}, {"timer", _timer}, {"score", _score}});
  ChallengeSteps::ReportFinal(*this, blockAll, true, false, true, [this] { StopBoth(); });
}

void CrossRaceCareer::Fail() {
  if (blockAll) return;
  MiniGameTrace::Event(Name, "report", {{"success", false}, {"timer", _timer}, {"score", _score}});
  ChallengeSteps::ReportFinal(*this, blockAll, false, true, true, [this] { StopBoth(); });
}
