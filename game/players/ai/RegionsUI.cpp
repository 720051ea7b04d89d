/*
 * Draws one footballer's region grid twice, as tiles on a screen panel and as line outlines on the
 * pitch. CreateRegionsOverlay builds the panel, hands it its references and runs Setup, which
 * makes the tiles that later updates look up by index. SelectPlayer decides whose grid is shown
 * and keeps him in _shown. From then on each RegionsChanged event for that footballer leads to
 * UpdateRegions, which repaints the tiles cell by cell and then rebuilds the outlines.
 */
#include "game/players/ai/RegionsUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/players/SoccerPlayer.h"
#include "game/players/ai/AIController.h"
#include "game/players/ai/RegionFactory.h"
#include "game/players/ai/RegionUI.h"
#include "game/players/ai/Regions.h"

namespace ui = pw::ui;
using pw::Vector2;
using pw::Vector3;

// May be run again: tiles already made are kept and only placed anew, while a slot left null by a
// template that returned nothing gets another try.
void RegionsUI::Setup() {
  RegionFactory* f = regionFactory.Get();
  pw::BoxCollider* box = fieldCollider.Get();
  auto* rt = GetComponent<ui::RectTransform>();
  if (!f || !box || !rt || !regionTemplate) return;
  const float k = PixelsPerMetre;
  // The ground plane is x and z, so the depth of the box becomes the panel height: a 100 by 64 m
  // box gives 900 by 576 pixels.
  rt->SetSizeDelta(Vector2(box->size().x * k, box->size().z * k));
  const int nx = f->NumRegionsX(), ny = f->NumRegionsY();
  if (_container.empty()) _container.assign(static_cast<size_t>(nx * ny), nullptr);
  const float w = f->RegionWidth() * k, h = f->RegionHeight() * k;
  for (int x = 0; x < nx; ++x)
    for (int y = 0; y < ny; ++y) {
      // Cells are numbered row by row with x running fastest: with nx = 10, cell (3, 2) is 23.
      // UpdateRegionInfo finds tiles by the region's own Index, so both numberings must agree.
      const size_t i = static_cast<size_t>(x + y * nx);
      if (i >= _container.size()) continue;
      if (!_container[i]) {
        RegionUI* tile = regionTemplate(gameObject());
        if (!tile) continue;
        tile->gameObject()->SetName("Region " + std::to_string(x) + "," + std::to_string(y));
        tile->Index = static_cast<int>(i);
        tile->Parent = this;
        _container[i] = tile;
      }
      // Column and row times the cell size: a cell 5 m wide is 45 pixels, so column 3 starts at
      // 135.
      ui::Place(_container[i]->Transform(), {0.0f, 0.0f}, {0.0f, 0.0f}, {w * static_cast<float>(x), h * static_cast<float>(y)},
                {w, h});
    }
}

void RegionsUI::Start() {
  if (SoccerPlayer* p = selectedPlayer.Get()) SelectPlayer(p);
}

void RegionsUI::OnEnable() {
  // The lambda captures this, so the subscription must end before the component does; OnDisable
  // resets it.
  _changed = SoccerPlayer::RegionsChanged().Subscribe([this](SoccerPlayer* p) { OnRegionsChanged(p); });
}

void RegionsUI::OnDisable() { _changed.Reset(); }

RegionUI* RegionsUI::Tile(int index) const {
  return index >= 0 && static_cast<size_t>(index) < _container.size() ? _container[static_cast<size_t>(index)] : nullptr;
}

void RegionsUI::SelectPlayer(SoccerPlayer* p) {
  // Deselecting comes before the checks, so a call that shows nobody still releases the old
  // footballer, and passing the same one again ends with him selected. TeamAI reads this flag
  // before it raises WeightsReady.
  if (SoccerPlayer* old = _shown.Get()) old->SetIsSelected(false);
  _shown = nullptr;
  if (!p || !p->Regions() || p->Regions()->Count() == 0) {
    // _shown is null by now, so the outlines receive empty point lists and the old marks leave the
    // pitch.
    UpdateOutlines();
    return;
  }
  _shown = p;
  p->SetIsSelected(true);
  UpdateRegions();
}

void RegionsUI::OnRegionsChanged(SoccerPlayer* p) {
  // The event is shared by all footballers, so those not on show are filtered out here.
  if (p && p == _shown.Get()) UpdateRegions();
}

void RegionsUI::UpdateRegions() {
  SoccerPlayer* p = _shown.Get();
  if (!p || !p->Regions()) return;
  Regions& grid = *p->Regions();
  for (int x = 0; x < grid.NumRegionsX(); ++x)
    for (int y = 0; y < grid.NumRegionsY(); ++y)
      if (const Region* r = grid.Item(x, y)) UpdateRegionInfo(*r);
  UpdateOutlines();
}

