/*
 * Runs target shooting as a repeated cycle: Restart lays out the targets and sets up the kick,
 * Step notices the ball leaving and coming to rest, and zones and flags arrive through
 * UpdateProgress and CheckFlags. Missed is the shared exit for a failed shot and branches on the
 * challenge type. Success and Fail report to the controller and then block the kick, so later
 * events of that shot are ignored; a Time hit may leave it open. ShotAtTargets owns this flow and
 * calls hooks, which MiniGoalsCareer fills with randomly placed goals and boxes.
 */
#include "game/minigames/challenge/MiniGoalsCareer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/render/TextMesh.h"
#include "game/match/Ball.h"
#include "game/match/Branka.h"
#include "game/match/Stadium.h"
#include "game/minigames/career/CareerDrillSteps.h"
#include "game/minigames/career/CourseProps.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/minigames/challenge/ChallengeSteps.h"
#include "game/minigames/challenge/TemplateGuard.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "game/practice/Target.h"

namespace Steps = CareerDrillSteps;
using pw::Vector3;

ShotAtTargets::ShotAtTargets() {
  kick.options.elevation = 25.0f;
  kick.options.stop = SetPieceOptions::KickerStop::StopForced;
  kick.options.ringsOffAfterStop = true;
  kick.options.arrowOffAfterStop = true;
  kick.options.after = SetPieceOptions::AfterKick::StayInKickMode;
  // The kicker alone stops, by the game's own step.
  kick.options.stopTeamOnBlock = false;
  // Step, zones and flags all return at once while the kick is blocked, so nothing counts right
  // after construction.
  kick.SetBlocked(true);
}

bool ShotAtTargets::IsBall(const pw::GameObject* body) const {
  const Ball* b = kick.TheBall();
  return b && body && body == b->gameObject();
}

void ShotAtTargets::Init(const PratciseDefinition* def) {
  (void)def;
  PratciseGame* game = Steps::Controller();
  ChallengeSteps::ReadChallenge(*this);
  // An unusable template leaves Init before the targets and kick are set up, so Restart and Play
  // must test this flag before touching either.
  broken = !TemplateGuard::Usable(*this, GameName());
  if (broken) return;
  if (game && game->NumAttempts() > 0) maxNumAttempts = game->NumAttempts();
  if (game) InitParticles(CourseProps::Transforms(sparks), game->celebrationParticlesTemplate);
  InitTargets();
  kick.Init(game);
  _player = kick.Players();
  ChallengeSteps::ShowBubbles(*this, &bubbleFocusPoint);
  if (game) game->PratciseFluff(0);
}

void ShotAtTargets::Restart(bool first) {
  PratciseGame* game = kick.Game();
  if (broken) {
    // Every tap ends an attempt until the controller ends the level.
    if (first) ChallengeSteps::WaitForFirstTap(*this, false, {});
    else Play();
    return;
  }
  if (first) {
    ChallengeSteps::WaitForFirstTap(*this, false, {});
    ChallengeSteps::ResetCounters(*this);
    numOfShots = 0;
    FirstRestart();
  } else {
    Play();
  }
  if (game) game->SetCanShoot(true);
  // Cleared so that Step can recognise the next strike as a new shot.
  ballShot = false;
  // The ball marker never moves: the kick's set-up with no offset.
  kick.BeginAttempt({0.0f, 0.0f, 0.0f});
  // The counter rises only once the ball moves, so the shot about to be taken is numOfShots + 1.
  nlohmann::json trace{{"game", GameName()},
                       {"attempt", game ? game->ActualAttempts() : 0},
                       {"shot", numOfShots + 1}};
  Layout(trace);
  AfterLayout();
  pw::Trace::Write("minigame_layout", std::move(trace));
}

void ShotAtTargets::Play() {
  if (broken) {
    if (PratciseGame* game = _pratcise.Get()) game->PratciseFailed(0.0f, false, true);
    return;
  }
  kick.Play();
  // Reopens the single hit that a Time attempt may score.
  _colliderHit = false;
}

