/*
 * Shows how the weight causes of one region stand, one row for each type after entry 0. Awake
 * makes the rows from kNames and SetInfo fills them from the region, so values arriving before
 * Awake have no row to land in.
 */
#include "game/devtools/RegionWeightInfoDebug.h"

#include <iterator>

#include "game/players/ai/Region.h"

namespace {
constexpr const char* kNames[] = {
    "All", "CurrentRegion", "ActualRotation", "RotationToTargetRegion", "RotationToTeamWithBall", "GoalRegion",
    "NeighbouringRegion", "MovementBoundaryRegion", "BallBoundaryRegion", "TeamCurrentRegion", "TeamInFovCurrentRegion",
    "TeamInFovNeighbouringRegion", "TeamNeighbouringRegion", "TeamFovRegion", "EnemyCurrentRegion",
    "EnemyNeighbouringRegion", "EnemyFovRegion", "EnemyWithoutBallDirectionRegion", "EnemyOnTrajectory",
    "MovingBallTrajectory", "MovingBallRegion", "StationaryBallRegion", "EnemyGoalkeeperRegion",
    "TargetNeighbouringRegion", "EnemyToGoalieTrajectory", "EnemyToBallTrajectory"};
// Stops the build when a weight type is added without a name, which would leave Awake reading past
// the table.
static_assert(std::size(kNames) == RegionWeightTypeCount);
}  // namespace

const char* RegionWeightInfoDebug::TypeName(int i) {
  return i >= 0 && i < static_cast<int>(std::size(kNames)) ? kNames[i] : "";
}

void RegionWeightInfoDebug::Awake() {
  if (header.empty()) header = "Region weights";
  rows.clear();
  for (int i = 1; i < RegionWeightTypeCount; ++i) {
    RegionWeightInfoDebugRow r;
    r.SetLabel(kNames[i]);
    rows.push_back(r);
  }
}

void RegionWeightInfoDebug::SetInfo(const Region& r) {
  const auto& w = r.WeightTypeInfo();
  // Row 0 belongs to type 1, hence the shift: w[3] goes to rows[2]. The second bound makes the
  // loop do nothing while there are no rows.
  for (size_t t = 1; t < w.size() && t - 1 < rows.size(); ++t) rows[t - 1].SetValue(w[t]);
}

const std::vector<RegionInfoDebugRow*> RegionWeightInfoDebug::Rows() const {
  std::vector<RegionInfoDebugRow*> out;
  for (const auto& r : rows) out.push_back(const_cast<RegionWeightInfoDebugRow*>(&r));
  return out;
}
