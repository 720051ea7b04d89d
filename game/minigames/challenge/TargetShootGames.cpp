/*
 * Four free-kick games at targets: randomly lit zones, one moving target, a rack of cones, and a
 * grid where a hit spreads to its neighbours. In each, Restart sets up a shot and Update sets
 * `ballShot` when the ball first moves, then uses it to tell a finished shot from one not yet
 * taken. Zone hits come in through UpdateProgress, and fallen cones through UpdateCounter.
 * Progress lives in the zones' tags and the cones' marks, so what a restart resets decides what
 * carries over to the next shot.
 */
#include "game/minigames/challenge/TargetShootGames.h"

#include "game/minigames/challenge/ShotSettle.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/match/Ball.h"
#include "game/minigames/challenge/ChallengeSteps.h"
#include "game/players/PenaltyArrow.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "game/practice/Target.h"

using Opt = SetPieceOptions;
using LT = LevelChallengeType;

namespace {
// Gives -1 for a zone that is not listed; if a zone is listed twice, the later index wins.
int IndexOf(const std::vector<pw::Ref<PratciseCheckpoint>>& zones, const PratciseCheckpoint* z) {
  int e = -1;
  for (size_t i = 0; i < zones.size(); ++i)
    if (zones[i].Get() == z) e = static_cast<int>(i);
  return e;
}

// Tag 2 takes the zone out of play, since a hit is accepted on tag 1 alone.
void Light(PratciseCheckpoint* z) {
  z->SetIntData(2);
  z->GreenColors(false);
}
}  // namespace

// ---- TargetShootCareer ----

TargetShootCareer::TargetShootCareer() : FreeKickChallenge(Name) {
  kick.options.stop = Opt::KickerStop::StopForced;
  kick.options.arrowOffAfterStop = true;
  kick.options.ringsOffAfterStop = true;
}

// Tag 1 marks a zone to be hit and tag 2 one that is out. Clearing every zone to 2 first lets the
// draw below use the tag to see what it has already picked.
void TargetShootCareer::SetTargets() {
  for (auto& c : checkpoints)
    if (PratciseCheckpoint* z = c.Get()) {
      z->StopParticles();
      z->SetIntData(2);
      z->gameObject()->SetActive(false);
    }
  const int n = static_cast<int>(checkpoints.size());
  // With fewer zones than four every one is lit; drawing again for a fifth would never end.
  const int want = std::min(LitCount, n);
  std::vector<int> lit;
  for (int k = 0; k < want; ++k) {
    // Drawing again on tag 1 keeps the picks distinct. The loop can end because fewer than n zones
    // are lit at this point. An empty entry is accepted as a pick and lights nothing.
    int i = pw::Random::Index(n);
    while (checkpoints[i] && checkpoints[i]->IntData() == 1) i = pw::Random::Index(n);
    if (PratciseCheckpoint* z = checkpoints[i].Get()) {
      z->SetIntData(1);
      z->GreenColors(false);
      z->gameObject()->SetActive(true);
    }
    lit.push_back(i);
  }
  Event("lit", {{"zones", lit}});
}

int TargetShootCareer::LitLeft() const {
  int n = 0;
  for (const auto& c : checkpoints) n += c && c->IntData() == 1;
  return n;
}

void TargetShootCareer::Restart(bool first) {
  if (first) {
    WaitForFirstTap();
    // Zones are drawn on the first start only, so those already hit stay out for the following
    // shots.
    SetTargets();
    ChallengeSteps::ResetCounters(*this);
  } else {
    Play();
  }
  StartShot();
}

