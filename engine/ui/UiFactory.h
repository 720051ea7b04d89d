#pragma once
// Builders for common UI objects, the templates screens assemble themselves from. Every
// builder puts the new object under `parent` centred on it; place it with Place() or the
// RectTransform setters afterwards.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

namespace pw::ui {

class Canvas;
class RectTransform;
class Image;
class Text;
class Button;
class Toggle;
class Slider;
class ScrollRect;
class InputField;

// A root canvas with a scaler (reference 1280x720, the given match weight) and a raycaster.
Canvas* CreateCanvas(const std::string& name, int sortingOrder = 0, float matchWidthOrHeight = 0.5f);
// An empty UI object under `parent` (any object with a RectTransform, or a canvas).
RectTransform* CreateUiObject(const std::string& name, GameObject* parent);
// Anchors both at `anchor`, then pivot, size and position.
RectTransform* Place(RectTransform* rt, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size);

Image* CreateImage(const std::string& name, GameObject* parent, SpritePtr sprite, Color color, Vector2 size);
Text* CreateText(const std::string& name, GameObject* parent, const std::string& text, int fontSize, Color color,
                 Vector2 size);
// A rounded button with a centred label (the label is the button's first child).
Button* CreateButton(const std::string& name, GameObject* parent, const std::string& label, Vector2 size,
                     Color color = Color::FromBytes(0, 113, 188));
// A box with a check mark and a label on its right.
Toggle* CreateToggle(const std::string& name, GameObject* parent, const std::string& label, bool on);
// A horizontal bar with a fill and a round handle.
Slider* CreateSlider(const std::string& name, GameObject* parent, Vector2 size);
// A masked viewport with a content column anchored at its top (vertical) or left.
ScrollRect* CreateScrollView(const std::string& name, GameObject* parent, Vector2 size, bool vertical = true);
// Gives a scroll view (of any subclass, on an object with a background image) its viewport and
// content as CreateScrollView does.
ScrollRect* FinishScrollView(ScrollRect* scrollRect, Vector2 size, bool vertical = true);
InputField* CreateInputField(const std::string& name, GameObject* parent, const std::string& placeholder, Vector2 size);

}  // namespace pw::ui
