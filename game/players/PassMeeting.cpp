/*
 * Answers three questions about a pass by comparing running times with ball times on the flat
 * ground: where to meet it, where to aim it and whether an opponent spoils it. Each function works
 * from its arguments alone and keeps nothing between calls. Running pace is used as a divisor in
 * MeetPoint, so it must be above zero there.
 */
#include "game/players/PassMeeting.h"

#include <algorithm>
#include <cmath>

namespace PassMeeting {

namespace {
pw::Vector3 Flat(const pw::Vector3& v) { return pw::Vector3(v.x, 0.0f, v.z); }
}  // namespace

pw::Vector3 MeetPoint(const pw::Vector3& receiver, const pw::Vector3& ball, const pw::Vector3& ballVelocity,
                      bool airborne, const pw::Vector3& landing, float runSpeed) {
  const pw::Vector3 me = Flat(receiver);
  const pw::Vector3 flatVelocity = Flat(ballVelocity);
  float speed = std::sqrt(flatVelocity.x * flatVelocity.x + flatVelocity.z * flatVelocity.z);
  pw::Vector3 start = Flat(ball);
  float startTime = 0.0f;
  if (airborne) {
    // The roll starts where it comes down; the bounce takes some of its pace.
    const pw::Vector3 down = Flat(landing);
    const float flight = std::hypot(down.x - start.x, down.z - start.z);
    startTime = speed > 0.5f ? flight / speed : 0.0f;
    start = down;
  }
  if (speed < 0.5f) return start;
  const pw::Vector3 dir = flatVelocity / std::sqrt(flatVelocity.x * flatVelocity.x + flatVelocity.z * flatVelocity.z);
  // Stopping distance v*v / 2a: a ball at 17 m/s rolls 289 / 17 = 17 m.
  const float rest = speed * speed / (2.0f * RollDeceleration);
  constexpr float Step = 0.5f;
  for (float s = 0.0f; s < rest; s += Step) {
    // Speed squared left after s metres; the clamp keeps rounding near the rest point from giving
    // a negative root.
    const float under = std::max(0.0f, speed * speed - 2.0f * RollDeceleration * s);
    const float ballTime = startTime + (speed - std::sqrt(under)) / RollDeceleration;
    const pw::Vector3 p = start + dir * s;
    const float myTime = ReactionTime + std::hypot(p.x - me.x, p.z - me.z) / runSpeed;
    if (myTime <= ballTime) return p;
  }
  // He beats the ball to no sampled point, so he goes to where it stops.
  return start + dir * rest;
}

pw::Vector3 LeadPoint(const pw::Vector3& passer, const pw::Vector3& mate, const pw::Vector3& spot,
                      float runSpeed) {
  const pw::Vector3 from = Flat(passer), me = Flat(mate), to = Flat(spot);
  const float run = std::hypot(to.x - me.x, to.z - me.z);
  if (run < 0.01f) return to;
  const pw::Vector3 dir = (to - me) / run;
  // Two rounds: how far he gets while the ball flies to where he is going.
  float reach = run;
  // Example: passer at 0, mate at 10 m, spot at 20 m on one line. The first round gives (20/17 -
  // 0.2) * 6 = 5.9 m, the second (15.9/17 - 0.2) * 6 = 4.4 m, so the aim is 14.4 m.
  for (int i = 0; i < 2; ++i) {
    const pw::Vector3 p = me + dir * reach;
    const float flight = std::hypot(p.x - from.x, p.z - from.z) / PassSpeed;
    reach = std::min(run, std::max(0.0f, flight - ReactionTime) * runSpeed);
  }
  return me + dir * reach;
}

bool PassIsOn(const pw::Vector3& passer, const pw::Vector3& mate, const pw::Vector3& target,
              const std::vector<pw::Vector3>& opponents, const std::vector<float>& paces) {
  const pw::Vector3 from = Flat(passer), to = Flat(target), me = Flat(mate);
  const float length = std::hypot(to.x - from.x, to.z - from.z);
  if (length < 0.01f) return true;
  const pw::Vector3 dir = (to - from) / length;
  const float mine = std::hypot(to.x - me.x, to.z - me.z);
  for (size_t i = 0; i < opponents.size(); ++i) {
    const pw::Vector3 o = Flat(opponents[i]);
    const float pace = i < paces.size() ? paces[i] : RunSpeed;
    const pw::Vector3 rel = o - from;
    const float along = rel.x * dir.x + rel.z * dir.z;
    // With dir of unit length, this cross product is his distance from the pass line.
    const float aside = std::abs(rel.x * dir.z - rel.z * dir.x);
    // He reaches the line while the ball is still on its way to him.
    constexpr float Reach = 0.8f, Wait = 0.3f;
    // An opponent 10 m along blocks within 0.8 + (10/17 - 0.3) * 6 = 2.5 m of the line.
    if (along > 0.0f && along < length && aside < Reach + std::max(0.0f, along / PassSpeed - Wait) * pace)
      return false;
    // Also applies to opponents off the line or beyond the target; a tie goes to the team-mate.
    if (std::hypot(to.x - o.x, to.z - o.z) < mine) return false;
  }
  return true;
}

}  // namespace PassMeeting
