#pragma once
#include "engine/core/Math.h"

// The physics world's global gravity, which the flight predictions step with.
pw::Vector3 CurrentPhysicsGravity();
void SetPhysicsGravity(const pw::Vector3& g);
