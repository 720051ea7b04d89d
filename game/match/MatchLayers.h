#pragma once
// The physics layers of the pitch, the ball and the footballers.
#include <cstdint>

namespace MatchLayers {
inline constexpr int Ball = 8;
inline constexpr int GoalMouth = 9;   // goal-mouth triggers
inline constexpr int BehindGoal = 10; // zones behind the goal lines
inline constexpr int Aut = 11;        // zones beyond the touch lines
inline constexpr int Goalkeeper = 12; // keepers' catching zones
inline constexpr int FieldPlayer = 13;
inline constexpr int Field = 14;      // the pitch surface
inline constexpr int PenaltyArea = 15;
inline constexpr int Goal = 16;       // posts, bar and nets
inline constexpr int BallPickup = 17; // the ball's pickup zone, seen by footballers only
// Names the layers ("Ball", "GoalMouth", ...); safe to call more than once.
void Define();
// Keeps the ball's pickup zone out of every contact but the footballers' in the current world.
void IsolatePickup();
inline constexpr uint32_t Mask(int layer) { return 1u << layer; }
}  // namespace MatchLayers
