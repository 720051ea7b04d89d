/*
 * Steers and moves one footballer in two phases. AI looks at the target, the opponents and the
 * ball and leaves a unit direction in moveVector; Tick then turns that direction into a step and a
 * facing. The was flags carry the last choice into the next step, which keeps a player from
 * flickering between pursuit, marking and formation. Setup, SetupFormation and SetTeam have to run
 * first, as AI does nothing without a team and opponents are found through the game.
 */
#include "game/devtools/AiTestPlayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/devtools/AiTest.h"
#include "game/devtools/AiTestBall.h"
#include "game/devtools/AiTestTeam.h"

namespace {
// A zero vector stays zero (a defender standing on the carrier must not turn into NaN).
pw::Vector2 Unit(const pw::Vector2& v) {
  const float m = glm::length(v);
  return m > 1e-5f ? v / m : pw::Vector2(0.0f);
}
pw::Vector2 Planar(const pw::Vector3& v) { return {v.x, v.z}; }
}  // namespace

void AiTestPlayer::Setup(AiTest* g) {
  game = pw::Ref<AiTest>(g);
  // nextPos starts at the current place because Tick writes it as an absolute position; otherwise
  // the first tick would make the player jump.
  nextPos = formationPosition = transform().localPosition();
  if (pw::GameObject* t = tackleRangeIndicator.Get()) t->transform().SetLocalScale(pw::Vector3(tackleRange));
  if (pw::GameObject* e = engageRangeIndicator.Get()) e->transform().SetLocalScale(pw::Vector3(engageRange));
}

void AiTestPlayer::SetTeam(AiTestTeam* t) { parentTeam = pw::Ref<AiTestTeam>(t); }

void AiTestPlayer::SetupFormation(const pw::Vector3& attacking, const pw::Vector3& defending) {
  offensePosition = attacking;
  defensePosition = defending;
  targetPosition = defending;
}

void AiTestPlayer::GiveBall(AiTestBall* b, bool recursive) {
  ball = pw::Ref<AiTestBall>(b);
  // Recursive means the ball is told as well. The ball itself calls back with false when it only
  // needs the old owner's reference cleared.
  if (recursive && b) b->GiveTo(this);
}

// Assumes he keeps the direction of his latest steering. With speed 100 and time 0.1 that is at
// most 10 units ahead.
pw::Vector3 AiTestPlayer::PredictFuturePosition(float time) const {
  return transform().localPosition() + pw::Vector3(moveVector.x, 0.0f, moveVector.y) * speed * time;
}

pw::Vector2 AiTestPlayer::GetSeekVector(const pw::Vector3& target, bool considerVelocity) const {
  const pw::Vector3 p = transform().position();
  pw::Vector2 s(target.x - p.x, target.z - p.z);
  // Close enough counts as arrived, and the zero vector stops him from shuttling around the
  // target.
  if (glm::length(s) <= arrivalRadius) return pw::Vector2(0.0f);
  return considerVelocity ? s - moveVector : s;
}

pw::Vector2 AiTestPlayer::Forward() const { return Planar(transform().forward()); }

// Values equal to a bound count as inside and give 0.
int AiTestPlayer::IntervalComparison(float x, float lowerBound, float upperBound) {
  if (x < lowerBound) return -1;
  if (x > upperBound) return 1;
  return 0;
}

float AiTestPlayer::LeadFactor(float facingDot, float directionDot) {
  // Rows: where he is (ahead, aside, behind); columns: facing each other, across, same way.
  static constexpr float kTable[3][3] = {{0.85f, 1.8f, 4.0f}, {4.0f, 0.8f, 1.0f}, {2.0f, 2.0f, 0.5f}};
  // 0.707 is about the cosine of 45 degrees, so each outer band covers directions within 45
  // degrees of straight along or straight against. The + 1 turns -1..1 into a column.
  const int h = IntervalComparison(facingDot, -0.707f, 0.707f) + 1;
  const int g = directionDot > 0.707f ? 0 : (directionDot < -0.707f ? 2 : 1);
  // An opponent ahead who runs towards him, dots 0.9 and -0.9, gives row 0, column 0 and a short
  // lead of 0.85; one ahead who runs away gives 4.0.
  return kTable[g][h];
}

