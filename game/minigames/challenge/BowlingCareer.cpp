/*
 * Runs the bowling shots: pins are spawned once, one for each pattern spot, and reused for every
 * rack. Restart prepares a shot and decides whether the rack is renewed, Step waits for the ball
 * to move and the pins to settle, and Settled hands the result to ChallengeSteps. A pin's mark is
 * the shared state: it counts the pin as down, takes it off the pitch for later shots and lasts
 * until ResetTargets clears it. On Time levels the clock in Step can also end the attempt.
 */
#include "game/minigames/challenge/BowlingCareer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/render/Renderer.h"
#include "game/match/Ball.h"
#include "game/minigames/career/CareerDrillSteps.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/minigames/challenge/ChallengeSteps.h"
#include "game/minigames/challenge/ShotSettle.h"
#include "game/players/AbstractController.h"
#include "game/players/SoccerPlayer.h"
#include "game/players/TackleIndicators.h"
#include "game/practice/PratciseGame.h"
#include "game/practice/Target.h"


namespace {
void SetMesh(pw::GameObject* go, const std::shared_ptr<pw::Mesh>& mesh) {
  if (!go || !mesh) return;
  if (auto* r = go->GetComponent<pw::MeshRenderer>()) r->mesh = mesh;
}
}  // namespace

BowlingCareer::BowlingCareer() : KnockDownKick(Name) {
  kick.options.arrowYaw = 180.0f;
  kick.options.elevation = 0.0f;
  kick.options.stop = SetPieceOptions::KickerStop::StopNotForced;
  kick.options.arrowOffAfterStop = true;
}

// Marks outlive a shot, so on Time and Attempts levels this is the total since the rack was last
// reset.
int BowlingCareer::PinsDown() const {
  int n = 0;
  for (const auto& t : targets) n += t && t->IsMarked() ? 1 : 0;
  return n;
}

void BowlingCareer::Init(const PratciseDefinition* def) {
  (void)def;
  ChallengeSteps::ReadChallenge(*this);
  SetUpKick();
  // Sized before the early return, so targets[i] and pattern[i] mean the same spot throughout.
  targets.assign(pattern.size(), {});
  if (!panakPrefab) return;
  for (size_t i = 0; i < pattern.size(); ++i) {
    Target* t = panakPrefab();
    if (!t || !pattern[i]) continue;
    if (patternParent) t->transform().SetParent(&patternParent->transform(), true);
    t->SetParent(this);
    t->SetDefaultPos(pattern[i]->transform().position(), pattern[i]->transform().localEulerAngles(), false);
    t->gameObject()->SetActive(true);
    targets[i] = t;
  }
}

// The rack has to move first: the spots hang under it, and their world positions, read afterwards,
// become the pins' new defaults. ResetPosition comes last, once those defaults are set.
void BowlingCareer::ResetTargets() {
  if (pw::GameObject* rack = patternParent.Get())
    rack->transform().SetPosition({pw::Random::Float(rackXMin, rackXMax), rack->transform().position().y,
                                   pw::Random::Float(-rackZ, rackZ)});
  for (size_t i = 0; i < targets.size() && i < pattern.size(); ++i) {
    Target* t = targets[i].Get();
    if (!t || !pattern[i]) continue;
    t->SetDefaultPos(pattern[i]->transform().position(), pattern[i]->transform().localEulerAngles(), false);
    t->gameObject()->SetActive(true);
    t->SetIsMarked(false);
    SetMesh(t->gameObject(), yellowPanakMesh);
  }
  for (const auto& t : targets)
    if (t) t->ResetPosition();
  const pw::Vector3 at = patternParent ? patternParent->transform().position() : pw::Vector3(0.0f);
  pw::Trace::Write("minigame_layout", {{"game", Name}, {"what", "rack"}, {"x", at.x}, {"z", at.z}, {"pins", targets.size()}});
}