void TargetShootCareer::Update() {
  if (Blocked() || !TheBall()) return;
  const bool moving = BallMoving();
  // The shot is counted once, when the ball first moves, whatever becomes of it.
  if (moving && !ballShot) {
    ballShot = true;
    ++_objectives;
  }
  if (!moving && ballShot && _challengeType == LT::Attempts) {
    Fail();
    return;
  }
  if (_challengeType != LT::Time) return;
  const float dt = pw::Time::deltaTime();
  if (ballShot) {
    // The next shot whatever this one did; no attempt is counted.
    if (NextShotDue(dt)) Restart(false);
  }
  // Still reached after a restart above, so the clock gets this frame's time too.
  if (TimeUp(dt)) Fail();
}

void TargetShootCareer::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (Blocked() || !checkpoint || IsPickup(body) || checkpoint->IntData() != 1) return;
  // The tag changes before LitLeft counts, so `left` excludes this zone, and a second touch is
  // refused above. With four zones lit in a Time level, the first three hits report Success(true)
  // and the fourth Success(false).
  checkpoint->SetIntData(2);
  checkpoint->PlayParticles();
  const int left = LitLeft();
  Event("hit", {{"zone", IndexOf(checkpoints, checkpoint)}, {"left", left}});
  if (_challengeType == LT::Attempts) Success();
  else if (_challengeType == LT::Time) Success(left > 0);
}

// In a Time level a ball out of play is no failure; Update brings the next shot when it is due.
void TargetShootCareer::CheckFlags(bool goal, bool behindGoal, bool aut) {
  if ((goal || behindGoal || aut) && _challengeType == LT::Attempts) Fail();
}

// ---- TargetShootCareer2 ----

TargetShootCareer2::TargetShootCareer2() : FreeKickChallenge(Name) {
  settings.readsChallenge = false;
  kick.options.stop = Opt::KickerStop::StopNotForced;
}

void TargetShootCareer2::Restart(bool first) {
  if (first) WaitForFirstTap();
  else Play();
  StartShot();
  if (PratciseCheckpoint* t = targetCheckpoint.Get()) {
    t->WhiteColors();
    t->StopParticles();
  }
  TargetSetup();
}

// Draws two points in the target's plane: it starts at the first and heads for the second. From y
// 3, z 0 towards y 3.6, z 0.8 the difference has length 1, so the direction is (0, 0.6, 0.8). The
// local x is kept as the scene has it.
void TargetShootCareer2::TargetSetup() {
  PratciseCheckpoint* t = targetCheckpoint.Get();
  if (!t) return;
  pw::Transform& tr = t->transform();
  const float x = tr.localPosition().x;
  const pw::Vector3 from{x, pw::Random::Float(3.0f, 4.0f), pw::Random::Float(-7.4f, 7.4f)};
  const pw::Vector3 to{x, pw::Random::Float(3.0f, 4.0f), pw::Random::Float(-7.4f, 7.4f)};
  tr.SetLocalPosition(from);
  const pw::Vector3 d = to - from;
  const float m = pw::Vec3::Magnitude(d);
  // Two points that nearly coincide give no usable direction and would divide by almost zero, so
  // the target then moves along z.
  targetDir = m > 1e-4f ? d / m : pw::Vector3(0.0f, 0.0f, 1.0f);
  Event("target", {{"y", from.y}, {"z", from.z}, {"dy", targetDir.y}, {"dz", targetDir.z}});
  if (SoccerPlayer* p = Kicker(); p && kick.playerPosition) {
    p->SetPosition(kick.playerPosition->transform().position(), true);
    p->SetAngle(kick.playerPosition->transform().eulerAngles().y);
  }
}

// Sets the sign with fabs instead of flipping it. A target still past the top on the next frame
// keeps moving down; a plain flip would send it up again and trap it at the edge. The y and z
// tests are independent, so a corner turns both.
pw::Vector3 TargetShootCareer2::Bounce(const pw::Vector3& p, pw::Vector3 d) const {
  if (p.y <= limitBottomY) d = {0.0f, std::fabs(d.y), d.z};
  if (p.y >= limitTopY) d = {0.0f, -std::fabs(d.y), d.z};
  if (p.z <= limitLeftZ) d = {0.0f, d.y, std::fabs(d.z)};
  if (p.z >= limitRightZ) d = {0.0f, d.y, -std::fabs(d.z)};
  return d;
}

