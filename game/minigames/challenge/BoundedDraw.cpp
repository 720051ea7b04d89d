/*
 * Rejection sampling with a fallback: Draw scores each candidate by its Clearance, stops at the
 * first that is not negative and otherwise keeps the least bad one.
 */
#include "game/minigames/challenge/BoundedDraw.h"

#include <algorithm>
#include <limits>

#include "engine/core/Random.h"

namespace BoundedDraw {

float Clearance(const pw::Vector3& candidate, const std::vector<Keep>& keep) {
  float worst = std::numeric_limits<float>::max();
  // A point 3 away from a keep of distance 5 scores -2; exactly 5 away scores 0 and is accepted.
  for (const Keep& k : keep) worst = std::min(worst, pw::Vec3::Distance(candidate, k.from) - k.distance);
  return worst;
}

pw::Vector3 Draw(const std::function<pw::Vector3()>& next, const std::vector<Keep>& keep, int* tries) {
  pw::Vector3 best(0.0f);
  // Lowest possible start, so the first refused candidate already becomes the fallback.
  float bestClearance = -std::numeric_limits<float>::max();
  int n = 0;
  while (n < MaxTries) {
    const pw::Vector3 c = next();
    ++n;
    const float clear = Clearance(c, keep);
    if (clear >= 0.0f) {
      best = c;
      break;
    }
    if (clear > bestClearance) bestClearance = clear, best = c;
  }
  if (tries) *tries = n;
  return best;
}

pw::Vector3 Square(float half, float y) {
  const float x = pw::Random::Float(-half, half);
  const float z = pw::Random::Float(-half, half);
  return {x, y, z};
}

}  // namespace BoundedDraw
