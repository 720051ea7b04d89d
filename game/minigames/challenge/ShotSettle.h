#pragma once
// When a shot at knock-down props is over: once `after` seconds have passed since the ball
// moved with none of the shown props still moving, or at `atLatest` whatever they do.
#include <vector>

#include "engine/core/Ref.h"

class Target;

namespace ShotSettle {
bool Over(float sinceShot, float after, float atLatest, const std::vector<pw::Ref<Target>>& props);
}  // namespace ShotSettle
