/*
 * Holds one grid of scored cells, picks the best of them and answers geometric questions about
 * them. Setup builds the cells from the factory and must come first, since until then the grid is
 * empty. In a turn ClearAll resets the cells touched before, weights and flags are written, and
 * GetBestRegions ranks what was written. Every writer goes through Written, because both the
 * clearing and the quick ranking look only at that list. The geometric queries share the bounds
 * check of Item or repeat it, so cells beyond the edge are left out.
 */
#include "game/players/ai/Regions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "game/match/TeamBase.h"
#include "game/players/ai/RegionFactory.h"

using pw::Vector3;

namespace {
// One map for the process. Growing an unordered_map does not move its elements, so the references
// AngleOffsets returns stay good while other cones are added.
std::unordered_map<int, std::vector<Vector2Int>>& OffsetMap() {
  static std::unordered_map<int, std::vector<Vector2Int>> map = [] {
    std::unordered_map<int, std::vector<Vector2Int>> m;
    m.reserve(8);
    return m;
  }();
  return map;
}

// Appends r unless the caller's array is full; returns the new count.
int Put(std::span<Region*> ret, int count, Region* r) {
  if (static_cast<size_t>(count) >= ret.size()) return count;
  ret[static_cast<size_t>(count)] = r;
  return count + 1;
}
}  // namespace

void Regions::Setup(RegionFactory* f) {
  regionFactory = f;
  if (!f) return;
  _numRegionsX = f->NumRegionsX();
  _numRegionsY = f->NumRegionsY();
  _regions = f->CreateRegions();
  // Each cell points back to this object, so an offset given to the cell can be reported through
  // NoteOffset.
  for (Region& r : _regions) r._link.grid = this;
  _regionFlags.assign(_regions.size(), RegionFlags::None);
  _cellState.assign(_regions.size(), 0);
  _written.clear();
  _written.reserve(_regions.size());
  _offsets.clear();
  _offsets.reserve(_regions.size());
  // A cell the factory made with an offset is visited like any other.
  for (size_t i = 0; i < _regions.size(); ++i) {
    if (_regions[i].OffsetPending()) NoteOffset(static_cast<int>(i));
    // A weight the factory already set must be listed too, or ClearAll would never zero it and
    // BestByScan would not see it.
    if (_regions[i].Weight != 0) Written(i);
  }
  _queue.Resize(static_cast<int>(_regions.size()));
}

// Weight 0 counts as not scored, whatever the flags. A cell in movement range counts in every
// phase; the pass and goal cells count only when attacking with the ball.
bool Regions::Qualifies(size_t i, bool hasBall, bool isAttacking) const {
  // On the ball the goal's cells count too: they are weighed from 8 columns out, while his own
  // movement range reaches only 4 columns, so without them no shot comes from beyond 4 columns.
  const RegionFlags passCells = RegionFlags::TEAMON_FLAG | RegionFlags::TEAMFOV_FLAG | RegionFlags::GOAL_FLAG;
  if (_regions[i].Weight == 0) return false;
  const RegionFlags f = _regionFlags[i];
  if ((f & RegionFlags::MOVERANGE_FLAG) != RegionFlags::None) return true;
  return isAttacking && hasBall && (f & passCells) != RegionFlags::None;
}