void RegionsUI::UpdateRegionInfo(const Region& r) {
  if (!r.IsValid()) return;
  RegionUI* tile = Tile(r.Index);
  SoccerPlayer* p = _shown.Get();
  if (!tile) return;
  tile->SetWeight(r.Weight);
  // The weight gives the base level, and the brain's choices override it. A cell of weight 4 is
  // Medium, becomes High when it is among the best regions, and VeryHigh when it is the next
  // region, which wins over both.
  RegionLevel level = r.Weight < 1 ? RegionLevel::Low : RegionLevel::Medium;
  if (AIController* brain = p ? p->AI() : nullptr) {
    Region* next = p->NextRegion();
    if (next && next->IsValid() && *next == r) {
      level = RegionLevel::VeryHigh;
    } else {
      for (Region* b : brain->BestRegions())
        if (b && *b == r) level = RegionLevel::High;
    }
  }
  tile->SetLevel(level);
}

namespace {
// The four corners of a cell on the ground, a little above the grass, closed by the loop.
void AddCell(std::vector<Vector3>& pts, const RegionFactory& f, const Region& r) {
  // The position is used as the cell's centre, so the sides lie half a cell away: a 5 by 4 m cell
  // at (10, 6) spans x 7.5 to 12.5 and z 4 to 8.
  const Vector3 c = f.RegionToWorldPos(r.x, r.y);
  const float hw = f.RegionWidth() * 0.5f, hh = f.RegionHeight() * 0.5f, y = 0.05f;
  pts.push_back({c.x - hw, y, c.z - hh});
  pts.push_back({c.x + hw, y, c.z - hh});
  pts.push_back({c.x + hw, y, c.z + hh});
  pts.push_back({c.x - hw, y, c.z + hh});
  pts.push_back({c.x - hw, y, c.z - hh});
}
}  // namespace

void RegionsUI::UpdateOutlines() {
  RegionFactory* f = regionFactory.Get();
  SoccerPlayer* p = _shown.Get();
  AIController* brain = p ? p->AI() : nullptr;
  for (size_t i = 0; i < bestOutlines.size(); ++i) {
    pw::LineRenderer* outline = bestOutlines[i].Get();
    if (!outline) continue;
    std::vector<Vector3> pts;
    // Outline i belongs to best region i. When there is no such region the list stays empty, and
    // setting it wipes what the outline showed before.
    Region* b = f && brain && i < brain->BestRegions().size() ? brain->BestRegions()[i] : nullptr;
    if (b && b->IsValid()) AddCell(pts, *f, *b);
    outline->SetPositions(std::move(pts));
  }
  if (pw::LineRenderer* next = nextOutline.Get()) {
    std::vector<Vector3> pts;
    Region* n = p ? p->NextRegion() : nullptr;
    if (f && n && n->IsValid()) AddCell(pts, *f, *n);
    next->SetPositions(std::move(pts));
  }
}

RegionsUI* CreateRegionsOverlay(RegionFactory* factory) {
  ui::Canvas* canvas = ui::CreateCanvas("RegionsOverlay", 50);
  auto* panel = ui::CreateUiObject("Regions", canvas->gameObject());
  // The panel stays inactive until the component has its references and outlines; Setup runs last
  // because it returns early without the factory, the box or the template.
  panel->gameObject()->SetActive(false);
  auto* overlay = panel->gameObject()->AddComponent<RegionsUI>();
  overlay->regionFactory = factory;
  overlay->fieldCollider = factory ? factory->fieldCollider : pw::Ref<pw::BoxCollider>();
  overlay->regionTemplate = [](pw::GameObject* parent) {
    auto* bg = ui::CreateImage("Tile", parent, nullptr, pw::Color(0.5f, 0.5f, 0.5f, 0.45f), {10.0f, 10.0f});
    auto* go = bg->gameObject();
    go->SetActive(false);
    auto* text = ui::CreateText("Weight", go, "0", 9, pw::Color::White(), {24.0f, 12.0f});
    text->SetAlignment(ui::TextAnchor::MiddleCenter);
    ui::Place(text->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {24.0f, 12.0f});
    auto* tile = go->AddComponent<RegionUI>();
    tile->bg = bg;
    tile->weight = text;
    go->SetActive(true);
    return tile;
  };
  // A starting size only: when Setup gets past its checks, it replaces it with one computed from
  // the field box.
  ui::Place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -30.0f}, {900.0f, 576.0f});
  auto outline = [&](const char* name, pw::Color colour) {
    auto* lr = pw::GameObject::Create(name, &panel->gameObject()->transform())->AddComponent<pw::LineRenderer>();
    lr->startColor = lr->endColor = colour;
    lr->startWidth = lr->endWidth = 0.15f;
    return pw::Ref<pw::LineRenderer>(lr);
  };
  // Three outlines mean that at most the first three best regions are marked on the ground.
  for (int i = 0; i < 3; ++i) overlay->bestOutlines.push_back(outline("BestCell", pw::Color(0.2f, 0.4f, 1.0f)));
  overlay->nextOutline = outline("NextCell", pw::Color(0.1f, 1.0f, 0.2f));
  panel->gameObject()->SetActive(true);
  overlay->Setup();
  return overlay;
}