void TargetShootCareer2::TargetMovement() {
  PratciseCheckpoint* t = targetCheckpoint.Get();
  if (!t) return;
  // The step is taken before the limits are tested, so the target may pass a limit by up to one
  // frame's movement before it turns.
  const pw::Vector3 p = t->transform().localPosition() + targetDir * (pw::Time::deltaTime() * targetSpeed);
  t->transform().SetLocalPosition(p);
  targetDir = Bounce(p, targetDir);
}

void TargetShootCareer2::Update() {
  if (Blocked()) return;
  const bool moving = BallMoving();
  // Tested before `ballShot` is set, so a ball still waiting for the kick does not fail the
  // attempt.
  if (!moving && ballShot) {
    Fail();
    return;
  }
  if (moving && !ballShot) ballShot = true;
  TargetMovement();
}

void TargetShootCareer2::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (Blocked() || !checkpoint || IsPickup(body) || !IsBall(body)) return;
  // Tag 1 is the target and tag 2 a zone that means a miss; other tags are ignored.
  if (checkpoint->IntData() == 1) {
    Event("hit", {{"points", 0}});
    Success();
  } else if (checkpoint->IntData() == 2) {
    Event("miss");
    Fail();
  }
}

void TargetShootCareer2::Success() {
  if (!Close(true, Reward(), false)) return;
  if (PratciseCheckpoint* t = targetCheckpoint.Get()) t->PlayParticles();
}

void TargetShootCareer2::CheckFlags(bool goal, bool behindGoal, bool aut) {
  if (goal || behindGoal || aut) Fail();
}

// ---- TargetShootCareer3 ----

TargetShootCareer3::TargetShootCareer3() : FreeKickChallenge(Name) {
  kick.options.stop = Opt::KickerStop::StopNotForced;
  kick.options.arrowOffAfterStop = true;
  kick.options.ringsOffAfterStop = true;
  kick.options.elevation = 0.0f;  // along the ground: the arrow holds it at its lower limit
}

void TargetShootCareer3::Init(const PratciseDefinition*) {
  SetUp();
  // Without at least one attempt in the definition, MaxNumberOfResets keeps its earlier value.
  if (_pratcise && _pratcise->NumAttempts() >= 1) MaxNumberOfResets = _pratcise->NumAttempts();
  // The arrow reaches down to the grass here, so the aim (0, 0) sends the ball along the ground
  // into the rack instead of over it.
  if (PenaltyArrow* a = _pratcise ? _pratcise->shootingArrow.Get() : nullptr) a->SetConstraintsY(GroundAim, MaxAim);
  patternTransforms = pattern1;
  patternNum = 1;
  // One place per spot, so kuzeles[i] belongs to patternTransforms[i]; ResetTargets relies on this
  // pairing. A spot that gets no cone leaves its place empty.
  kuzeles.assign(pattern1.size(), {});
  patternParent = patternParents.empty() ? pw::Ref<pw::GameObject>() : patternParents[0];
  PlaceRack();
  if (!kuzelPrefab) return;
  for (size_t i = 0; i < patternTransforms.size(); ++i) {
    pw::GameObject* spot = patternTransforms[i].Get();
    Target* t = spot ? kuzelPrefab(patternParent.Get()) : nullptr;
    if (!t) continue;
    kuzeles[i] = t;
    t->SetParent(this);
    t->SetDefaultPos(spot->transform().position(), spot->transform().localEulerAngles(), false);
    t->gameObject()->SetActive(true);
  }
}

// Sets z outright instead of adding to it, so repeated shifts do not carry the rack away from the
// middle.
void TargetShootCareer3::PlaceRack() {
  if (pw::GameObject* p = patternParent.Get()) {
    pw::Vector3 at = p->transform().position();
    at.z = pw::Random::Float(-RackShift, RackShift);
    p->transform().SetPosition(at);
    Event("rack", {{"z", at.z}});
  }
}