bool Regions::BestByScan(int count, Vector2Int ref, bool hasBall, bool isAttacking, FieldSide side,
                         std::span<Region*> ret) {
  // Kept in order, best first. A cell that ties in every key with another is marked: the queue
  // hands out either of the two first, so a mark left among the best few leaves the turn to it.
  // Ties further down change nothing the queue hands out first.
  const size_t n = std::min({static_cast<size_t>(count), ret.size(), kScanMost});
  std::array<bool, kScanMost> tied{};
  size_t have = 0;
  // An insertion sort over the written cells, which keeps at most n. Scanning from the best down,
  // r stops at the first cell it beats or ties with.
  for (int index : _written) {
    const size_t i = static_cast<size_t>(index);
    if (!Qualifies(i, hasBall, isAttacking)) continue;
    Region* r = &_regions[i];
    size_t pos = have;
    bool tie = false;
    for (size_t j = 0; j < have; ++j) {
      const int c = CompareRegionsByWeight(*r, *ret[j], ref, isAttacking, side);
      if (c == 0) {
        tied[j] = tie = true;
        pos = j + 1;
        break;
      }
      if (c < 0) {
        pos = j;
        break;
      }
    }
    // If r ties with the last kept cell, pos equals n and r is dropped, but the mark on that cell
    // remains and still sends the turn to the queue.
    if (pos >= n) continue;
    // When ret is full the last entry falls off. With n = 3, three kept and pos = 1, entry 1 moves
    // to 2 and r takes 1. The tie marks move along with their cells.
    for (size_t j = std::min(have, n - 1); j > pos; --j) {
      ret[j] = ret[j - 1];
      tied[j] = tied[j - 1];
    }
    ret[pos] = r;
    tied[pos] = tie;
    if (have < n) ++have;
  }
  for (size_t j = have; j < n; ++j) ret[j] = nullptr;
  for (size_t j = 0; j < have; ++j)
    if (tied[j]) return false;
  return true;
}

bool Regions::GetBestRegions(int count, Vector2Int refRegion, bool hasBall, bool isAttacking, FieldSide side,
                             std::span<Region*> ret) {
  if (count < 1) return false;
  const size_t n = std::min(static_cast<size_t>(count), ret.size());
  // A few best cells without ties come straight from one pass; a tie in every key among them is
  // ordered as the queue orders it, so the queue decides those turns (cells enqueued in index
  // order).
  if (n > kScanMost || !BestByScan(count, refRegion, hasBall, isAttacking, side, ret)) {
    // This overwrites whatever the scan left in ret. The loop runs over all cells by index because
    // _written holds them in the order they were first written, which would change how full ties
    // come out.
    _queue.Clear();
    _queue.SetParams(refRegion, isAttacking, side);
    for (size_t i = 0; i < _regions.size(); ++i)
      if (Qualifies(i, hasBall, isAttacking)) _queue.Enqueue(&_regions[i], static_cast<float>(_regions[i].Weight));
    for (size_t i = 0; i < n; ++i) ret[i] = _queue.Dequeue();
  }
  bool any = false;
  for (size_t i = 0; i < n; ++i) any = any || (ret[i] && ret[i]->IsValid());
  return any;
}

Region* Regions::Item(int x, int y) {
  // The check on x and y cannot be left to the index: in a grid 10 wide, x = -1 and y = 1 would
  // give index 9, a real cell at the far end of row 0.
  if (!PosIsValid(x, y)) return nullptr;
  size_t i = static_cast<size_t>(x + y * _numRegionsX);
  return i < _regions.size() ? &_regions[i] : nullptr;
}

const Region* Regions::Item(int x, int y) const { return const_cast<Regions*>(this)->Item(x, y); }

void Regions::SetItem(int x, int y, const Region& r) {
  Region* cell = Item(x, y);
  if (!cell) return;
  *cell = r;
  const size_t i = static_cast<size_t>(cell - _regions.data());
  Written(i);
  if (cell->OffsetPending()) NoteOffset(static_cast<int>(i));
}

Region& Regions::At(int index) {
  if (index < 0 || static_cast<size_t>(index) >= _regions.size()) return Region::InvalidRegion();
  return _regions[static_cast<size_t>(index)];
}

