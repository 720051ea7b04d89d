#pragma once
// The one shared generator. Every call names its range.
#include <cstdint>
#include <random>

namespace pw {

class RandomGen {
 public:
  explicit RandomGen(uint64_t seed) { Seed(seed); }
  void Seed(uint64_t seed) { gen_.seed(seed); }
  uint64_t Next() { return gen_(); }
  // lo..hi, both included.
  int IntInclusive(int lo, int hi);
  // lo..hi-1; lo when hi <= lo.
  int IntExclusive(int lo, int hi) { return hi <= lo ? lo : IntInclusive(lo, hi - 1); }
  // 0..n-1; 0 when n <= 0.
  int Index(int n) { return n <= 0 ? 0 : IntInclusive(0, n - 1); }
  // [lo, hi], both included.
  float Float(float lo, float hi);
  // [0, 1], both included.
  float Value() { return Float(0.0f, 1.0f); }
  bool Chance(float p) { return Value() < p; }

 private:
  std::mt19937_64 gen_;
};

// Facade over the current Engine's generator.
class Random {
 public:
  static RandomGen& Gen();
  static int IntInclusive(int lo, int hi) { return Gen().IntInclusive(lo, hi); }
  static int IntExclusive(int lo, int hi) { return Gen().IntExclusive(lo, hi); }
  static int Index(int n) { return Gen().Index(n); }
  static float Float(float lo, float hi) { return Gen().Float(lo, hi); }
  static float Value() { return Gen().Value(); }
};

}  // namespace pw
