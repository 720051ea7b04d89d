/*
 * Keeps a click until LateUpdate, so a drag of button 0 in the same frame cancels it whichever
 * event arrives first; both flags then start the next frame cleared.
 */
#include "game/ui/maps/MapScrollRect.h"

#include "game/ui/maps/MapScreen.h"

void MapScrollRect::SetParent(MapScreen* p) { parent = pw::Ref<MapScreen>(p); }

void MapScrollRect::OnDrag(pw::ui::PointerEventData& e) {
  ScrollRect::OnDrag(e);
  if (e.button == 0 && isActiveAndEnabled()) wasDragging = true;
}

void MapScrollRect::OnPointerClick(pw::ui::PointerEventData&) { isClick = true; }

void MapScrollRect::LateUpdate() {
  ScrollRect::LateUpdate();
  if (isClick && !wasDragging)
    if (MapScreen* p = parent.Get()) p->ScrollViewClicked();
  isClick = false;
  wasDragging = false;
}
