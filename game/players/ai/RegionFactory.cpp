/*
 * Maps the pitch box to grid cells and back, and builds both the cells and the standard match
 * grid. Cell sizes are computed from the box and the column and row counts on each call, so they
 * follow changes to either. Conversions first shift a world position to the field's low corner,
 * then divide by the cell size.
 */
#include "game/players/ai/RegionFactory.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/content/FormationSO.h"
#include "game/match/MatchContracts.h"

using pw::Vector3;

void RegionFactory::Start() {
  if (IMatchController* g = IMatchController::Current()) g->SetupHrisko(this);
}

float RegionFactory::FieldWidth() const {
  pw::BoxCollider* c = fieldCollider.Get();
  return c ? c->size().x : 0.0f;
}

float RegionFactory::FieldHeight() const {
  pw::BoxCollider* c = fieldCollider.Get();
  return c ? c->size().z : 0.0f;
}

// Below one column the width falls back to 1, which avoids dividing by zero.
float RegionFactory::RegionWidth() const { return numRegionsX < 1 ? 1.0f : FieldWidth() / static_cast<float>(numRegionsX); }
float RegionFactory::RegionHeight() const {
  return numRegionsY < 1 ? 1.0f : FieldHeight() / static_cast<float>(numRegionsY);
}

Vector3 RegionFactory::FieldStart() const {
  pw::BoxCollider* c = fieldCollider.Get();
  if (!c) return Vector3(0.0f);
  return c->transform().position() - Vector3(FieldWidth() * 0.5f, 0.0f, FieldHeight() * 0.5f);
}

int RegionFactory::WorldPosToIndex(const Vector3& pos) const {
  return static_cast<int>(pos.x / RegionWidth()) + numRegionsX * static_cast<int>(pos.z / RegionHeight());
}

int RegionFactory::RawWorldPosToValidIndex(const Vector3& rawPos) const {
  // Without a box the field and its cells have size 0, so the divisions below would be
  // meaningless.
  if (!fieldCollider) return -1;
  Vector3 n = RawWorldPosToNormalized(rawPos);
  // Compared as floats first: NaN fails every test, and a far value never reaches the conversion.
  if (!(n.x >= 0.0f) || !(n.z >= 0.0f)) return -1;
  // Negative values had to be rejected first, as the casts truncate toward zero: 1 m outside the
  // low-x edge is about -0.43 cells and would become column 0.
  float cx = n.x / RegionWidth(), cy = n.z / RegionHeight();
  if (!(cx < static_cast<float>(numRegionsX)) || !(cy < static_cast<float>(numRegionsY))) return -1;
  int x = static_cast<int>(cx), y = static_cast<int>(cy);
  if (x >= numRegionsX || y >= numRegionsY) return -1;
  return x + numRegionsX * y;
}

// Gives the cell's centre, hence the added half cell. On the 100 x 64 grid with its box at the
// origin, cell (0, 12) lies at x = -50 + 1.16 and z = -32 + 30.72 + 1.28 = 0.
Vector3 RegionFactory::RegionToWorldPos(int x, int y) const {
  float w = RegionWidth(), h = RegionHeight();
  return FieldStart() + Vector3(w * static_cast<float>(x) + w * 0.5f, 0.0f, h * static_cast<float>(y) + h * 0.5f);
}

std::vector<Region> RegionFactory::CreateRegions() const {
  std::vector<Region> cells;
  if (numRegionsX < 1 || numRegionsY < 1) return cells;
  cells.resize(static_cast<size_t>(numRegionsX) * static_cast<size_t>(numRegionsY));
  for (int x = 0; x < numRegionsX; ++x)
    for (int y = 0; y < numRegionsY; ++y) {
      // Each cell is stored at its own index, so the loop order does not matter.
      int index = x + numRegionsX * y;
      cells[static_cast<size_t>(index)] = Region(x, y, index);
    }
  return cells;
}

RegionFactory* CreatePitchRegionFactory(pw::Transform* parent) {
  auto* go = pw::GameObject::Create("RegionFactory", parent);
  // Kept inactive until the box, counts and goal cells are set, since Start hands the grid to the
  // match.
  go->SetActive(false);
  auto* box = go->AddComponent<pw::BoxCollider>();
  box->SetSize(Vector3(100.0f, 1.0f, 64.0f));
  box->SetEnabled(false);  // geometry only: the grid never touches the physics world
  auto* f = go->AddComponent<RegionFactory>();
  f->fieldCollider = box;
  f->numRegionsX = FormationSO::GridColumns;
  f->numRegionsY = FormationSO::GridRows;
  // With 43 columns these are rows 11 to 13 of column 0 (43 * 11 = 473); the away cells are the
  // same rows of column 42 (473 + 42 = 515).
  f->homeGoalRegionIndexes = {473, 516, 559};
  f->awayGoalRegionIndexes = {515, 558, 601};
  f->homeGoalRefPoint = 516;
  f->awayGoalRefPoint = 558;
  go->SetActive(true);
  return f;
}