void ShotAtTargets::Next() {
  if (kick.Next()) MiniGameTrace::Event(GameName(), "next", {{"mode", "FreeKick"}});
}

void ShotAtTargets::Update() { Step(pw::Time::deltaTime()); }

void ShotAtTargets::WrapShots() {
  // With 5 attempts the count returns to 0 after the fifth shot, which starts the Score layout's
  // cycle over.
  if (numOfShots >= maxNumAttempts) numOfShots = 0;
}

void ShotAtTargets::Missed() {
  switch (_challengeType) {
    // A Time miss sends no report: the next ball is laid down at once and the clock keeps its
    // value.
    case LevelChallengeType::Time: Restart(false); break;
    case LevelChallengeType::Score:
      Fail();
      WrapShots();
      break;
    default: Fail(); break;
  }
}

void ShotAtTargets::Step(float dt) {
  const Ball* ball = kick.TheBall();
  if (kick.Blocked() || !ball) return;
  const bool moving = ball->IsMoving();
  if (!moving && ballShot) {
    MiniGameTrace::Event(GameName(), "at_rest", {{"shot", numOfShots}});
    Missed();
    // A reported miss has blocked the kick, so the clock must not advance; after a Time restart it
    // carries on below.
    if (kick.Blocked()) return;
  } else if (moving && !ballShot) {
    // The flag makes a shot count once, on the first frame the ball is seen moving.
    ballShot = true;
    ++numOfShots;
  }
  if (_challengeType != LevelChallengeType::Time) return;
  // With a limit of 60, a ball still on its spot fails at 60, while one already struck has until
  // 62. A miss in between restarts the attempt, which clears ballShot and the grace with it.
  _timer += dt;
  if (PratciseGame* game = kick.Game()) game->UpdateTimer(_timeLimit - _timer);
  // A shot under way gets its grace after the limit.
  if (_timeLimit - _timer + (ballShot ? TimeGrace : 0.0f) <= 0.0f) Fail(false);
}

void ShotAtTargets::UpdateProgress(PratciseCheckpoint* zone, pw::GameObject* body) {
  if (kick.Blocked() || !zone || !IsBall(body)) return;
  const int factor = zone->IntData();
  MiniGameTrace::Zone(GameName(), zone, body, factor < 1 ? "miss" : "hit");
  // A factor below 1 marks a miss zone; from 1 up it multiplies the points.
  if (factor < 1) {
    Missed();
    return;
  }
  if (!Hit(zone)) return;
  const Vector3 over = zone->transform().position() + Vector3(0.0f, ChallengeSteps::TextRise, 0.0f);
  switch (_challengeType) {
    case LevelChallengeType::Score: {
      // A zone with factor 2 gives 500 points.
      const int points = factor * HitPoints;
      _score += points;
      if (PratciseGame* game = kick.Game()) game->UpdateScore(_score);
      ChallengeSteps::FloatText(*this, over, points, ChallengeSteps::Green);
      Success();
      WrapShots();
      if (HitParticles()) zone->PlayParticles();
      break;
    }
    case LevelChallengeType::Time:
      // The ball can touch several zones in one attempt, but only the first touch counts until
      // Play clears the flag.
      if (_colliderHit) break;
      if (CountsHits()) ++_objectives;
      ChallengeSteps::FloatText(*this, over, 1, ChallengeSteps::Green);
      ChallengeSteps::PlayCheckpointSound();
      Success(true);
      _colliderHit = true;
      break;
    case LevelChallengeType::Attempts:
      if (CountsHits()) ++_objectives;
      Success();
      if (HitParticles()) zone->PlayParticles();
      break;
    default: break;
  }
}

void ShotAtTargets::CheckFlags(bool goal, bool behindGoal, bool aut) {
  if (kick.Blocked()) return;
  // A ball in a big goal is a miss like any other.
  if (goal || behindGoal || aut) Missed();
}

