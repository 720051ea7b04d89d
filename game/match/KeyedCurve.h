#pragma once
// A list of (time, value) keys evaluated at any time. Between keys the value runs linearly; the
// sampler writes its keys with the same rule, so recording and queries agree.
#include <vector>

#include <nlohmann/json_fwd.hpp>

class KeyedCurve {
 public:
  struct Key {
    float time = 0.0f;
    float value = 0.0f;
  };
  void AddKey(float time, float value) { keys_.push_back({time, value}); }
  const std::vector<Key>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  float Evaluate(float t) const;

  nlohmann::json ToJson() const;
  // False when the JSON is not a list of [time, value] pairs in rising time.
  static bool FromJson(const nlohmann::json& j, KeyedCurve& out);

 private:
  std::vector<Key> keys_;
};
