#pragma once
// Developer overlay of one footballer's region grid: a screen panel scaled from the pitch box,
// one tile per cell with its weight and level (no weight, weighted, one of his best cells, the
// cell he heads for), refreshed whenever his brain finishes a turn. An outline on the pitch marks
// the same best and next cells on the ground.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace pw {
class BoxCollider;
class GameObject;
class LineRenderer;
}  // namespace pw
class Region;
class RegionFactory;
class RegionUI;
class SoccerPlayer;

class RegionsUI : public pw::Component {
 public:
  // Screen pixels per metre of pitch.
  static constexpr float PixelsPerMetre = 9.0f;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // Sizes the panel and makes the missing tiles.
  void Setup();
  // Shows p (nobody when he has no grid).
  void SelectPlayer(SoccerPlayer* p);
  SoccerPlayer* Shown() const { return _shown.Get(); }
  void UpdateRegions();
  void UpdateRegionInfo(const Region& r);
  RegionUI* Tile(int index) const;
  void OnRegionMouseOver(int) {}
  void OnRegionMouseOut(int) {}

  // Scene data.
  pw::Ref<pw::BoxCollider> fieldCollider;
  std::function<RegionUI*(pw::GameObject* parent)> regionTemplate;
  pw::Ref<SoccerPlayer> selectedPlayer;
  pw::Ref<RegionFactory> regionFactory;
  // Ground outlines (optional): one per best cell, so cells apart are not joined by a line, and
  // one of his next cell.
  std::vector<pw::Ref<pw::LineRenderer>> bestOutlines;
  pw::Ref<pw::LineRenderer> nextOutline;

 private:
  void OnRegionsChanged(SoccerPlayer* p);
  void UpdateOutlines();

  std::vector<RegionUI*> _container;
  pw::Ref<SoccerPlayer> _shown;
  pw::Subscription _changed;
};

// The overlay under a screen canvas, with its tile template and ground outlines, for the grid.
RegionsUI* CreateRegionsOverlay(RegionFactory* factory);