void TargetShootCareer3::ResetTargets() {
  // The rack moves before the spots are read, and each cone gets its new default position before
  // ResetPosition is called.
  PlaceRack();
  for (size_t i = 0; i < kuzeles.size(); ++i) {
    Target* t = kuzeles[i].Get();
    pw::GameObject* spot = i < patternTransforms.size() ? patternTransforms[i].Get() : nullptr;
    if (!t || !spot) continue;
    t->SetDefaultPos(spot->transform().position(), spot->transform().localEulerAngles(), false);
    t->ResetPosition();
  }
}

int TargetShootCareer3::Knocked() const {
  int n = 0;
  for (const auto& t : kuzeles) n += t && t->IsMarked();
  return n;
}

void TargetShootCareer3::Restart(bool first) {
  if (first) {
    WaitForFirstTap();
    numberOfResets = 0;
  } else {
    Play();
  }
  // Zero means a new round: the first start, or the start after Update has set it back when time
  // ran out. Counters and rack are then renewed. The increment below makes it the number of the
  // current shot, beginning at 1.
  if (first || numberOfResets == 0) {
    ChallengeSteps::ResetCounters(*this);
    if (_challengeType == LT::Attempts || _challengeType == LT::Time) ResetTargets();
  }
  ++numberOfResets;
  endTimer = 0.0f;
  StartShot();
  if (_challengeType == LT::Score) {
    ResetTargets();  // a fresh rack for every shot
  } else {
    // Cones already down are taken away, so with 10 cones and 7 knocked the next shot faces the
    // remaining 3.
    for (auto& t : kuzeles)
      if (t && t->IsMarked()) t->gameObject()->SetActive(false);
  }
}

void TargetShootCareer3::UpdateCounter(const pw::Vector3& position) {
  // Counted even while blocked: a cone may fall after the shot has settled.
  const bool score = _challengeType == LT::Score;
  // Outside Score levels each cone adds 1, which lets Update compare `_score` with the number of
  // cones.
  const int points = score ? PatternPoints : 1;
  _score += points;
  FloatNumber(position + pw::Vector3(0.0f, 1.0f, 0.0f), points, 80);
  if (score && _pratcise) _pratcise->UpdateScore(_score);
  ChallengeSteps::PlayCheckpointSound();
  Event("knock", {{"points", points}, {"knocked", Knocked()}});
}

void TargetShootCareer3::Update() {
  if (Blocked() || !TheBall()) return;
  const float dt = pw::Time::deltaTime();
  const int all = static_cast<int>(kuzeles.size());
  // Time running out is judged before the shot, so a ball still rolling does not delay the result.
  if (TimeUp(dt)) {
    numberOfResets = 0;
    if (_score >= all) Success();
    else Fail();
    return;
  }
  const bool moving = BallMoving();
  if (moving && !ballShot) {
    endTimer = 0.0f;
    ballShot = true;
  }
  if (!ballShot) return;
  // Runs from the ball's first movement and goes on after it stops, because the cones may still be
  // falling.
  endTimer += dt;
  if (!ShotSettle::Over(endTimer, SettleMin, SettleMax, kuzeles)) return;
  ++_objectives;
  Event("settle", {{"knocked", Knocked()}, {"shot", numberOfResets}});
  // Time levels count the cones as scored, the others as lying.
  const bool cleared = _challengeType == LT::Time ? _score >= all : Knocked() >= all;
  ChallengeSteps::ShotSettled(*this, cleared, numberOfResets, MaxNumberOfResets,
                              ChallengeSteps::MissedShot::CountsWhileShotsLeft);
}

// ---- TargetShootCareer4 ----

