#pragma once
// The pitch's region grid of a match scene: its geometry, taken from a box covering the pitch, and
// the conversions between world positions and cells. A cell is column x along world x and row y
// along world z, index x + y * numRegionsX.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/players/ai/IRegionFactory.h"
#include "game/players/ai/Region.h"

namespace pw {
class BoxCollider;
class Transform;
}  // namespace pw

class RegionFactory : public pw::Component, public IRegionFactory {
 public:
  // Registers the grid with the match when there is one.
  void Start() override;

  float FieldWidth() const;
  float FieldHeight() const;
  float RegionWidth() const override;
  float RegionHeight() const override;
  // Within this distance a computer footballer may tackle the ball carrier.
  float TackleSafeDistance() const { return std::min(RegionWidth(), RegionHeight()); }
  int NumRegionsX() const override { return numRegionsX; }
  int NumRegionsY() const override { return numRegionsY; }
  const std::vector<int>& AwayGoalRegionIndexes() const { return awayGoalRegionIndexes; }
  const std::vector<int>& HomeGoalRegionIndexes() const { return homeGoalRegionIndexes; }
  int HomeGoalRefPoint() const { return homeGoalRefPoint; }
  int AwayGoalRefPoint() const { return awayGoalRefPoint; }
  bool LogWeightTypeInfo() const { return logWeightTypeInfo; }
  uint32_t FieldMask() const { return fieldMask; }

  // The low-x, low-z corner of the field at the box object's height; the origin without a box.
  pw::Vector3 FieldStart() const;
  pw::Vector3 RawWorldPosToNormalized(const pw::Vector3& rawPos) const { return rawPos - FieldStart(); }
  // For a normalised position; truncates toward zero, unchecked.
  int WorldPosToIndex(const pw::Vector3& pos) const;
  // The cell under a world position, or -1 off the grid (also for NaN, infinite or far positions
  // and without a box).
  int RawWorldPosToValidIndex(const pw::Vector3& rawPos) const;
  bool IndexIsValid(int index) const { return index >= 0 && index < numRegionsX * numRegionsY; }
  int PosToIndex(int x, int y) const override { return x + y * numRegionsX; }
  pw::Vector3 RegionToWorldPos(int x, int y) const;
  // One cell per index, stored at its Index; empty when numRegionsX is below 1.
  std::vector<Region> CreateRegions() const;

  // Scene data.
  pw::Ref<pw::BoxCollider> fieldCollider;
  int numRegionsX = 2;
  int numRegionsY = 2;
  std::vector<int> awayGoalRegionIndexes{51, 64, 77};
  std::vector<int> homeGoalRegionIndexes{39, 52, 65};
  int homeGoalRefPoint = 0;
  int awayGoalRefPoint = 0;
  bool logWeightTypeInfo = false;
  uint32_t fieldMask = 0;
};

// The match pitch's grid: 43 x 25 cells over the 100 x 64 m box centred on the origin, with the
// goal cells and reference cells of both ends. Match and practice scenes build the same one.
RegionFactory* CreatePitchRegionFactory(pw::Transform* parent = nullptr);