void BowlingCareer::Restart(bool first) {
  WaitOrPlay(first);
  // A reset count of 0 marks the start of an attempt; Step sets it back to 0 when time runs out.
  // Score levels are left out here because they get a new rack further down on each shot.
  if (first || numberOfResets == 0) {
    ChallengeSteps::ResetCounters(*this);
    if (_challengeType == LevelChallengeType::Attempts || _challengeType == LevelChallengeType::Time) ResetTargets();
  }
  StartShot();
  if (SoccerPlayer* k = kick.Kicker())
    if (AbstractController* c = k->Controller())
      if (TackleIndicators* rings = c->Indicators()) rings->Hide();
  if (_challengeType == LevelChallengeType::Score) {
    ResetTargets();
  } else {
    // Pins already down are switched off but keep their mark, so the next shot meets only the
    // standing ones while PinsDown still counts the others.
    for (const auto& t : targets)
      if (t && t->IsMarked()) t->gameObject()->SetActive(false);
  }
  MiniGameTrace::Event(Name, "shot", {{"shot", numberOfResets}, {"pinsDown", PinsDown()}});
}

void BowlingCareer::Play() {
  ChallengeSteps::Play(*this, false, {});
  kick.SetBlocked(false);
}

void BowlingCareer::Update() { Step(pw::Time::deltaTime()); }

void BowlingCareer::Step(float dt) {
  const Ball* ball = kick.TheBall();
  if (kick.Blocked() || !ball) return;
  PratciseGame* game = kick.Game();
  if (_challengeType == LevelChallengeType::Time) {
    _timer += dt;
    if (game) game->UpdateTimer(_timeLimit - _timer);
    // With a limit of 30 s and the ball still waiting, the attempt ends at 30; once the ball is
    // shot it may run until 32.
    if (_timeLimit - _timer + (ballShot ? TimeGrace : 0.0f) <= 0.0f) {
      numberOfResets = 0;
      if (PinsDown() < static_cast<int>(targets.size())) Fail();
      else Success();
      return;
    }
  }
  const bool moving = ball->IsMoving();
  // ballShot latches, so the wait goes on after the ball has come to rest. Until the first
  // movement nothing is timed but the level clock.
  if (moving && !ballShot) {
    endTimer = 0.0f;
    ballShot = true;
  } else if (!moving && !ballShot) {
    return;
  }
  endTimer += dt;
  if (ShotSettle::Over(endTimer, SettleAfter, SettleAtLatest, targets)) Settled();
}

void BowlingCareer::Settled() {
  // Counted here and not in Success or Fail, which only pass the result on to the kick.
  ++_objectives;
  const int all = static_cast<int>(targets.size());
  const bool cleared = PinsDown() >= all;
  MiniGameTrace::Event(Name, "settled", {{"shot", numberOfResets}, {"pinsDown", PinsDown()}, {"after", endTimer}});
  ChallengeSteps::ShotSettled(*this, cleared, numberOfResets, maxNumberOfResets,
                              ChallengeSteps::MissedShot::CountsWhileShotsLeft);
}

void BowlingCareer::UpdateCounter(const pw::Vector3& position) {
  PratciseGame* game = kick.Game();
  // Outside Score levels _score simply goes up by one a report, and the game's score display is
  // left alone.
  const int points = _challengeType == LevelChallengeType::Score ? PinScore : 1;
  _score += points;
  ChallengeSteps::FloatText(*this, position + pw::Vector3(0.0f, 1.0f, 0.0f), points, ChallengeSteps::Green, 80);
  if (_challengeType == LevelChallengeType::Score && game) game->UpdateScore(_score);
  ChallengeSteps::PlayCheckpointSound();
}

void BowlingCareer::UpdateObject(pw::GameObject* obj) { SetMesh(obj, redPanakMesh); }

void BowlingCareer::Success(bool checkpoint) { kick.Report(true, GetReward(), checkpoint); }

void BowlingCareer::Fail(bool checkpoint) { kick.Report(false, GetReward(), checkpoint); }
