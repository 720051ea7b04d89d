#pragma once
// The clips of the second-generation footballer and goalkeeper (assets/Animations/Footballer2),
// built from the clip toolkit's shapes with this footballer's timings, root motion and events.
// `clipgen` writes them under assets/Animations/Clips; a test checks the committed files.
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace Footballer2Clips {

// Yaw rates (degrees per second) of the turning run and sprint: tight enough that a footballer
// steering at a point never circles round it outside the 1.5 m arrival radius.
inline constexpr float RunTurnRate = 600.0f;
inline constexpr float SprintTurnRate = 720.0f;
// Turning on the spot from a stand (the rest end of the blend), so a footballer asked to go
// behind him turns round before he gathers speed.
inline constexpr float IdleTurnRate = 450.0f;
inline constexpr float RunSpeed = 4.5f;
inline constexpr float SprintSpeed = 7.5f;

std::vector<pw::AnimationClip> Set();

}  // namespace Footballer2Clips
