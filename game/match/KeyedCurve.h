#pragma once
// A list of (time, value) keys evaluated at any time. Between keys the value follows a cubic
// Hermite segment whose slopes are the finite differences of the neighbouring keys, so sparse
// keys still trace a smooth flight; two keys give a straight line.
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
  float Slope(size_t i) const;
  std::vector<Key> keys_;
};
