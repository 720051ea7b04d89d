/*
 * Turns time-sorted keys into a value at a given time, and converts curves to and from JSON. Each
 * way of adding keys leaves keys_ ordered by time, which the binary search in Evaluate depends on.
 * The search result is handed back as a segment index, so a caller sampling several curves keyed
 * alike can pass it on and skip the search. Malformed JSON throws before a curve is built.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pw {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  return AnimationCurve({Keyframe{t0, v0}, Keyframe{t1, v1}});
}

void AnimationCurve::AddKey(float t, float v) { AddKey(Keyframe{t, v}); }

void AnimationCurve::AddKey(const Keyframe& k) {
  // Inserts after keys of equal time, matching the constructor's stable sort. Two keys at time 1
  // make the value step there, and just after it the later one counts.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), k.time,
                             [](float t, const Keyframe& e) { return t < e.time; });
  keys_.insert(it, k);
}

float AnimationCurve::Evaluate(float t) const {
  size_t segment = 0;
  return Evaluate(t, segment);
}

float AnimationCurve::Evaluate(float t, size_t& segment) const {
  if (keys_.empty()) return 0.0f;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // The first key after t, as the search would find it.
  size_t i = segment;
  // The hint is only a guess and is checked before use: 0 never names a segment, and an index past
  // the keys, or one whose keys do not enclose t, falls back to the search.
  if (i == 0 || i >= keys_.size() || !(keys_[i - 1].time <= t && t < keys_[i].time))
    i = static_cast<size_t>(std::upper_bound(keys_.begin(), keys_.end(), t,
                                             [](float x, const Keyframe& e) { return x < e.time; }) -
                            keys_.begin());
  segment = i;
  const Keyframe& b = keys_[i];
  const Keyframe& a = keys_[i - 1];
  float dt = b.time - a.time;
  if (dt <= 0.0f) return b.value;
  float s = (t - a.time) / dt;
  if (!(a.hasTangents && b.hasTangents)) return a.value + (b.value - a.value) * s;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  // Tangents are slopes per unit of time, so dt scales them to the segment. Keys (0, 0) and (2, 4)
  // with flat tangents give 0.625 at t = 0.5, where the linear branch gives 1.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

AnimationCurve AnimationCurve::FromJson(const nlohmann::json& j) {
  if (!j.is_array()) throw std::runtime_error("a curve must be an array of keys");
  std::vector<Keyframe> keys;
  for (const auto& k : j) {
    if (!k.is_array() || (k.size() != 2 && k.size() != 4))
      throw std::runtime_error("a curve key must be [time, value] or [time, value, in, out]");
    for (const auto& n : k)
      if (!n.is_number()) throw std::runtime_error("curve keys hold numbers only");
    Keyframe f;
    f.time = k[0].get<float>();
    f.value = k[1].get<float>();
    if (!std::isfinite(f.time) || !std::isfinite(f.value)) throw std::runtime_error("curve key is not finite");
    if (k.size() == 4) {
      f.inTangent = k[2].get<float>();
      f.outTangent = k[3].get<float>();
      f.hasTangents = true;
    }
    keys.push_back(f);
  }
  return AnimationCurve(std::move(keys));
}

nlohmann::json AnimationCurve::ToJson() const {
  // Six decimals keep files short and readable; far below what playback can show.
  auto r = [](float v) { return std::round(static_cast<double>(v) * 1e6) / 1e6; };
  nlohmann::json out = nlohmann::json::array();
  for (const auto& k : keys_) {
    if (k.hasTangents)
      out.push_back({r(k.time), r(k.value), r(k.inTangent), r(k.outTangent)});
    else
      out.push_back({r(k.time), r(k.value)});
  }
  return out;
}

}  // namespace pw
