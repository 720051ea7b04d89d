#pragma once
// A map's scroll view: the engine's scroll view that also reports a tap on the map background
// to its screen, after the frame's work, unless the press turned into a drag.
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"

class MapScreen;

class MapScrollRect : public pw::ui::ScrollRect, public pw::ui::IPointerClickHandler {
 public:
  void SetParent(MapScreen* p);
  void OnDrag(pw::ui::PointerEventData& e) override;
  void OnPointerClick(pw::ui::PointerEventData& e) override;
  void LateUpdate() override;

  pw::Ref<MapScreen> parent;
  bool wasDragging = false;
  bool isClick = false;
};

// The two cup maps' names for it.
using VuDScrollRect = MapScrollRect;
using CopaScrollRect = MapScrollRect;
