/*
 * Keeps a marker over the footballer it is anchored to and turns it into an edge arrow when he
 * leaves the allowed area. Awake collects the components, Start computes the bounds, and
 * LateUpdate projects the anchor through the main camera to canvas units and hands the point to
 * Place. Bounds and points count from the canvas's bottom-left corner, while the marker's own
 * position counts from its centre, hence _uiOffset.
 */
#include "game/players/PlayerSelector.h"

#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiFactory.h"

using pw::Vector2;

void PlayerSelector::Awake() {
  _t = GetComponent<pw::ui::RectTransform>();
  _i = GetComponent<pw::ui::Image>();
  _canvas = GetComponentInParent<pw::ui::Canvas>();
}

void PlayerSelector::Start() {
  if (!canvasRect && _canvas) canvasRect = _canvas->rectTransform();
  ComputeBounds();
}

// A 1000 by 600 canvas, a 36 by 30 marker and no panel give x from 28 to 972 and y from 25 to 575.
void PlayerSelector::ComputeBounds() {
  pw::ui::RectTransform* c = canvasRect.Get();
  pw::ui::RectTransform* t = _t.Get();
  if (!c || !t) return;
  const Vector2 size = c->size(), half = t->size() * 0.5f;
  _boundsFor = size;
  const float panel = hornyPanelRect ? hornyPanelRect->size().y : 0.0f;
  _uiOffset = size * 0.5f;
  _boundsX = {half.x + 10.0f, size.x - half.x - 10.0f};
  _boundsY = {half.y + 10.0f, size.y - half.y - panel - 10.0f};
}

// Showing the canvas comes with a new anchor, but clearing the anchor hides just the image and
// leaves the canvas enabled.
void PlayerSelector::SetAnchor(pw::Transform* a) {
  if (a) Show(true);
  _anchor = a ? a->gameObject() : nullptr;
  _hasAnchor = a != nullptr;
  if (_i) _i->SetEnabled(a != nullptr);
}

void PlayerSelector::Show(bool s) {
  if (_canvas) _canvas->SetEnabled(s);
}

void PlayerSelector::Place(Vector2 p) {
  pw::ui::RectTransform* t = _t.Get();
  if (!t) return;
  Vector2 clamped(pw::Mathf::Clamp(p.x, _boundsX.Min, _boundsX.Max), pw::Mathf::Clamp(p.y, _boundsY.Min, _boundsY.Max));
  t->SetAnchoredPosition(clamped - _uiOffset);
  // The unclamped point picks the arrow, and the sides win over the top: past the right edge the
  // down-pointing triangle turns 90 degrees to point right. Below the bottom edge it already
  // points the right way.
  float rot = p.x > _boundsX.Max ? 90.0f : p.x < _boundsX.Min ? -90.0f : p.y > _boundsY.Max ? 180.0f : 0.0f;
  t->transform().SetLocalRotation(pw::Quat::Euler(0.0f, 0.0f, rot));
}

void PlayerSelector::LateUpdate() {
  pw::GameObject* a = _anchor.Get();
  pw::Camera* c = pw::Camera::main();
  if (!_hasAnchor || !a || !c || !canvasRect) return;
  pw::Vector3 v = c->WorldToViewportPoint(a->transform().position());
  const Vector2 size = canvasRect->size();
  if (size != _boundsFor) ComputeBounds();  // the canvas is laid out after the first frames
  // Behind the camera the viewport point mirrors; push it past the bottom edge instead.
  if (v.z < 0.0f) v = pw::Vector3(1.0f - v.x, -1.0f, v.z);
  Place({v.x * size.x, v.y * size.y});
}

PlayerSelector* CreatePlayerSelector() {
  // Under every window, bubble and banner of the match and practice: a dialog hides the marker.
  pw::ui::Canvas* canvas = pw::ui::CreateCanvas("PlayerSelector", PlayerSelector::SortingOrder);
  constexpr int W = 48, H = 40;
  std::vector<uint8_t> px(W * H * 4, 0);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      // A triangle pointing down (rows from the top): full width at the top, a point at the bottom.
      float half = (1.0f - static_cast<float>(y) / (H - 1)) * (W * 0.5f);
      // Measured from the pixel's centre, so at least 0.5: the last row, where half is 0, stays
      // transparent.
      float dx = std::fabs(x + 0.5f - W * 0.5f);
      if (dx > half) continue;
      bool rim = dx > half - 3.0f || y < 3;
      uint8_t* p = &px[static_cast<size_t>((y * W + x) * 4)];
      p[0] = rim ? 20 : 255;
      p[1] = rim ? 20 : 214;
      p[2] = rim ? 20 : 40;
      p[3] = 255;
    }
  auto sprite = pw::ui::Sprites::FromPixels("selector_triangle", W, H, px);
  pw::ui::Image* img = pw::ui::CreateImage("Selector", canvas->gameObject(), sprite, pw::Color::White(), {36, 30});
  pw::ui::Place(img->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {36, 30});
  img->raycastTarget = false;
  img->SetEnabled(false);
  return img->gameObject()->AddComponent<PlayerSelector>();
}
