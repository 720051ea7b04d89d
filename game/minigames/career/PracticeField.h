#pragma once
// The practice pitch the mini-games lay their courses on. The games were laid out for a pitch
// whose Right goal stands at x = 100; ours stands at x = 50 (100 m by 64 m). Every game halves
// the along-pitch x positions it fixes, all of them, so a course keeps its shape; z, sizes,
// speeds and times stay, except a z beyond our touch lines, which is halved too.
#include "engine/core/Math.h"

struct PracticeField {
  static constexpr float HalfLength = 50.0f;  // goal line x
  static constexpr float HalfWidth = 32.0f;   // touch line z
  static constexpr float Scale = 0.5f;

  // An x position (or an along-pitch distance) of the long pitch on ours.
  static constexpr float X(float longPitchX) { return longPitchX * Scale; }
  // A z position: kept unless it lies beyond our touch lines.
  static constexpr float Z(float z) { return z > HalfWidth || z < -HalfWidth ? z * Scale : z; }
  static constexpr pw::Vector3 Point(float x, float y, float z) { return {X(x), y, Z(z)}; }
};
