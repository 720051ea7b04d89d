/*
 * Assembles widgets from game objects, rect transforms and components, with their look and layout
 * set in code. The builders stack: CreateUiObject makes the bare object, CreateImage and
 * CreateText add a graphic to it, and the widget builders combine these, add the control component
 * and point its fields at the finished parts. Callers get the component back and reach the object
 * through it.
 */
#include "engine/ui/UiFactory.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace pw::ui {

Canvas* CreateCanvas(const std::string& name, int sortingOrder, float match) {
  GameObject* go = GameObject::Create(name);
  go->AddComponent<RectTransform>();
  auto* scaler = go->AddComponent<CanvasScaler>();
  scaler->matchWidthOrHeight = match;
  go->AddComponent<GraphicRaycaster>();
  auto* c = go->AddComponent<Canvas>();
  c->sortingOrder = sortingOrder;
  return c;
}

RectTransform* CreateUiObject(const std::string& name, GameObject* parent) {
  GameObject* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
  return go->AddComponent<RectTransform>();
}

RectTransform* Place(RectTransform* rt, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) {
  // With both anchors on one point the size delta is the actual size, and the position is the
  // pivot's offset from that point.
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

Image* CreateImage(const std::string& name, GameObject* parent, SpritePtr sprite, Color color, Vector2 size) {
  RectTransform* rt = CreateUiObject(name, parent);
  rt->SetSizeDelta(size);
  auto* img = rt->gameObject()->AddComponent<Image>();
  img->SetSprite(std::move(sprite));
  // A sprite with a border is drawn sliced, so its corners keep their shape at any size; a missing
  // sprite or an empty border leaves the type alone.
  if (img->sprite() && img->sprite()->border != Vector4(0)) img->SetType(Image::Type::Sliced);
  img->SetColor(color);
  return img;
}

Text* CreateText(const std::string& name, GameObject* parent, const std::string& text, int fontSize, Color color,
                 Vector2 size) {
  RectTransform* rt = CreateUiObject(name, parent);
  rt->SetSizeDelta(size);
  auto* t = rt->gameObject()->AddComponent<Text>();
  t->SetFontSize(fontSize);
  t->SetColor(color);
  t->SetAlignment(TextAnchor::MiddleCenter);
  t->SetText(text);
  // Labels let taps through to the control behind them; a text that should take taps itself must
  // turn this back on.
  t->raycastTarget = false;
  return t;
}

Button* CreateButton(const std::string& name, GameObject* parent, const std::string& label, Vector2 size, Color color) {
  Image* bg = CreateImage(name, parent, Sprites::Get("RoundedRect"), color, size);
  auto* b = bg->gameObject()->AddComponent<Button>();
  Text* t = CreateText("Label", bg->gameObject(), label, int(size.y * 0.45f), Color::White(), size);
  t->rectTransform()->Stretch(8);
  t->SetFontStyle(FontStyle::Bold);
  // The largest fitted size equals the font size set above: a button 60 high gives 27, and longer
  // labels shrink from there towards 10.
  t->SetBestFit(true, 10, int(size.y * 0.45f));
  t->SetWrap(false);
  return b;
}

Toggle* CreateToggle(const std::string& name, GameObject* parent, const std::string& label, bool on) {
  RectTransform* root = CreateUiObject(name, parent);
  root->SetSizeDelta({260, 48});
  // The label and the check mark take no raycasts; the hit area gives the rest of the 260 by 48
  // row a target.
  auto* hit = root->gameObject()->AddComponent<HitArea>();
  (void)hit;
  Image* box = CreateImage("Box", root->gameObject(), Sprites::Get("RoundedRectSmall"), Color::White(), {40, 40});
  Place(box->rectTransform(), {0, 0.5f}, {0, 0.5f}, {4, 0}, {40, 40});
  Image* check = CreateImage("Checkmark", box->gameObject(), Sprites::Get("check"), Color::FromBytes(0, 113, 188), {32, 32});
  check->raycastTarget = false;
  Text* t = CreateText("Label", root->gameObject(), label, 24, Color::White(), {200, 48});
  t->SetAlignment(TextAnchor::MiddleLeft);
  // The box spans 4 to 44 from the left edge, so a label starting at 56 leaves a gap of 12 and
  // ends at 256, inside the 260 of the row.
  Place(t->rectTransform(), {0, 0.5f}, {0, 0.5f}, {56, 0}, {200, 48});
  auto* toggle = root->gameObject()->AddComponent<Toggle>();
  toggle->targetGraphic = box;
  toggle->graphic = check;
  toggle->SetIsOnWithoutNotify(on);
  // A new toggle is already off, so for an off value Set returns early and never reaches
  // ShowGraphic; without this line the check mark could stay visible.
  check->SetEnabled(on);
  return toggle;
}

Slider* CreateSlider(const std::string& name, GameObject* parent, Vector2 size) {
  Image* bg = CreateImage(name, parent, Sprites::Get("RoundedRectSmall"), Color::FromBytes(0, 7, 31), size);
  RectTransform* fillArea = CreateUiObject("Fill Area", bg->gameObject());
  fillArea->Stretch(4);
  Image* fill = CreateImage("Fill", fillArea->gameObject(), Sprites::Get("RoundedRectSmall"), Color::FromBytes(0, 113, 188), {0, 0});
  fill->rectTransform()->SetSizeDelta({0, 0});
  fill->raycastTarget = false;
  RectTransform* handleArea = CreateUiObject("Handle Slide Area", bg->gameObject());
  handleArea->Stretch(0);
  // Insets the area by half the bar's height at each end, 10 for a bar 20 high. It follows
  // Stretch, which sets the whole rectangle.
  handleArea->SetOffsetMin({size.y * 0.5f, 0});
  handleArea->SetOffsetMax({-size.y * 0.5f, 0});
  Image* handle = CreateImage("Handle", handleArea->gameObject(), Sprites::Get("Circle"), Color::White(), {size.y * 1.4f, 0});
  // Once the handle's anchors span the area's height, the height here is an excess over it: a bar
  // 20 high gives a handle 28 wide and 20 + 8 = 28 high, so the circle stays round.
  handle->rectTransform()->SetSizeDelta({size.y * 1.4f, size.y * 0.4f});
  auto* s = bg->gameObject()->AddComponent<Slider>();
  s->fillRect = fill->rectTransform();
  s->handleRect = handle->rectTransform();
  s->targetGraphic = handle;
  return s;
}

ScrollRect* CreateScrollView(const std::string& name, GameObject* parent, Vector2 size, bool vertical) {
  Image* bg = CreateImage(name, parent, Sprites::Get("RoundedRectSmall"), Color(0, 0, 0, 0.35f), size);
  return FinishScrollView(bg->gameObject()->AddComponent<ScrollRect>(), size, vertical);
}

ScrollRect* FinishScrollView(ScrollRect* sr, Vector2 size, bool vertical) {
  RectTransform* viewport = CreateUiObject("Viewport", sr->gameObject());
  viewport->Stretch(4);
  viewport->gameObject()->AddComponent<RectMask>();
  viewport->gameObject()->AddComponent<HitArea>();
  RectTransform* content = CreateUiObject("Content", viewport->gameObject());
  if (vertical) {
    // Anchored across the viewport's top edge with the pivot there too, so a zero width delta
    // follows the viewport's width and a growing height extends downwards. The horizontal case
    // mirrors this from the left edge.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, size.y});
  } else {
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({size.x, 0});
  }
  content->SetAnchoredPosition({0, 0});
  sr->content = content;
  sr->viewport = viewport;
  sr->horizontal = !vertical;
  sr->vertical = vertical;
  return sr;
}

InputField* CreateInputField(const std::string& name, GameObject* parent, const std::string& placeholder, Vector2 size) {
  Image* bg = CreateImage(name, parent, Sprites::Get("RoundedRectSmall"), Color::FromBytes(0, 7, 31), size);
  Text* ph = CreateText("Placeholder", bg->gameObject(), placeholder, int(size.y * 0.45f), Color(1, 1, 1, 0.4f), size);
  // Placeholder and text get the same rectangle, font size and alignment, so typed text appears
  // exactly where the hint stood.
  ph->rectTransform()->Stretch(10);
  ph->SetAlignment(TextAnchor::MiddleLeft);
  ph->SetFontStyle(FontStyle::Italic);
  Text* t = CreateText("Text", bg->gameObject(), "", int(size.y * 0.45f), Color::White(), size);
  t->rectTransform()->Stretch(10);
  t->SetAlignment(TextAnchor::MiddleLeft);
  t->SetWrap(false);
  auto* f = bg->gameObject()->AddComponent<InputField>();
  f->textComponent = t;
  f->placeholder = ph;
  return f;
}

}  // namespace pw::ui
