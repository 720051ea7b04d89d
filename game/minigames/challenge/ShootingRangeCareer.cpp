/*
 * Lets the user shoot at targets on stands and turns hits into a win, points or a further shot,
 * depending on the level's type. Restart prepares the targets and the shot; Update watches the
 * ball start and come to rest, while hits and flags arrive through UpdateProgress and CheckFlags.
 * A wasted shot goes through Missed, which chooses between another shot and a failure. The mark on
 * a target is how a later start knows to leave it out.
 */
#include "game/minigames/challenge/ShootingRangeCareer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/minigames/career/CareerDrillSteps.h"
#include "game/minigames/challenge/ChallengeSteps.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "game/practice/Target.h"

using LT = LevelChallengeType;

ShootingRangeCareer::ShootingRangeCareer() : FreeKickChallenge(Name) {
  settings.firstStartBlocks = false;
  kick.SetBlocked(true);  // blocked from creation until the first play
  kick.options.stop = SetPieceOptions::KickerStop::StopForced;
  kick.options.arrowOffAfterStop = true;
  kick.options.ringsOffAfterStop = true;
  kick.options.stopTeamOnBlock = false;
}

PratciseCheckpoint* ShootingRangeCareer::TargetZone(Target* t) {
  return t ? t->gameObject()->GetComponentInChildren<PratciseCheckpoint>(true) : nullptr;
}

// Once `balls` is filled, a further first start keeps the targets it has. A stand without a target
// is skipped, so an index in `balls` need not be the stand's index.
void ShootingRangeCareer::MakeTargets() {
  if (!balls.empty() || !ballPrefab) return;
  for (size_t i = 0; i < targetPositions.size(); ++i) {
    pw::GameObject* stand = targetPositions[i].Get();
    Target* t = stand ? ballPrefab(targetsParent ? targetsParent.Get() : gameObject(), i) : nullptr;
    if (!t) continue;
    // The range marks its targets itself, from their zones.
    t->SetDefaultPos(stand->transform().position(), stand->transform().localEulerAngles(), true);
    if (PratciseCheckpoint* z = TargetZone(t)) z->SetParent(this);
    balls.emplace_back(t);
  }
}

void ShootingRangeCareer::Restart(bool first) {
  if (first) {
    CareerDrillSteps::WaitForFirstTap(_pratcise.Get(), false, false, true);
    ChallengeSteps::ResetCounters(*this);
    MakeTargets();
    for (auto& b : balls)
      if (b) b->ResetPosition();
  } else {
    Play();
  }
  for (auto& b : balls) {
    if (!b) continue;
    if (b->IsMarked()) b->gameObject()->SetActive(false);
    else b->ResetPosition();
  }
  StartShot();
}

void ShootingRangeCareer::Play() {
  FreeKickChallenge::Play();
  _colliderHit = false;
}

void ShootingRangeCareer::Missed(const char* why) {
  Event("miss", {{"why", why}});
  // Restart(false) does not reset the counters, so the run goes on from where it was.
  if (_challengeType == LT::Time) Restart(false);
  else Fail();
}

void ShootingRangeCareer::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (Blocked() || !checkpoint || IsPickup(body) || !IsBall(body)) return;
  const int v = checkpoint->IntData();
  // A zone tagged 0 or less is no target: touching it wastes the shot.
  if (v < 1) {
    Missed("zone");
    return;
  }
  const pw::Vector3 above = checkpoint->transform().position() + pw::Vector3(0.0f, ChallengeSteps::TextRise, 0.0f);
  // The target's own marking is blocked (it would count every push); a hit by the ball marks it.
  if (auto* t = checkpoint->transform().parent() ? checkpoint->transform().parent()->gameObject()->GetComponent<Target>()
                                                 : nullptr)
    t->SetIsMarked(true);
  // A target of value 3 adds 3 * 250 = 750 points, before Success closes the shot below.
  if (_challengeType == LT::Score) {
    _score += PointsPerValue * v;
    if (_pratcise) _pratcise->UpdateScore(_score);
    FloatNumber(above, PointsPerValue * v, ChallengeSteps::TextSize);
  }
  Event("hit", {{"value", v}, {"points", _challengeType == LT::Score ? PointsPerValue * v : 0}, {"counted", !_colliderHit}});
  switch (_challengeType) {
    case LT::Time:
      // One shot counts once here: a second target struck by the same ball is marked and reported,
      // then goes uncounted. Play clears the flag for the next shot.
      if (_colliderHit) return;
      ++_objectives;
      FloatNumber(above, 1, ChallengeSteps::TextSize);
      ChallengeSteps::PlayCheckpointSound();
      Success(true);
      _colliderHit = true;
      break;
    case LT::Attempts:
    case LT::Score: Success(); break;
    default: break;
  }
}

void ShootingRangeCareer::CheckFlags(bool goal, bool behindGoal, bool aut) {
  if (goal || behindGoal || aut) Missed("flag");
}

void ShootingRangeCareer::Update() {
  if (Blocked() || !TheBall()) return;
  const bool moving = BallMoving();
  // Before the kick `ballShot` is still false, so a ball waiting on its spot is no miss.
  if (!moving && ballShot) {
    Missed("rest");
    return;
  }
  if (moving && !ballShot) ballShot = true;
  if (TimeUp(pw::Time::deltaTime())) Fail(false);
}

void ShootingRangeCareer::StopPlayers() {
  if (SoccerPlayer* p = Kicker()) {
    p->StopMovement(false);
    p->ClearFocus();
  }
}

void ShootingRangeCareer::Success(bool checkpoint) {
  if (Blocked()) return;
  ++_objectives;
  // A counted hit leaves play running until the practice game accepts no more balls. This path
  // returns before Close, so it has to stop the input, the footballer and the kick itself.
  if (checkpoint && _challengeType == LT::Time) {
    Counted(true, _timer);
    if (_pratcise && !_pratcise->CanAcceptBall()) {
      CareerDrillSteps::InputOff(_pratcise.Get(), false);
      StopPlayers();
      kick.Block();
    }
    return;
  }
  if (Close(true, GetReward(), checkpoint)) StopPlayers();
}

// A failed shot is counted too, before the result is closed.
void ShootingRangeCareer::Fail(bool checkpoint) {
  if (Blocked()) return;
  ++_objectives;
  if (Close(false, GetReward(), checkpoint)) StopPlayers();
}
