#pragma once
// The order of a brain's scored cells: greater weight first; at equal weight the cell nearer the
// reference point (Manhattan); then the cell further toward the end the phase heads to (higher
// column for a Left team attacking or a Right team defending, lower otherwise). Cells equal in all
// three come out in any order. The queue and the sorter share this one ordering function.
#include <cstdlib>

#include "engine/core/Math.h"
#include "game/match/MatchEnums.h"
#include "game/players/ai/FixedPriorityQueue.h"
#include "game/players/ai/Region.h"

// Negative when `first` comes first, positive when `second` does, 0 for a full tie.
inline int CompareRegionsByWeight(const Region& first, const Region& second, glm::ivec2 ref, bool isAttacking,
                                  FieldSide side) {
  if (first.Weight != second.Weight) return first.Weight > second.Weight ? -1 : 1;
  const int d1 = std::abs(first.x - ref.x) + std::abs(first.y - ref.y);
  const int d2 = std::abs(second.x - ref.x) + std::abs(second.y - ref.y);
  if (d1 != d2) return d1 < d2 ? -1 : 1;
  if (first.x != second.x) {
    const bool towardHigh = (side == FieldSide::Left) == isAttacking;
    return (towardHigh ? first.x > second.x : first.x < second.x) ? -1 : 1;
  }
  return 0;
}

// A full tie is not "higher" either way: the queue's order stays the strict one above.
struct RegionOrder {
  glm::ivec2 refRegion{0, 0};
  bool isAttacking = false;
  FieldSide side = FieldSide::Left;
  bool operator()(const Region* first, const Region* second) const {
    return CompareRegionsByWeight(*first, *second, refRegion, isAttacking, side) < 0;
  }
};

class RegionPriorityQueue : public FixedPriorityQueue<Region, RegionOrder> {
 public:
  explicit RegionPriorityQueue(int maxNodes = 0) : FixedPriorityQueue<Region, RegionOrder>(maxNodes) {}
  void SetParams(glm::ivec2 ref, bool attacking, FieldSide s) {
    order_.refRegion = ref;
    order_.isAttacking = attacking;
    order_.side = s;
  }
  static int Abs(int i) { return std::abs(i); }
};

class RegionWeightSorter {
 public:
  RegionWeightSorter(const Region& ref, bool attacking, FieldSide s) : refRegion(ref), isAttacking(attacking), side(s) {}
  virtual ~RegionWeightSorter() = default;
  virtual int Compare(const Region& first, const Region& second) const {
    return CompareRegionsByWeight(first, second, glm::ivec2(refRegion.x, refRegion.y), isAttacking, side);
  }
  static int Manhattan(const Region& a, const Region& b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }
  static int Manhattan(const Region& a, glm::ivec2 p) { return std::abs(a.x - p.x) + std::abs(a.y - p.y); }
  static int ManhattanX(const Region& a, const Region& b) { return std::abs(a.x - b.x); }
  static int Abs(int i) { return std::abs(i); }

  Region refRegion;
  bool isAttacking = false;
  FieldSide side = FieldSide::Left;
};
