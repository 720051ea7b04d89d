#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace pw {

// Colour and alpha keys over [0, 1], blended linearly between keys.
class Gradient {
 public:
  struct ColorKey {
    Color color;
    float time;
  };
  struct AlphaKey {
    float alpha;
    float time;
  };
  std::vector<ColorKey> colorKeys{{Color::White(), 0.0f}, {Color::White(), 1.0f}};
  std::vector<AlphaKey> alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}};

  void SetKeys(std::vector<ColorKey> c, std::vector<AlphaKey> a) {
    colorKeys = std::move(c);
    alphaKeys = std::move(a);
  }
  Color Evaluate(float t) const;
};

}  // namespace pw