void ShotAtTargets::StopPlayers() {
  if (SoccerPlayer* k = kick.Kicker()) k->StopAll(false);
}

void ShotAtTargets::Success(bool checkpoint) {
  if (kick.Blocked()) return;
  PratciseGame* game = kick.Game();
  // This counts reports, hit or miss alike. A game that turns it on should have CountsHits return
  // false, or a hit in a Time or Attempts level adds two.
  if (ReportsCountShots()) ++_objectives;
  if (checkpoint && _challengeType == LevelChallengeType::Time) {
    if (game) game->PratciseSuccess(GetReward(), true, false);
    // The controller is told first and then asked whether it takes another ball; if it does, the
    // kick stays open and the clock runs on.
    if (!game || !game->CanAcceptBall()) {
      Steps::InputOff(game, false);
      StopPlayers();
      kick.Block();
    }
    return;
  }
  Steps::InputOff(game, false);
  if (game) game->PratciseSuccess(GetReward(), checkpoint, false);
  StopPlayers();
  kick.Block();
}

void ShotAtTargets::Fail(bool checkpoint) {
  if (kick.Blocked()) return;
  PratciseGame* game = kick.Game();
  if (ReportsCountShots()) ++_objectives;
  Steps::InputOff(game, false);
  if (game) game->PratciseFailed(GetReward(), checkpoint, false);
  Failed();
  StopPlayers();
  // Blocking comes last and closes the attempt: the guard at the top turns away a second report.
  kick.Block();
}

// ---- MiniGoalsCareer ----

namespace {
// The yaw (degrees) that points an object's forward axis from `from` at `to`.
float YawTowards(const Vector3& from, const Vector3& to) {
  // The x difference comes first because yaw 0 looks along +z: a target straight along +x gives 90
  // degrees, one along -z gives 180.
  return std::atan2(to.x - from.x, to.z - from.z) * pw::Mathf::Rad2Deg;
}
}  // namespace

MiniGoalsCareer::MiniGoalsCareer() { kick.options.arrowYaw = 180.0f; }

void MiniGoalsCareer::InitTargets() {
  // The kick goes away from the big goal behind the kicker; it stays hidden.
  if (Stadium* s = Stadium::Instance()) {
    // The goal and its frame and net; their parent is the stadium itself.
    if (Branka* g = s->Branka(FieldSide::Right)) branka = g->gameObject();
    goalFrame = s->Side(FieldSide::Right).goalFrame;
  }
  HideStadiumGoal();
}

void MiniGoalsCareer::HideStadiumGoal() {
  for (pw::GameObject* go : {branka.Get(), goalFrame.Get()})
    if (go) go->SetActive(false);
}

void MiniGoalsCareer::PlaceBox(Target* box, const Vector3& towards, float fraction, float height) {
  if (!box || !kick.ballPosition) return;
  const Vector3 ball = kick.ballPosition->transform().position();
  // Both ends take the box's own height, so it slides along a level line. Fraction 0 is the ball
  // and 1 the goal: from x 40 to x 20, 0.4 puts it at 32.
  const Vector3 from(ball.x, height, ball.z), to(towards.x, height, towards.z);
  const Vector3 at = from + (to - from) * fraction;
  box->gameObject()->SetActive(true);
  box->SetDefaultPos(at, {0.0f, YawTowards(at, ball), 0.0f}, false);
}

