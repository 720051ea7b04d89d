/*
 * Samples colour and alpha as two separate tracks, so each may have its own number of keys at its
 * own times.
 */
#include "engine/render/Gradient.h"

namespace pw {

namespace {
template <class K, class V, class Get>
V Sample(const std::vector<K>& keys, float t, V fallback, Get get) {
  if (keys.empty()) return fallback;
  // Keys must be in rising time order; a time before the first or after the last takes that key's
  // value.
  if (t <= keys.front().time) return get(keys.front());
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      float span = keys[i].time - keys[i - 1].time;
      // With keys at 0.2 and 0.6, t = 0.3 gives f = 0.25.
      float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
      return get(keys[i - 1]) * (1.0f - f) + get(keys[i]) * f;
    }
  }
  return get(keys.back());
}
}  // namespace

Color Gradient::Evaluate(float t) const {
  Vector3 c = Sample(colorKeys, t, Vector3(1), [](const ColorKey& k) { return Vector3(k.color.r, k.color.g, k.color.b); });
  float a = Sample(alphaKeys, t, 1.0f, [](const AlphaKey& k) { return k.alpha; });
  return {c.x, c.y, c.z, a};
}

}  // namespace pw
