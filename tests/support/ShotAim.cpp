/*
 * Finds a kick's elevation by bisection, flying the ball with the game's own flight step for each
 * trial angle.
 */
#include "support/ShotAim.h"

#include <cmath>

#include "game/match/FootballMath.h"

namespace pwtest {

float ElevationThrough(const pw::Vector3& from, float speed, const pw::Vector3& at, float drag) {
  const FootballMath::FlightModel m = FootballMath::CurrentModel();
  const pw::Vector3 dir = pw::Vec3::Normalized(pw::Vector3(at.x - from.x, 0.0f, at.z - from.z));
  const float along = std::fabs(at.x - from.x);
  auto heightThere = [&](float e) {
    const float r = e * pw::Mathf::Deg2Rad;
    pw::Vector3 p = from, v = dir * (speed * std::cos(r)) + pw::Vector3(0.0f, speed * std::sin(r), 0.0f);
    // Progress is measured along x alone, so a target at the same x as `from` ends the loop at
    // once; the step cap ends flights that never get that far.
    for (int i = 0; i < 1000 && std::fabs(p.x - from.x) < along; ++i) FootballMath::Step(m, p, v, drag);
    return p.y;
  };
  float lo = -5.0f, hi = 40.0f;
  for (int i = 0; i < 40; ++i) {
    const float mid = (lo + hi) * 0.5f;
    (heightThere(mid) < at.y ? lo : hi) = mid;
  }
  return (lo + hi) * 0.5f;
}

}  // namespace pwtest
