#include "engine/core/Random.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace pw {

RandomGen& Random::Gen() { return Engine::Current().random(); }

int RandomGen::IntInclusive(int lo, int hi) {
  if (hi < lo) std::swap(lo, hi);
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
  // Rejection sampling keeps the draw uniform and the same on every platform.
  uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  do r = gen_(); while (r >= limit);
  return static_cast<int>(lo + static_cast<int64_t>(r % span));
}

float RandomGen::Float(float lo, float hi) {
  // 24 random bits over [0, 1] inclusive.
  double u = static_cast<double>(gen_() >> 40) / static_cast<double>((1u << 24) - 1);
  return static_cast<float>(lo + (static_cast<double>(hi) - lo) * u);
}

}  // namespace pw
