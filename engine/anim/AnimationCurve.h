#pragma once
// A keyed curve from time to value: linear between keys, or cubic Hermite where both keys of a
// segment carry tangents. Clamped outside the first and last key.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pw {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  bool hasTangents = false;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float v) { return AnimationCurve({Keyframe{0, v}}); }

  float Evaluate(float t) const;
  // The same value; `segment` carries the key segment found in and out, so curves keyed at the
  // same times (a clip's root channels) search their keys once. A segment that does not hold t
  // is searched again.
  float Evaluate(float t, size_t& segment) const;
  bool empty() const { return keys_.empty(); }
  const std::vector<Keyframe>& keys() const { return keys_; }
  void AddKey(float t, float v);
  void AddKey(const Keyframe& k);

  // [[t, v], ...] or [[t, v, inTangent, outTangent], ...]. Throws std::runtime_error on bad data.
  static AnimationCurve FromJson(const nlohmann::json& j);
  nlohmann::json ToJson() const;

 private:
  std::vector<Keyframe> keys_;  // sorted by time
};

}  // namespace pw
