#pragma once
// One cell of a footballer's copy of the region grid: its place, its weight for the owner and the
// queue node's priority and slot used by the best-cell queue.
#include <array>
#include <string>

#include "game/players/ai/RegionFlags.h"

class Regions;

// The node data the priority queue keeps in each element.
struct PriorityQueueNode {
  float Priority = 0.0f;
  int QueueIndex = 0;
};

class Region : public PriorityQueueNode {
 public:
  Region() = default;
  Region(int x, int y, int index) : x(x), y(y), Index(index) {}

  // Cells of two footballers' copies compare by place, never by identity.
  bool Equals(const Region* r) const { return r && r->x == x && r->y == y; }
  bool operator==(const Region& r) const { return r.x == x && r.y == y; }
  int GetHashCode() const { return 8993 + 23 * x + y; }
  std::string ToString() const { return "[" + std::to_string(x) + "," + std::to_string(y) + "]"; }

  bool IsValid() const { return x != -1 && y != -1 && Index != -1; }
  // The shared invalid cell (-1, -1, -1).
  static Region& InvalidRegion();

  const std::array<int, RegionWeightTypeCount>& WeightTypeInfo() const { return _weightTypeInfo; }
  // Makes `offset` the starting weight of the cell for the owner's next `offsetTimer` clearings.
  void AddOffset(int offset, int offsetTimer);
  bool OffsetPending() const { return _offsetTimer != 0; }
  // The clearing step: while the timer runs it counts down and the weight restarts at the offset.
  void ApplyOffset() {
    if (_offsetTimer != 0) {
      --_offsetTimer;
      Weight = _offset;
    } else {
      _offset = 0;
    }
  }
  void SetWeightTypeValue(RegionWeightType type, int value, bool add);
  void ClearWeightTypeValues() { _weightTypeInfo.fill(0); }

  int x = -1;
  int y = -1;
  int Index = -1;
  int Weight = 0;

 private:
  friend class Regions;
  // The grid copy the cell belongs to, told of a new offset so its clearing visits the cell. A
  // copied cell belongs to no grid; assigning into a grid's cell keeps the cell's grid.
  struct GridLink {
    Regions* grid = nullptr;
    GridLink() = default;
    GridLink(const GridLink&) {}
    GridLink& operator=(const GridLink&) { return *this; }
  };

  std::array<int, RegionWeightTypeCount> _weightTypeInfo{};
  int _offset = 0;
  int _offsetTimer = 0;
  GridLink _link;
};