// Weights and flags are reset first and offsets applied afterwards, so that an offset survives
// into the new turn.
void Regions::ClearAll() {
  for (int index : _written) {
    const size_t i = static_cast<size_t>(index);
    _regions[i].Weight = 0;
    _regionFlags[i] = RegionFlags::None;
    _cellState[i] &= static_cast<uint8_t>(~kWritten);
  }
  _written.clear();
  size_t kept = 0;
  for (int index : _offsets) {
    const size_t i = static_cast<size_t>(index);
    Region& r = _regions[i];
    // Read before ApplyOffset, which may change the answer. A cell with a pending offset stays
    // listed and is marked written, so the next clearing visits it again; it leaves the list at
    // the first clearing that finds none pending.
    const bool pending = r.OffsetPending();
    r.ApplyOffset();
    if (pending) {
      // The list is compacted in place; kept never passes the entry being read.
      _offsets[kept++] = index;
      Written(i);
    } else {
      _cellState[i] &= static_cast<uint8_t>(~kOffset);
    }
  }
  _offsets.resize(kept);
}

void Regions::NoteOffset(int index) {
  if (index < 0 || static_cast<size_t>(index) >= _regions.size()) return;
  const size_t i = static_cast<size_t>(index);
  // The bit keeps a cell from being listed twice, so _offsets never needs more than the one slot
  // per cell reserved in Setup.
  if (_cellState[i] & kOffset) return;
  _cellState[i] |= kOffset;
  _offsets.push_back(index);
}

// The weight type plays no part. On a weight of 30, adding 5 gives 35, while setting 5 replaces
// it.
void Regions::SetRegionWeight(RegionWeightType, int x, int y, int weight, bool add) {
  Region* r = Item(x, y);
  if (!r) return;
  r->Weight = add ? r->Weight + weight : weight;
  Written(static_cast<size_t>(r - _regions.data()));
}

RegionFlags Regions::FlagsFor(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= _regionFlags.size()) return RegionFlags::None;
  return _regionFlags[static_cast<size_t>(index)];
}

// Flags only accumulate within a turn; ClearAll is what takes them away.
void Regions::SetFlag(int index, RegionFlags flag) {
  if (index < 0 || static_cast<size_t>(index) >= _regionFlags.size()) return;
  _regionFlags[static_cast<size_t>(index)] |= flag;
  Written(static_cast<size_t>(index));
}

// Off the grid the flags read as None, so any flag with a bit set gives false, while asking for
// None gives true everywhere.
bool Regions::CheckFlag(int index, RegionFlags flag) const { return (FlagsFor(index) & flag) == flag; }

Vector3 Regions::RegionToWorldPos(const Region& r) const {
  RegionFactory* f = regionFactory.Get();
  return f ? f->RegionToWorldPos(r.x, r.y) : Vector3(0.0f);
}

int Regions::WorldPosToIndex(const Vector3& rawPos) const {
  RegionFactory* f = regionFactory.Get();
  return f ? f->RawWorldPosToValidIndex(rawPos) : -1;
}

// Off the grid, or without a factory, the index is -1 and At turns it into the invalid cell.
Region& Regions::WorldPosToRegion(const Vector3& rawPos) { return At(WorldPosToIndex(rawPos)); }

Region& Regions::IndexToRegion(int index, FieldSide side) {
  if (index < 0 || index >= _numRegionsX * _numRegionsY) return Region::InvalidRegion();
  if (side == FieldSide::Left) return At(index);
  // Both axes are mirrored. On a 10 by 6 grid index 12 is column 2, row 1; for the Right team it
  // becomes column 7, row 4, index 47.
  int x = index % _numRegionsX, y = index / _numRegionsX;
  Region* r = Item(_numRegionsX - 1 - x, _numRegionsY - 1 - y);
  return r ? *r : Region::InvalidRegion();
}

// The corners are in columns and rows, not world units, and both belong to the area.
bool Regions::GetMovementBoundaries(const Region& start, const Region& end, pw::Vector2& outStart,
                                    pw::Vector2& outEnd) const {
  outStart = pw::Vector2(static_cast<float>(std::min(start.x, end.x)), static_cast<float>(std::min(start.y, end.y)));
  outEnd = pw::Vector2(static_cast<float>(std::max(start.x, end.x)), static_cast<float>(std::max(start.y, end.y)));
  return true;
}