TargetShootCareer4::TargetShootCareer4() : FreeKickChallenge(Name) {
  kick.options.stop = Opt::KickerStop::StopNotForced;
  kick.options.arrowOffAfterStop = true;
  kick.options.ringsOffAfterStop = true;
}

void TargetShootCareer4::Init(const PratciseDefinition*) {
  SetUp();
  MaxAttempts = _pratcise ? _pratcise->NumAttempts() : 0;
}

bool TargetShootCareer4::EverythingIsHit() const {
  // Without this a level with no zones would count as finished at once. Empty entries in a filled
  // list are passed over.
  if (checkpoints.empty()) return false;
  for (const auto& c : checkpoints)
    if (c && c->IntData() == 1) return false;
  return true;
}

// The zones lie row by row, Columns to a row. If Columns were 4 and count 12, zone 5 would give 1,
// 9, 4 and 6, while zone 4, first in its row, would give 0, 8 and 5.
std::vector<int> TargetShootCareer4::Neighbours(int e, int count) {
  std::vector<int> out;
  // An unlisted zone comes in as -1, and adding Columns to that would land on a real zone.
  if (e < 0) return out;
  auto add = [&](int i) {
    if (i >= 0 && i < count) out.push_back(i);
  };
  add(e - Columns);
  add(e + Columns);
  // Rows do not wrap: the first column has no left neighbour, the last none to its right.
  if (e % Columns != 0) add(e - 1);
  if ((e + 1) % Columns != 0) add(e + 1);
  return out;
}

void TargetShootCareer4::Restart(bool first) {
  if (first) {
    WaitForFirstTap();
    // Zones go back to tag 1 on the first start only, so the lit ones carry over from shot to
    // shot. `_attemptNum` is the number of the shot being played.
    for (auto& c : checkpoints)
      if (PratciseCheckpoint* z = c.Get()) {
        z->StopParticles();
        z->WhiteColors();
        z->SetIntData(1);
        z->gameObject()->SetActive(true);
      }
    _attemptNum = 1;
    ChallengeSteps::ResetCounters(*this);
  } else {
    ++_attemptNum;
    Play();
  }
  StartShot();
}

void TargetShootCareer4::Update() {
  if (Blocked() || !TheBall()) return;
  const float dt = pw::Time::deltaTime();
  // `ballShot` keeps this branch running after the ball has stopped, so the wait for the next shot
  // can finish.
  if (BallMoving() || ballShot) {
    if (!ballShot) {
      ballShot = true;
      ++_objectives;
    }
    if (NextShotDue(dt)) {
      if (_challengeType == LT::Time && !EverythingIsHit()) {
        Success(true);
        Restart(false);
      } else if (_challengeType == LT::Attempts) {
        // With no shot limit (0) the shot number never matches: shots never run out.
        if (_attemptNum == MaxAttempts) {
          Fail();
          return;
        }
        if (!EverythingIsHit()) {
          // Reports the shot as a checkpoint, then starts the next. If every zone were lit,
          // UpdateProgress would already have called the final Success.
          Success(true);
          Restart(false);
        }
      }
    }
  }
  if (TimeUp(dt)) Fail();
}

// A hit lights the zone and its direct neighbours, at most five in all. It spreads no further,
// because neighbours are lit directly and not through this method. They then carry tag 2, so the
// ball touching them later has no effect.
void TargetShootCareer4::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (Blocked() || !checkpoint || IsPickup(body) || checkpoint->IntData() != 1) return;
  Light(checkpoint);
  const int n = static_cast<int>(checkpoints.size());
  const int e = IndexOf(checkpoints, checkpoint);
  std::vector<int> lit{e};
  for (int i : Neighbours(e, n))
    if (PratciseCheckpoint* z = checkpoints[i].Get(); z && z->IntData() != 2) {
      Light(z);
      lit.push_back(i);
    }
  ChallengeSteps::PlayCheckpointSound();
  Event("lit", {{"zone", e}, {"zones", lit}});
  if (EverythingIsHit()) Success();
}
