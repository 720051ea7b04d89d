/*
 * Records which brains chose which cell and settles the cells chosen by several. MarkRegion notes
 * a touched cell once for clearing and lists it again for every mark after the first, so
 * OvermarkedRegions can read the contested cells back. LockFor then leaves one brain in a cell,
 * and later marks there are refused until a clearing. Clear empties the table for the next round.
 */
#include "game/players/ai/RegionMarks.h"

#include <algorithm>

bool RegionMark::Mark(AIController* who) {
  if (IsLocked) return false;
  // A team has at most 11 footballers; a twelfth mark would be a fault upstream, not a marker.
  if (_markedCount < Capacity) whoMarkedIt[static_cast<size_t>(_markedCount++)] = who;
  return _markedCount > 1;
}

void RegionMark::LockFor(AIController* who, AIControllerList& unmarked) {
  for (int i = 0; i < _markedCount; ++i) {
    AIController* c = whoMarkedIt[static_cast<size_t>(i)];
    if (c != who) unmarked.Add(c);
  }
  // The lock is lifted first because Mark refuses a locked cell. The winner then lands in slot 0,
  // where GetLockee looks him up. With markers A, B, C and B as who, A and C go to unmarked.
  _markedCount = 0;
  IsLocked = false;
  Mark(who);
  IsLocked = true;
}

bool RegionMark::IsMarkedBy(const AIController* who) const {
  for (int i = 0; i < _markedCount; ++i)
    if (whoMarkedIt[static_cast<size_t>(i)] == who) return true;
  return false;
}

RegionMarks::RegionMarks(int numRegions) {
  if (numRegions < 0) numRegions = 0;
  marks.reserve(static_cast<size_t>(numRegions));
  for (int i = 0; i < numRegions; ++i) marks.emplace_back(i);
  overmarkedIndices.assign(static_cast<size_t>(numRegions), -1);
  _marked.assign(static_cast<size_t>(numRegions), 0);
  _markedList.reserve(static_cast<size_t>(numRegions));
}

void RegionMarks::MarkRegion(const Region& r, AIController* who) {
  RegionMark* m = Mark(r.Index);
  if (!m) return;
  if (!_marked[static_cast<size_t>(r.Index)]) {
    _marked[static_cast<size_t>(r.Index)] = 1;
    _markedList.push_back(r.Index);
  }
  if (!m->Mark(who)) return;
  if (overmarkedRegions < static_cast<int>(overmarkedIndices.size()))
    overmarkedIndices[static_cast<size_t>(overmarkedRegions++)] = r.Index;
}

int RegionMarks::OvermarkedRegions(std::vector<RegionMark*>& ret) {
  int n = 0;
  for (int i = 0; i < overmarkedRegions && n < static_cast<int>(ret.size()); ++i)
    ret[static_cast<size_t>(n++)] = Mark(overmarkedIndices[static_cast<size_t>(i)]);
  return n;
}

bool RegionMarks::RegionIsLocked(int index) const {
  return index >= 0 && index < Count() && marks[static_cast<size_t>(index)].IsLocked;
}

AIController* RegionMarks::GetLockee(const Region& r) const {
  if (!RegionIsLocked(r.Index)) return nullptr;
  return marks[static_cast<size_t>(r.Index)].GetMarkee(0);
}

void RegionMarks::Clear(bool force) {
  if (force) {
    for (RegionMark& m : marks) m.Clear(true);
    std::fill(_marked.begin(), _marked.end(), 0);
  } else {
    // Only listed cells are visited, so a mark made straight on an element of marks waits for a
    // forced clearing.
    for (int i : _markedList) {
      marks[static_cast<size_t>(i)].Clear(false);
      _marked[static_cast<size_t>(i)] = 0;
    }
  }
  _markedList.clear();
  overmarkedRegions = 0;
}
