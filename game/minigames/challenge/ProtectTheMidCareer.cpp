/*
 * Plays a ball that hops between the opponents' posts, first faster and then slower, until it
 * rests at one and that opponent runs for the middle. Restart resets the scene and Play starts the
 * hopping, which Update drives through PlaceBallRandom while blockAll and the switched-off input
 * hold the user back. EndHopping lifts both and sends the runner. From then on Update follows the
 * ball's owner and the clock, and the zone callbacks watch the middle and the user's zone. Every
 * result goes through Report.
 */
#include "game/minigames/challenge/ProtectTheMidCareer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/match/CameraFollowTarget.h"
#include "game/match/Team.h"
#include "game/minigames/career/CareerDrillSteps.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/minigames/challenge/ChallengeSteps.h"
#include "game/minigames/challenge/TemplateGuard.h"
#include "game/players/AbstractController.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/PlayerSelector.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseBubble.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"

namespace Steps = CareerDrillSteps;

namespace {
// Interval sums of steps like 0.2 land a hair off the floor and the top in floats; within this
// they count as reached, so the schedule is the same as in exact arithmetic.
constexpr float HopEpsilon = 1e-4f;

// Height is left out, so a ball off the ground compares fairly with a footballer's position.
float FlatDistance(const pw::Vector3& a, const pw::Vector3& b) {
  const float dx = a.x - b.x, dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

void InputSwitch(PlayerInputManager* im, bool on) {
  if (im) im->inputEnabled = on;
}
}  // namespace

SoccerPlayer* ProtectTheMidCareer::Enemy(int i) const {
  return i >= 0 && i < static_cast<int>(_enemyPlayer.size()) ? _enemyPlayer[static_cast<size_t>(i)].Get() : nullptr;
}

void ProtectTheMidCareer::Init(const PratciseDefinition*) {
  ChallengeSteps::ReadChallenge(*this);  // Time levels take rank 0's threshold as the limit
  PratciseGame* game = _pratcise.Get();
  // With an unusable template no footballers are built; the bubbles still show, and Play then
  // reports the attempt as failed at once.
  broken = !TemplateGuard::Usable(*this, Name);
  if (broken) {
    ChallengeSteps::ShowBubbles(*this, nullptr);
    return;
  }
  Steps::InitSparks(this, sparks);
  _player = Steps::MakeFootballers(game, teamA.Get(), 1, true, 1);
  if (Team* a = teamA.Get()) {
    a->players = _player;
    a->Setup(0, TeamSide::Home, FieldSide::Left);
  }
  // One opponent per post, so the same index names a post and the footballer standing at it.
  _enemyPlayer = Steps::MakeFootballers(game, teamB.Get(), static_cast<int>(enemyPositions.size()), false, 1);
  if (Team* o = teamB.Get()) {
    o->players = _enemyPlayer;
    o->Setup(1, TeamSide::Away, FieldSide::Right);
  }
  b = game ? game->ball.Get() : nullptr;
  if (Ball* ball = b.Get()) ball->GiveTo(nullptr);
  SoccerPlayer* p = Player();
  Steps::MakeUsers(p);
  playerSelector = Steps::AnchorSelector(game, p);
  if (PlayerSelector* s = playerSelector.Get()) s->Show(false);
  _camera = Steps::SetupCamera(Core::CameraModeDefault, nullptr);
  if (CameraFollowTarget* rig = _camera.Get()) {
    // The preset follows the ball; here it is placed once by its offset from the framed point.
    if (cameraTarget) {
      rig->SetTarget(cameraTarget.Get());
      rig->ForceUpdate();
    }
    // Frozen after the forced update, so the camera keeps the framed view while the ball hops
    // about.
    rig->Freeze();
  }
  DrillControls slideOnly;
  slideOnly.special = true;
  inputManager = ChallengeSteps::SceneControls(p, slideOnly, teamA.Get(), teamB.Get());
  Steps::SetControlled(game, p);
  ChallengeSteps::ShowBubbles(*this, nullptr);
  if (game) game->PratciseFluff(0);
}

void ProtectTheMidCareer::Restart(bool first) {
  if (broken) {
    if (first) ChallengeSteps::WaitForFirstTap(*this, false, {});
    else Play();
    return;
  }
  if (first) {
    ChallengeSteps::WaitForFirstTap(*this, false, {});
    blockAll = true;
    // Only here: a Time level's clock runs on from attempt to attempt.
    ChallengeSteps::ResetCounters(*this);
  } else {
    Play();  // the next attempt's hopping starts at once
  }
  // Input stays off from here until EndHopping, so the user cannot move while the ball is still
  // hopping.
  InputSwitch(inputManager.Get(), false);
  if (_challengeType == LevelChallengeType::Score)
    if (PratciseGame* game = _pratcise.Get()) game->UpdateScore(_score);
  ResetBall();
  PlaceBall(0);
  RestartPlayerPosition();
  if (PratciseCheckpoint* z = zoneCheckpoint.Get()) z->GreenColors(false);
  if (PratciseCheckpoint* m = midCheckpoint.Get()) {
    m->WhiteColors();
    m->SetAlpha(1.0f, 0.75f, 1.0f);
  }
}

void ProtectTheMidCareer::ResetBall() {
  Ball* ball = b.Get();
  if (!ball) return;
  if (ball->IsMoving()) ball->Stop();
  // The link is cut on both sides: the owner lets go of the ball and the ball forgets its owner.
  if (BallOwner* o = ball->Owner()) {
    o->GiveBall(nullptr);
    ball->GiveTo(nullptr);
  } else {
    ball->SetParent(nullptr);
  }
  // Left set, it would make Update take the ownerless ball of the new attempt for one just won,
  // and report a success.
  ballHadOwner = false;
}

// An index out of range or an empty post leaves both the ball and ballPlaceIndex unchanged.
void ProtectTheMidCareer::PlaceBall(int posIndex) {
  if (posIndex < 0 || posIndex >= static_cast<int>(enemyPositions.size())) return;
  const pw::GameObject* post = enemyPositions[static_cast<size_t>(posIndex)].Get();
  if (!post) return;
  if (Ball* ball = b.Get()) {
    ball->SetPosition(post->transform().position() + post->transform().forward() * BallAhead, true);
  }
  ballPlaceIndex = posIndex;
}

void ProtectTheMidCareer::RestartPlayerPosition() {
  if (SoccerPlayer* p = Player()) {
    if (AbstractController* c = p->Controller()) c->StopCharacter(true, true);
    if (const PratciseCheckpoint* z = zoneCheckpoint.Get()) {
      const pw::Vector3 at = z->transform().position();
      p->SetPosition({at.x, 0.0f, at.z}, true);
    }
    p->SetAngle(180.0f);
  }
  // The shorter list sets the limit, so neither is read past its end if their sizes differ.
  const size_t n = std::min(_enemyPlayer.size(), enemyPositions.size());
  for (size_t i = 0; i < n; ++i) {
    SoccerPlayer* e = _enemyPlayer[i].Get();
    const pw::GameObject* post = enemyPositions[i].Get();
    if (!e || !post) continue;
    if (AbstractController* c = e->Controller()) {
      // Ends the cheering or crying that Report started on the runner.
      c->Celebrate(false);
      c->Cry(false);
      c->StopCharacter(true, true);
    }
    e->SetPosition(post->transform().position(), true);
    e->SetAngle(post->transform().localEulerAngles().y);
  }
}

void ProtectTheMidCareer::Play() {
  PratciseGame* game = _pratcise.Get();
  if (broken) {
    if (game) game->PratciseFailed(0.0f, false, true);
    return;
  }
  if (PratciseBubble* bubble = game ? game->bubble.Get() : nullptr; bubble && !bubble->IsHidden()) bubble->Hide();
  StartBallPlacing();
}

// Sets the hop schedule back to its slowest wait, 1 unit, at post 0. The number of hops at the
// floor is drawn here, once per attempt, from drawFloorHops when it is set.
void ProtectTheMidCareer::StartBallPlacing() {
  speeding = true;
  ballPlaceIndex = 0;
  randomTime = 0.0f;
  randomTimeMax = 1.0f;
  count = 0;
  ballRandom = true;
  randomMaxSpeedCount = drawFloorHops ? drawFloorHops() : pw::Random::IntInclusive(FloorHopsMin, FloorHopsMax);
}

// Makes at most one hop per call, then changes the wait for the next one. The wait shrinks by a
// step per hop down to HopFloor, stays there for the drawn number of hops, and grows again until
// it passes 1. Time beyond the wait is dropped, not carried into the next hop.
void ProtectTheMidCareer::PlaceBallRandom(float dt) {
  if (!ballRandom) return;
  randomTime += dt * HopUnitsPerSecond;
  if (randomTime <= randomTimeMax) return;
  const int n = static_cast<int>(enemyPositions.size());
  // Posts are visited in a ring: with four posts, 3 is followed by 0. The test on n avoids a
  // division by zero when there are no posts.
  PlaceBall(n > 0 ? (ballPlaceIndex + 1) % n : 0);
  randomTime = 0.0f;
  const float r = drawHopStep ? drawHopStep() : pw::Random::Float(HopStepMin, HopStepMax);
  if (speeding) {
    randomTimeMax -= r;
    if (randomTimeMax < HopFloor + HopEpsilon) {
      randomTimeMax = HopFloor;
      // Reaching the floor already counts as the first time. With 3 drawn, two more hops are cut
      // back to the floor, and the hop after those begins to slow down.
      if (++count >= randomMaxSpeedCount) speeding = false;
    }
  } else {
    randomTimeMax += r;
    // A wait of exactly 1 still allows another hop: with steps of 0.2 it goes 0.8, 1.0, and ends
    // when 1.2 is reached.
    if (randomTimeMax > 1.0f + HopEpsilon) EndHopping();
  }
}

// The last hop has already been made, so ballPlaceIndex names the post where the ball now rests.
void ProtectTheMidCareer::EndHopping() {
  ballRandom = false;
  randomTimeMax = 1.0f;
  InputSwitch(inputManager.Get(), true);
  blockAll = false;
  SoccerPlayer* runner = Runner();
  if (runner && midCheckpoint) {
    runner->MoveAndChangeState(midCheckpoint->transform().position(), false);
    if (AbstractController* c = runner->Controller()) c->SetMaxSpeed(RunnerSpeedCap);
  }
  pw::Trace::Write("minigame_layout", {{"game", Name},
                                       {"what", "hops"},
                                       {"attempt", _pratcise ? _pratcise->ActualAttempts() : 0},
                                       {"floorHops", randomMaxSpeedCount},
                                       {"runner", ballPlaceIndex}});
}

void ProtectTheMidCareer::Update() {
  if (broken) return;
  // Runs before the blockAll test, because the hopping takes place while the attempt is still
  // blocked. The clock below does not run during that time.
  PlaceBallRandom(pw::Time::deltaTime());
  Ball* ball = b.Get();
  if (!ball || blockAll) return;
  // Three stages in order: the ball is owned, it was owned and is now loose, or nobody has taken
  // it yet. Only the second wins, so an untouched ball at the start is no success.
  if (ball->HasOwner()) {
    ballHadOwner = true;
  } else if (ballHadOwner) {
    MiniGameTrace::Event(Name, "ball_loose");
    Success();
    // Leaves before the clock step, so a win and a timeout cannot both be reported in one frame.
    return;
  } else if (SoccerPlayer* runner = Runner(); runner && midCheckpoint) {
    // The runner takes the ball as he passes it on his way in.
    const pw::Vector3 mid = midCheckpoint->transform().position();
    // He has passed the ball once he is nearer the middle than it is: with the ball 20 m out, he
    // takes it at 19 m but not at 21.
    if (FlatDistance(mid, runner->transform().position()) < FlatDistance(mid, ball->transform().position()))
      runner->GiveBall(ball);
  }
  if (ChallengeSteps::TimerStep(*this, pw::Time::deltaTime())) Fail();
}

// Climbs the parents, so a child of the ball counts as the ball too. Without this test in
// UpdateProgress, a ball attached to a footballer would be taken for him and could fail the
// attempt by itself.
bool ProtectTheMidCareer::IsBallBody(const pw::GameObject* body) const {
  const Ball* ball = b.Get();
  if (!ball || !body) return false;
  for (const pw::Transform* t = &body->transform(); t; t = t->parent())
    if (t == &ball->transform()) return true;
  return false;
}

void ProtectTheMidCareer::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (blockAll || !checkpoint || !body || IsBallBody(body) || checkpoint->IntData() != -1) return;
  const SoccerPlayer* who = body->GetComponentInParent<SoccerPlayer>();
  // The user may enter the middle freely; any other footballer there loses the attempt.
  if (!who || who == Player()) return;
  MiniGameTrace::Zone(Name, checkpoint, body, "runner_in");
  Fail();
  ChallengeSteps::PlayFailSound();
}

