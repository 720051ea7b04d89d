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
    if (keys_[mid].time <= t) lo = mid; else hi = mid;
  }
  const Key& a = keys_[lo];
  const Key& b = keys_[hi];
  float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  return a.value + (b.value - a.value) * ((t - a.time) / span);
}

nlohmann::json KeyedCurve::ToJson() const {
  nlohmann::json arr = nlohmann::json::array();
  for (const Key& k : keys_) arr.push_back({k.time, k.value});
  return arr;
}

bool KeyedCurve::FromJson(const nlohmann::json& j, KeyedCurve& out) {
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
