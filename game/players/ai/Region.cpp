/*
 * Keeps a cell's per-cause weight breakdown and its temporary starting weight, which it announces
 * to the owning grid.
 */
#include "game/players/ai/Region.h"

#include "game/players/ai/Regions.h"

Region& Region::InvalidRegion() {
  static Region invalid(-1, -1, -1);
  return invalid;
}

void Region::SetWeightTypeValue(RegionWeightType type, int value, bool add) {
  auto apply = [&](int& e) { e = add ? e + value : value; };
  if (type == RegionWeightType::All) {
    for (int& e : _weightTypeInfo) apply(e);
    return;
  }
  // Slot 0 is All's number, so it is written only by the branch above; out-of-range causes are
  // ignored.
  int i = static_cast<int>(type);
  if (i > 0 && i < RegionWeightTypeCount) apply(_weightTypeInfo[static_cast<size_t>(i)]);
}

void Region::AddOffset(int offset, int offsetTimer) {
  _offset = offset;
  _offsetTimer = offsetTimer;
  // A cell outside any grid just stores the offset.
  if (_link.grid) _link.grid->NoteOffset(Index);
}
