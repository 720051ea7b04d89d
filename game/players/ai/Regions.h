#pragma once
// A footballer's own copy of the region grid: per-cell weights and flags written by his brain each
// turn, and the geometric queries the brain asks (neighbourhoods, rings, direction cones, lines of
// cells, rectangles, goal cells). Queries write into caller-owned arrays, stop at their capacity
// and allocate nothing; direction cones are computed once per heading and distance.
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/match/MatchEnums.h"
#include "game/players/ai/Region.h"
#include "game/players/ai/RegionFlags.h"
#include "game/players/ai/RegionPriorityQueue.h"

class RegionFactory;
class TeamBase;

using Vector2Int = glm::ivec2;

class Regions : public pw::Component {
 public:
  // Binds the grid and builds this copy's cells and flags.
  void Setup(RegionFactory* f);
  RegionFactory* Factory() const { return regionFactory.Get(); }
  int NumRegionsX() const { return _numRegionsX; }
  int NumRegionsY() const { return _numRegionsY; }
  int Count() const { return static_cast<int>(_regions.size()); }

  // The cell at column x, row y; nullptr outside the grid.
  Region* Item(int x, int y);
  const Region* Item(int x, int y) const;
  void SetItem(int x, int y, const Region& r);
  // The cell at an index of this copy; the invalid cell outside the grid.
  Region& At(int index);

  // Opens each brain turn: weights restart at 0 (or a pending offset) and flags at None. Only
  // the cells written since the last clearing and those with an offset are visited, so weights
  // and flags change only through this class's calls (and a cell's AddOffset).
  void ClearAll();
  // A cell of this copy got an offset (Region::AddOffset).
  void NoteOffset(int index);
  void SetRegionWeight(RegionWeightType type, int x, int y, int weight, bool add);
  RegionFlags FlagsFor(int index) const;
  void SetFlag(int index, RegionFlags flag);
  // Every bit of flag is set in the cell.
  bool CheckFlag(int index, RegionFlags flag) const;
  void OutputFlags() const {}

  bool PosIsValid(int x, int y) const { return x >= 0 && x < _numRegionsX && y >= 0 && y < _numRegionsY; }
  bool PosIsValid(const Region& r) const { return PosIsValid(r.x, r.y); }
  pw::Vector3 RegionToWorldPos(const Region& r) const;
  // -1 off the grid.
  int WorldPosToIndex(const pw::Vector3& rawPos) const;
  Region& WorldPosToRegion(const pw::Vector3& rawPos);
  int XBySide(int rawX, FieldSide side) const { return side == FieldSide::Right ? _numRegionsX - 1 - rawX : rawX; }
  // Formation indexes are written for the team playing from the low-x end; the other team's are
  // turned half a turn round the pitch centre.
  Region& IndexToRegion(int index, FieldSide side);
  bool GetMovementBoundaries(const Region& start, const Region& end, pw::Vector2& outStart, pw::Vector2& outEnd) const;

  // Rectangle of cells spanned by two cells, columns ascending then rows.
  int GetRegionArea(const Region& start, const Region& end, std::span<Region*> ret);
  int GetNeighbouringRegions(const Region& r, std::span<Region*> ret) { return GetNeighbouringRegions(r, ret, 1); }
  int GetNeighbouringRegions(const Region& r, std::span<Region*> ret, int distance) {
    return GetNeighbouringRegions(r, ret, Vector2Int(distance, distance), false);
  }
  int GetNeighbouringRegions(const Region& r, std::span<Region*> ret, Vector2Int distance2D, bool ringOnly);
  int GetNeighbouringRegionsRing(const Region& r, std::span<Region*> ret, int distance) {
    return GetNeighbouringRegions(r, ret, Vector2Int(distance, distance), true);
  }
  int GetNeighbouringRegionsRing(const Region& r, std::span<Region*> ret, Vector2Int distance2D) {
    return GetNeighbouringRegions(r, ret, distance2D, true);
  }
  int GetRegionsInDirection(const Region& r, Heading heading, std::span<Region*> ret, int distance) {
    return GetRegionsInDirection(r, heading, ret, Vector2Int(distance, distance));
  }
  int GetRegionsInDirection(const Region& r, Heading heading, std::span<Region*> ret, Vector2Int distance2D);
  // The cells on the straight line from p0 to p1, start excluded, end included.
  int Trajectory(const Region& p0, const Region& p1, std::span<Region*> ret);
  // The best `count` scored cells of the last turn into ret (nullptr once none is left), in the
  // queue's order for the reference point, phase and side. Candidates have a weight other than 0
  // and MOVERANGE_FLAG, or when attacking with the ball also TEAMON_FLAG or TEAMFOV_FLAG. False
  // when no entry is a cell (and for a count below 1, which changes nothing).
  bool GetBestRegions(int count, Vector2Int refRegion, bool hasBall, bool isAttacking, FieldSide side,
                      std::span<Region*> ret);
  // One of this copy's cells at the goal indexes of the goal team t attacks.
  bool IsAwayGoal(const TeamBase* t, const Region& r) const;

  // A yaw in degrees (from +z toward +x) as a grid direction.
  static Heading AngleToHeading(float angle);
  // The cone of offsets in a direction, cached for the process.
  static const std::vector<Vector2Int>& AngleOffsets(Heading heading, int distance);
  static int NumRegionsInFov(int distance) { return distance < 1 ? 0 : distance * (distance + 2); }
  static int MapKey(Heading h, int distance) { return static_cast<int>(h) + 8 * distance; }
  static bool GetOffsetsFromMap(Heading heading, int distance, const std::vector<Vector2Int>*& ret);
  static int AddIfNotPresent(Vector2Int what, int index, std::vector<Vector2Int>& inWhat);
  static Vector2Int TransformOctant(int row, int col, int octant);
  static int SorterKey(const Region& r, bool isAttacking, int s) {
    return (isAttacking ? 1 : 0) + 2 * (s != 0 ? 1 : 0) + 4 * r.Index;
  }
  static bool RegionIsInRange(const Region& center, const Region& r, int range) {
    return std::abs(center.x - r.x) <= range && std::abs(center.y - r.y) <= range;
  }

  pw::Ref<RegionFactory> regionFactory;

 private:
  // The most best cells one pass finds; more go through the queue.
  static constexpr size_t kScanMost = 8;
  static constexpr uint8_t kWritten = 1;
  static constexpr uint8_t kOffset = 2;
  void Written(size_t i) {
    if (_cellState[i] & kWritten) return;
    _cellState[i] |= kWritten;
    _written.push_back(static_cast<int>(i));
  }
  // The cells' best few by one pass over the written cells; false when two candidates tie in
  // every key, whose order only the queue decides.
  bool BestByScan(int count, Vector2Int refRegion, bool hasBall, bool isAttacking, FieldSide side,
                  std::span<Region*> ret);
  bool Qualifies(size_t i, bool hasBall, bool isAttacking) const;

  std::vector<Region> _regions;
  std::vector<RegionFlags> _regionFlags;
  // Per cell kWritten / kOffset, and the cells so marked (room for every cell, set once).
  std::vector<uint8_t> _cellState;
  std::vector<int> _written;
  std::vector<int> _offsets;
  RegionPriorityQueue _queue;
  int _numRegionsX = 0;
  int _numRegionsY = 0;
};