void AiTestPlayer::AI() { AI(pw::Time::deltaTime()); }

// Rebuilds the influences from zero on each step, then mixes them. The carrier's target eases
// towards his attacking point from where it was, while the others get theirs directly from the
// team's position between the two points.
void AiTestPlayer::AI(float dt) {
  AiTestTeam* team = parentTeam.Get();
  if (isPc || !isActiveAndEnabled() || !team) return;
  moving = false;
  moveVector = pw::Vector2(0.0f);
  springVector = pw::Vector3(0.0f);
  springWeight = 1.0f;

  // Target: the carrier slides towards its attacking point, the rest follow the team's position.
  if (team->hasBall && HasBall()) targetPosition = pw::Vec3::Lerp(targetPosition, offensePosition, dt * attackSpeed);
  else targetPosition = pw::Vec3::Lerp(defensePosition, offensePosition, team->LerpPosition());

  const pw::Vector3 me = transform().position();
  const pw::Vector3 d = targetPosition - me;
  // Two ranges give hysteresis: the spring starts beyond 10 units and holds until he is within 1.
  // At 5 units a returning player keeps going and a resting one stays put.
  const float range = isSpringApplied ? springStopRange : springStartRange;
  if (pw::Vec3::Magnitude(d) > range) {
    isSpringApplied = true;
    springWeight = pw::Vec3::Magnitude(d);
    springVector = pw::Vec3::Normalized(d);
  } else {
    isSpringApplied = false;
  }

  isFollowing = isAvoiding = isPursueing = false;
  const pw::Vector3 p = PredictFuturePosition(predictTime);
  avoidVector = followVector = pw::Vector3(0.0f);
  pursuitVector = pw::Vector2(0.0f);
  avoidWeight = pursuitWeight = followWeight = 1.0f;

  AiTest* g = game.Get();
  AiTestTeam* other = team->otherTeam.Get();
  if (g && other) {
    const pw::Vector2 myForward = Forward();
    for (AiTestPlayer* him : other->Players()) {
      PlayerInfo* info = nullptr;
      if (!him || !g->GetPlayerInfo(id, him->id, info)) continue;
      const pw::Vector3 his = him->transform().position();
      if (!team->hasBall && him->HasBall()) {
        const pw::Vector3 e = his - me;
        const float dist = pw::Vec3::Magnitude(e);
        // With the defaults a pursuit starts within 30 + 5 - 5 = 30 units and is kept up to 40.
        const float limit = engageRange + him->tackleRange + (wasPursueing ? acceptableDistance : -acceptableDistance);
        if (dist < limit) {
          // Guards the division when both stand on the same spot.
          const pw::Vector3 u = dist > 0.0f ? e / dist : pw::Vector3(0.0f);
          const float m = LeadFactor(glm::dot(myForward, him->Forward()), glm::dot(myForward, Planar(u)));
          // Time to reach him, scaled by the lead factor and capped: at distance 10 and speed 100,
          // 0.1 * 0.85 = 0.085 seconds; from farther away predictTime limits it to 0.1.
          lastPredictTime = std::min(dist / speed * m, predictTime);
          interceptPoint = him->PredictFuturePosition(lastPredictTime);
          pursuitVector = Unit(GetSeekVector(interceptPoint, false));
          pursuitWeight = 1.0f;
          isPursueing = true;
        }
      } else if (!team->hasBall && !him->HasBall()) {
        if (info->distance <= engageRange) {
          const AiTestBall* b = g->ball.Get();
          // Points from the ball to the opponent, so stepping back along it puts the marker on the
          // ball side.
          pw::Vector3 v = his - (b ? b->transform().position() : pw::Vector3(0.0f));
          const float vLen = pw::Vec3::Magnitude(v);
          v = pw::Vec3::Normalized(v);
          // The farther the opponent, the looser the marking: at 15 of 30 units k is 3, at 30 it
          // is 5.
          const float k = pw::Mathf::Lerp(1.0f, 5.0f, pw::Mathf::Clamp(info->distance, 1.0f, engageRange) / engageRange);
          markPoint = his - v * k;
          pw::Vector3 w = markPoint - me;
          const float wLen = pw::Vec3::Magnitude(w);
          w = pw::Vec3::Normalized(w);
          // The mark point counts three times as much as the ball: with the ball 80 units from the
          // opponent and the mark point 20 away, 20 + 15 = 35.
          followWeight = vLen * 0.25f + wLen * 0.75f;
          followVector += w;
          isFollowing = true;
        }
      }
      if (team->hasBall && info->distance <= engageRange) {
        const pw::Vector3 f = his - p;
        const float mag = pw::Vec3::Magnitude(f);
        const pw::Vector3 q = him->PredictFuturePosition(std::min(mag / speed, predictTime));
        // Full strength 10 inside tackleRange, then falling with distance: at 25 units 5 / 25 * 10
        // = 2. The test also keeps a zero distance out of the division.
        const float strength = mag > tackleRange ? tackleRange / mag * 10.0f : 10.0f;
        avoidVector += pw::Vec3::Normalized(p - q) * strength;
        isAvoiding = true;
      }
    }
  }

  if (isAvoiding) {
    // The length is saved before normalizing, so direction times weight gives back the summed
    // push.
    avoidWeight = pw::Vec3::Magnitude(avoidVector);
    avoidVector = pw::Vec3::Normalized(avoidVector);
    moveVector += Planar(avoidVector) * avoidWeight * avoidStrenght;
  }
  // springWeight is his distance from the formation target while the spring is on. He leaves
  // formation for an opponent only within 25 units of that target and gives up at 35.
  const float pursueLimit = engageRange + (wasPursueing ? acceptableDistance : -acceptableDistance);
  const float followLimit = engageRange + (wasFollowing ? acceptableDistance : -acceptableDistance);
  // Pursuit comes before marking, and marking before the spring, so a player who chases or marks
  // is not pulled back at the same time.
  if (isPursueing && springWeight < pursueLimit) {
    moveVector += pursuitVector * pursuitWeight * pursuitStrength;
    wasPursueing = true;
  } else if (isFollowing && springWeight < followLimit) {
    moveVector += Planar(followVector) * followWeight * followStrength;
    wasFollowing = true;
  } else {
    wasPursueing = wasFollowing = false;
    if (isSpringApplied) moveVector += Planar(springVector) * springWeight * springStrength;
  }
  moving = isSpringApplied || isAvoiding || isPursueing || isFollowing;
  // Normalizing leaves the weights to decide only the direction of the mix; the pace comes from
  // speed in Tick.
  if (moving) moveVector = Unit(moveVector);
}

void AiTestPlayer::Tick(float dt) {
  if (isPc || !isActiveAndEnabled()) return;
  // In a 0.02 second frame a free player covers 2 units and the carrier 1.8.
  if (moving) nextPos += pw::Vector3(moveVector.x, 0.0f, moveVector.y) * speed * (HasBall() ? ballSpeedMod : 1.0f) * dt;
  const pw::Vector3 dir = nextPos - transform().localPosition();
  // A look rotation needs a direction, so a player who did not move keeps his facing.
  if (dir.x * dir.x + dir.z * dir.z > 1e-10f) transform().SetLocalRotation(pw::Quat::LookRotation(pw::Vector3(dir.x, 0.0f, dir.z)));
  transform().SetLocalPosition(nextPos);
}
