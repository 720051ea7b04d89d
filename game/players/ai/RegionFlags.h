/*
 * Defines the two vocabularies of a brain's turn: combinable flags for what a cell contains, and
 * single causes that index the weight breakdown kept in each Region.
 */
#pragma once
// What a footballer's brain found in a cell during its last turn (a bit set).
#include <cstdint>

// Each flag is a separate power of two, so a new one must take an unused bit.
enum class RegionFlags : int32_t {
  None = 0,
  TEAMON_FLAG = 1,
  TEAMNEIGHBOUR_FLAG = 2,
  ENEMYON_FLAG = 4,
  ENEMYNEIGHBOUR_FLAG = 8,
  TEAMFOV_FLAG = 16,
  ENEMYFOV_FLAG = 32,
  MOVERANGE_FLAG = 64,
  ENEMYWITHBALL_FLAG = 128,
  MY_FOV = 256,
  BALL_TRAJECTORY = 512,
  BALL_TARGET = 1024,
  BALL_CURRENT = 2048,
  GOAL_FLAG = 4096,
  ENEMYGOALKEEPER_FLAG = 8192,
  MOVESUBRANGE_FLAG = 16384,
  ENEMYTOGOALIE_FLAG = 32768,
  ENEMYTOBALL_FLAG = 65536,
};

// A scoped enum has no built-in bit operators. TEAMON_FLAG | ENEMYON_FLAG gives 1 | 4 = 5.
inline RegionFlags operator|(RegionFlags a, RegionFlags b) {
  return static_cast<RegionFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
// The result does not convert to bool; test it against None.
inline RegionFlags operator&(RegionFlags a, RegionFlags b) {
  return static_cast<RegionFlags>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
inline RegionFlags& operator|=(RegionFlags& a, RegionFlags b) { return a = a | b; }

// The cause of a weight term, for the per-cause breakdown of developer panels.
enum class RegionWeightType {
  // Not a cause of its own: SetWeightTypeValue takes it to mean every slot.
  All = 0,
  CurrentRegion = 1,
  ActualRotation = 2,
  RotationToTargetRegion = 3,
  RotationToTeamWithBall = 4,
  GoalRegion = 5,
  NeighbouringRegion = 6,
  MovementBoundaryRegion = 7,
  BallBoundaryRegion = 8,
  TeamCurrentRegion = 9,
  TeamInFovCurrentRegion = 10,
  TeamInFovNeighbouringRegion = 11,
  TeamNeighbouringRegion = 12,
  TeamFovRegion = 13,
  EnemyCurrentRegion = 14,
  EnemyNeighbouringRegion = 15,
  EnemyFovRegion = 16,
  EnemyWithoutBallDirectionRegion = 17,
  EnemyOnTrajectory = 18,
  MovingBallTrajectory = 19,
  MovingBallRegion = 20,
  StationaryBallRegion = 21,
  EnemyGoalkeeperRegion = 22,
  TargetNeighbouringRegion = 23,
  EnemyToGoalieTrajectory = 24,
  EnemyToBallTrajectory = 25,
};
// One more than the last cause, 25. It sizes Region's array, so a new cause must raise it or
// SetWeightTypeValue ignores that cause.
inline constexpr int RegionWeightTypeCount = 26;
