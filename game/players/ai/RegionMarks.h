#pragma once
// The team's mark table for one footballer's turn: every field player's chosen cell is marked by
// him, a cell chosen by several is locked for its first marker and the others are listed as
// having lost it. Plain arrays sized once per team; marking allocates nothing.
#include <array>
#include <cstdint>
#include <vector>

#include "game/players/ai/Region.h"

class AIController;

// Brains that lost a contested cell; room for a whole team, appending stops there.
class AIControllerList {
 public:
  static constexpr int Capacity = 11;
  void Add(AIController* c) {
    if (count_ < Capacity) items_[static_cast<size_t>(count_++)] = c;
  }
  bool Contains(const AIController* c) const {
    for (int i = 0; i < count_; ++i)
      if (items_[static_cast<size_t>(i)] == c) return true;
    return false;
  }
  int Count() const { return count_; }
  AIController* operator[](int i) const { return i >= 0 && i < count_ ? items_[static_cast<size_t>(i)] : nullptr; }
  void Clear() { count_ = 0; }

 private:
  std::array<AIController*, Capacity> items_{};
  int count_ = 0;
};

class RegionMark {
 public:
  static constexpr int Capacity = 11;
  RegionMark() = default;
  explicit RegionMark(int regionIndex) : RegionIndex(regionIndex) {}

  int MarkedCount() const { return _markedCount; }
  AIController* GetMarkee(int index) const {
    return index >= 0 && index < _markedCount ? whoMarkedIt[static_cast<size_t>(index)] : nullptr;
  }
  // A locked cell ignores the mark (false); otherwise true when the cell now has several marks.
  bool Mark(AIController* who);
  // Keeps only `who`, locked; every other marker goes to `unmarked`.
  void LockFor(AIController* who, AIControllerList& unmarked);
  bool IsMarkedBy(const AIController* who) const;
  void Clear() { Clear(false); }
  void Clear(bool force) {
    if (_markedCount > 0 || force) {
      _markedCount = 0;
      IsLocked = false;
    }
  }

  int RegionIndex = -1;
  std::array<AIController*, Capacity> whoMarkedIt{};
  bool IsLocked = false;

 private:
  int _markedCount = 0;
};

class RegionMarks {
 public:
  explicit RegionMarks(int numRegions = 0);
  void MarkRegion(const Region& r, AIController* who);
  bool RegionsAreOvermarked() const { return overmarkedRegions > 0; }
  // The marks of the listed cells, from ret's start in list order (a cell once per extra mark);
  // stops at ret's end. Returns how many were written.
  int OvermarkedRegions(std::vector<RegionMark*>& ret);
  bool RegionIsLocked(int index) const;
  AIController* GetLockee(const Region& r) const;
  int Count() const { return static_cast<int>(marks.size()); }
  RegionMark* Mark(int index) { return index >= 0 && index < Count() ? &marks[static_cast<size_t>(index)] : nullptr; }
  void Clear() { Clear(false); }
  // Forced, every mark is reset; otherwise only those marked since the last clearing.
  void Clear(bool force);
  void Log() const {}

  std::vector<RegionMark> marks;
  int overmarkedRegions = 0;
  std::vector<int> overmarkedIndices;

 private:
  // The cells marked since the last clearing, each once: a clearing visits only them.
  std::vector<uint8_t> _marked;
  std::vector<int> _markedList;
};