int Regions::GetRegionArea(const Region& start, const Region& end, std::span<Region*> ret) {
  int count = 0;
  for (int x = std::min(start.x, end.x); x <= std::max(start.x, end.x); ++x)
    for (int y = std::min(start.y, end.y); y <= std::max(start.y, end.y); ++y)
      if (Region* r = Item(x, y)) {
        if (static_cast<size_t>(count) >= ret.size()) return count;
        count = Put(ret, count, r);
      }
  return count;
}

// Walks the square of half-width D, the larger distance, clipped to the grid. Away from the edges,
// distance (1, 1) gives 9 cells including r itself, or 8 with ringOnly; (3, 1) without ringOnly
// keeps 7 by 3 = 21 of the 49.
int Regions::GetNeighbouringRegions(const Region& r, std::span<Region*> ret, Vector2Int d, bool ringOnly) {
  const int D = std::max(d.x, d.y);
  int count = 0;
  for (int cx = r.x - D; cx <= r.x + D; ++cx) {
    if (cx < 0 || cx >= _numRegionsX) continue;
    for (int cy = r.y - D; cy <= r.y + D; ++cy) {
      if (cy < 0 || cy >= _numRegionsY) continue;
      int ax = std::abs(cx - r.x), ay = std::abs(cy - r.y);
      if (d.x != d.y && !(ax <= d.x && ay <= d.y)) continue;
      if (ringOnly && ax != D && ay != D) continue;
      if (static_cast<size_t>(count) >= ret.size()) return count;
      count = Put(ret, count, Item(cx, cy));
    }
  }
  return count;
}

int Regions::GetRegionsInDirection(const Region& r, Heading heading, std::span<Region*> ret, Vector2Int d) {
  const int D = std::max(d.x, d.y);
  int count = 0;
  // The offsets come shell by shell from the nearest outward, so a short ret loses the farthest
  // cells first.
  for (const Vector2Int& o : AngleOffsets(heading, D)) {
    if (d.x != d.y && (std::abs(o.x) > d.x || std::abs(o.y) > d.y)) continue;
    if (Region* cell = Item(r.x + o.x, r.y + o.y)) {
      if (static_cast<size_t>(count) >= ret.size()) return count;
      count = Put(ret, count, cell);
    }
  }
  return count;
}

int Regions::Trajectory(const Region& p0, const Region& p1, std::span<Region*> ret) {
  const int stepX = p1.x > p0.x ? 1 : -1, stepY = p1.y > p0.y ? 1 : -1;
  const int nx = std::abs(p1.x - p0.x), ny = std::abs(p1.y - p0.y);
  int ix = 0, iy = 0, x = p0.x, y = p0.y, count = 0;
  while (iy < ny || ix < nx) {
    // Division by zero gives infinity, which never wins.
    double tX = (ix + 0.5) / static_cast<double>(nx), tY = (iy + 0.5) / static_cast<double>(ny);
    if (tX == tY) {
      x += stepX;
      y += stepY;
      ++ix;
      ++iy;
    } else if (tX < tY) {
      x += stepX;
      ++ix;
    } else {
      y += stepY;
      ++iy;
    }
    if (Region* cell = Item(x, y)) {
      if (static_cast<size_t>(count) >= ret.size()) return count;
      count = Put(ret, count, cell);
    }
  }
  return count;
}

// A team on the Right attacks the home goal, the other the away goal. Without a team or factory
// the answer is false.
bool Regions::IsAwayGoal(const TeamBase* t, const Region& r) const {
  RegionFactory* f = regionFactory.Get();
  if (!t || !f) return false;
  const std::vector<int>& goal =
      t->FieldSide() == FieldSide::Right ? f->HomeGoalRegionIndexes() : f->AwayGoalRegionIndexes();
  for (int index : goal) {
    if (index < 0 || static_cast<size_t>(index) >= _regions.size()) continue;
    if (_regions[static_cast<size_t>(index)] == r) return true;
  }
  return false;
}

