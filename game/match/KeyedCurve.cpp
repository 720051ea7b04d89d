/*
 * Evaluates a curve of timed keys and converts it to and from JSON. Evaluate holds the end values
 * outside the key range, finds the segment around t by binary search and blends its two values
 * with slopes from Slope. The search needs times that never fall: FromJson checks this, while
 * AddKey appends whatever its caller gives.
 */
#include "game/match/KeyedCurve.h"

#include <cmath>

#include <nlohmann/json.hpp>

float KeyedCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0.0f;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // Keys rise in time: binary search for the segment.
  size_t lo = 0, hi = keys_.size() - 1;
  while (hi - lo > 1) {
    size_t mid = (lo + hi) / 2;
    // Among keys of equal time the search settles on the last one, so two inner keys at one time
    // make a step.
    if (keys_[mid].time <= t) lo = mid; else hi = mid;
  }
  const Key& a = keys_[lo];
  const Key& b = keys_[hi];
  float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  const float u = (t - a.time) / span;
  // Slopes are per unit of time but u runs from 0 to 1 over the segment, hence the scaling by
  // span.
  const float ma = Slope(lo) * span, mb = Slope(hi) * span;
  const float u2 = u * u, u3 = u2 * u;
  return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * ma + (-2 * u3 + 3 * u2) * b.value + (u3 - u2) * mb;
}

// Inner keys use both neighbours, end keys the one they have: (0, 0), (1, 2), (3, 4) give slopes
// 2, 4/3 and 1.
float KeyedCurve::Slope(size_t i) const {
  const size_t n = keys_.size();
  const Key& prev = keys_[i > 0 ? i - 1 : i];
  const Key& next = keys_[i + 1 < n ? i + 1 : i];
  const float dt = next.time - prev.time;
  return dt > 0.0f ? (next.value - prev.value) / dt : 0.0f;
}

nlohmann::json KeyedCurve::ToJson() const {
  // Tenths of a millimetre and of a millisecond are plenty and keep the asset small.
  auto r = [](float v) { return std::round(static_cast<double>(v) * 1e4) / 1e4; };
  nlohmann::json arr = nlohmann::json::array();
  for (const Key& k : keys_) arr.push_back({r(k.time), r(k.value)});
  return arr;
}

bool KeyedCurve::FromJson(const nlohmann::json& j, KeyedCurve& out) {
  // Emptied first, so a failed read leaves only the keys before the bad entry.
  out.keys_.clear();
  if (!j.is_array()) return false;
  float last = -INFINITY;
  for (const auto& k : j) {
    if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number()) return false;
    float t = k[0].get<float>(), v = k[1].get<float>();
    if (!std::isfinite(t) || !std::isfinite(v) || t < last) return false;
    last = t;
    out.keys_.push_back({t, v});
  }
  return true;
}
