#pragma once
// Builders for common UI objects, the templates screens assemble themselves from.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace pw::ui {

class Canvas;
class RectTransform;

// A root canvas with a scaler (reference 1280x720, the given match weight) and a raycaster.
Canvas* CreateCanvas(const std::string& name, int sortingOrder = 0, float matchWidthOrHeight = 0.5f);
// An empty UI object under `parent` (any object with a RectTransform, or a canvas).
RectTransform* CreateUiObject(const std::string& name, GameObject* parent);
// Shorthands for placing: anchors both at `anchor`, pivot, position and size.
RectTransform* Place(RectTransform* rt, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size);

}  // namespace pw::ui