void MiniGoalsCareer::Layout(nlohmann::json& trace) {
  const size_t n = brankaTr.size();
  if (n == 0 || !kick.ballPosition) return;
  const Vector3 ball = kick.ballPosition->transform().position();
  chosen = pw::Random::IntInclusive(0, static_cast<int>(n) - 1);
  const int side = pw::Random::IntInclusive(0, 1);
  // The first goal lies 10 to 15 off the middle, on either side with even odds.
  float z = side != 0 ? pw::Random::Float(-15.0f, -10.0f) : pw::Random::Float(10.0f, 15.0f);
  float x0 = firstGoalX;
  const bool score = _challengeType == LevelChallengeType::Score;
  nlohmann::json goals = nlohmann::json::array();
  for (size_t i = 0; i < n; ++i) {
    pw::GameObject* goal = brankaTr[i].Get();
    if (goal) {
      pw::Transform& t = goal->transform();
      // Before the 3rd and 5th shot of a Score cycle the last goal comes to the middle band.
      if (score && (numOfShots == 2 || numOfShots == 4) && i == n - 1) z = pw::Random::Float(-5.0f, 5.0f);
      // Each goal has its own 5-deep band: with the defaults the first falls in x 20 to 25, the
      // second in 15 to 20, the third in 10 to 15. A goalStep below 5 would let the bands overlap.
      const Vector3 at(x0 + pw::Random::Float(-5.0f, 0.0f), t.position().y, z);
      t.SetPosition(at);
      t.SetRotation(pw::Quat::Euler(0.0f, YawTowards(at, ball), 0.0f));
      // Every goal is still placed, but only the drawn one is shown; Score levels leave visibility
      // alone.
      if (!score) goal->SetActive(static_cast<int>(i) == chosen);
      goals.push_back({{"x", at.x}, {"z", at.z}, {"shown", goal->activeSelf()}});
    }
    // The sign of z flips the side, so z -12 is followed by 5 to 10 and then by -10 to -5. This
    // runs for an empty slot too, which keeps the alternation and the spacing.
    z = z < 0.0f ? pw::Random::Float(5.0f, 10.0f) : pw::Random::Float(-10.0f, -5.0f);
    x0 -= goalStep;
  }
  auto goalAt = [this](size_t i) -> const pw::GameObject* { return i < brankaTr.size() ? brankaTr[i].Get() : nullptr; };
  if (!score) {
    // Indices 0 and 1 get the small box, higher ones the big box; the other box is hidden.
    const bool big = chosen > 1;
    if (krabica) krabica->gameObject()->SetActive(big);
    if (smallKrabica) smallKrabica->gameObject()->SetActive(!big);
    if (const pw::GameObject* g = goalAt(static_cast<size_t>(chosen)))
      PlaceBox(big ? krabica.Get() : smallKrabica.Get(), g->transform().position(), 0.4f,
               big ? BigBoxHeight : SmallBoxHeight);
  } else if (krabica && smallKrabica) {
    // Score levels use both boxes, tied to the third and second goals by index; with fewer goals
    // the matching box is left where it was.
    if (const pw::GameObject* g = goalAt(2)) PlaceBox(krabica.Get(), g->transform().position(), 0.3f, BigBoxHeight);
    if (const pw::GameObject* g = goalAt(1)) PlaceBox(smallKrabica.Get(), g->transform().position(), 0.6f, SmallBoxHeight);
  }
  trace["what"] = "goals";
  trace["chosen"] = chosen;
  trace["goals"] = std::move(goals);
  for (auto [key, box] : {std::pair{"bigBox", krabica.Get()}, std::pair{"smallBox", smallKrabica.Get()}})
    if (box && box->gameObject()->activeSelf())
      trace[key] = {{"x", box->transform().position().x}, {"z", box->transform().position().z}};
}

void MiniGoalsCareer::AfterLayout() {
  for (const auto& z : checkpoints) {
    if (!z) continue;
    z->StopParticles();
    // Undoes the red that Failed paints after a lost shot.
    z->GreenColors(false);
    if (_challengeType != LevelChallengeType::Score)
      if (pw::TextMesh* t = z->Text()) t->gameObject()->SetActive(false);
  }
  // Repeated at each attempt in case the goal was switched on again since the set-up.
  HideStadiumGoal();
}

void MiniGoalsCareer::Failed() {
  for (const auto& z : checkpoints)
    if (z) z->RedColors();
}