void ProtectTheMidCareer::UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (blockAll || !checkpoint || !body || checkpoint->IntData() != -2) return;
  const SoccerPlayer* user = Player();
  // Opponents leaving the zone do not matter, only the user does.
  if (!user || body->GetComponentInParent<SoccerPlayer>() != user) return;
  MiniGameTrace::Zone(Name, checkpoint, body, "user_out");
  // Coloured here because Report changes only the middle, and the red zone shows which rule was
  // broken.
  if (PratciseCheckpoint* z = zoneCheckpoint.Get()) z->RedColors();
  Fail();
}

void ProtectTheMidCareer::CheckFlags(bool goal, bool behindGoal, bool aut) {
  if (goal || behindGoal || aut) Fail();
}

void ProtectTheMidCareer::StopEnemyPlayers() {
  for (auto& e : _enemyPlayer)
    if (AbstractController* c = e ? e->Controller() : nullptr) c->StopCharacterAfter(0.15f, false);
}

void ProtectTheMidCareer::Success(bool) { Report(true); }

void ProtectTheMidCareer::Fail(bool) { Report(false); }

void ProtectTheMidCareer::Report(bool success) {
  // Lets only the first result of an attempt through. Later calls from flags, zones or the clock
  // would otherwise raise _objectives again.
  if (blockAll) return;
  ++_objectives;  // an Attempts level counts every finished attempt
  ChallengeSteps::ReportFinal(*this, blockAll, success, false, false, [this] {
    if (SoccerPlayer* p = Player())
      if (AbstractController* c = p->Controller()) c->StopCharacterAfter(0.15f, false);
    StopEnemyPlayers();
  });
  if (PratciseCheckpoint* m = midCheckpoint.Get()) {
    if (success) m->GreenColors(false);
    else m->RedColors();
  }
  if (SoccerPlayer* runner = Runner())
    if (AbstractController* c = runner->Controller()) {
      // Comes after the report, whose callback stops the footballers. The runner cries when the
      // user wins and celebrates when he loses.
      if (success) c->Cry(true, false);
      else c->Celebrate(true, false, 0.0f);
    }
}
