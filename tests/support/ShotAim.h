#pragma once
// Aiming a test's kick through a point on the flight the game itself steps.
#include "engine/core/Math.h"

namespace pwtest {

// The elevation (degrees) at which a kick of `speed` from `from` toward `at` (x and z) is at
// height `at.y` as it passes `at.x`, on the flight the goal's prediction steps.
float ElevationThrough(const pw::Vector3& from, float speed, const pw::Vector3& at, float drag);

}  // namespace pwtest
