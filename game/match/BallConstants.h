#pragma once
// Height of the ball's centre when it lies on the pitch; flight predictions cross it.
inline constexpr float BallZeroY = 0.25f;