// Eight sectors of 45 degrees, each open at its lower bound and closed at its upper: 22.5 is still
// Bottom, 90 is Right. The angle must already lie in 0 to 360, since anything outside the listed
// sectors, such as -90, falls to Bottom.
Heading Regions::AngleToHeading(float a) {
  if (a > 22.5f && a <= 67.5f) return Heading::BottomRight;
  if (a > 67.5f && a <= 112.5f) return Heading::Right;
  if (a > 112.5f && a <= 157.5f) return Heading::TopRight;
  if (a > 157.5f && a <= 202.5f) return Heading::Top;
  if (a > 202.5f && a <= 247.5f) return Heading::TopLeft;
  if (a > 247.5f && a <= 292.5f) return Heading::Left;
  if (a > 292.5f && a <= 337.5f) return Heading::BottomLeft;
  return Heading::Bottom;
}

bool Regions::GetOffsetsFromMap(Heading heading, int distance, const std::vector<Vector2Int>*& ret) {
  auto& map = OffsetMap();
  auto it = map.find(MapKey(heading, distance));
  ret = it == map.end() ? nullptr : &it->second;
  return ret != nullptr;
}

// Only the first index entries are in use; the rest are spare slots to fill before the list grows.
// A duplicate returns the count unchanged.
int Regions::AddIfNotPresent(Vector2Int what, int index, std::vector<Vector2Int>& inWhat) {
  for (int i = 0; i < index; ++i)
    if (inWhat[static_cast<size_t>(i)] == what) return index;
  if (static_cast<size_t>(index) < inWhat.size())
    inWhat[static_cast<size_t>(index)] = what;
  else
    inWhat.push_back(what);
  return index + 1;
}

// A heading joins two neighbouring 45 degree wedges into a quarter of the square, without the
// centre. Top at D = 1 gives (0, -1), (1, -1) and (-1, -1): the wedges share one offset per shell,
// which AddIfNotPresent drops. A shell b thus has 2b + 1 offsets, in total D * (D + 2), the size
// reserved here.
const std::vector<Vector2Int>& Regions::AngleOffsets(Heading h, int D) {
  const std::vector<Vector2Int>* cached = nullptr;
  // Cones are stored under D + 1, and lookup and insertion must use the same key.
  if (GetOffsetsFromMap(h, D + 1, cached)) return *cached;
  std::vector<Vector2Int> list(static_cast<size_t>(NumRegionsInFov(D)));
  using H = Heading;
  auto is = [h](H a, H b) { return h == a || h == b; };
  int n = 0;
  for (int b = 1; b <= D; ++b)
    for (int i = 0; i <= b; ++i) {
      if (is(H::TopRight, H::Top)) n = AddIfNotPresent({i, -b}, n, list);
      if (is(H::Right, H::TopRight)) n = AddIfNotPresent({b, -i}, n, list);
      if (is(H::BottomRight, H::Right)) n = AddIfNotPresent({b, i}, n, list);
      if (is(H::Bottom, H::BottomRight)) n = AddIfNotPresent({i, b}, n, list);
      if (is(H::BottomLeft, H::Bottom)) n = AddIfNotPresent({-i, b}, n, list);
      if (is(H::BottomLeft, H::Left)) n = AddIfNotPresent({-b, i}, n, list);
      if (is(H::Left, H::TopLeft)) n = AddIfNotPresent({-b, -i}, n, list);
      if (is(H::TopLeft, H::Top)) n = AddIfNotPresent({-i, -b}, n, list);
    }
  list.resize(static_cast<size_t>(n));
  return OffsetMap().emplace(MapKey(h, D + 1), std::move(list)).first->second;
}

// Octants 0 to 7 go once round the centre. Row 2, column 1 becomes (1, -2) in octant 0, (2, 1) in
// octant 2 and (-2, 1) in octant 5.
Vector2Int Regions::TransformOctant(int row, int col, int octant) {
  switch (octant) {
    case 0: return {col, -row};
    case 1: return {row, -col};
    case 2: return {row, col};
    case 3: return {col, row};
    case 4: return {-col, row};
    case 5: return {-row, col};
    case 6: return {-row, -col};
    case 7: return {-col, -row};
    default: return {0, 0};
  }
}
