#pragma once
#include <cstdint>
#include <string_view>

namespace pw {

// Stable 32-bit name hash (FNV-1a) for animator parameters, states, transitions and tags.
// Game code computes these once per class and compares hashes, never names.
constexpr int32_t AnimHash(std::string_view s) {
  uint32_t h = 2166136261u;
  for (char c : s) {
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  return static_cast<int32_t>(h);
}

}  // namespace pw
