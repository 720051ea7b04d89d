/*
 * Assembles the canvas and the nested objects of a horizontal map view, and links a finished view
 * to its screen. Main views and parallax layers come from the same Build and differ only in
 * whether their surface takes pointer input. View is a set of plain pointers into the created
 * objects and owns none of them.
 */
#include "game/ui/maps/MapLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/maps/MapScreen.h"
#include "game/ui/maps/MapScrollRect.h"

namespace MapLayout {

pw::ui::Canvas* CreateCanvas(const std::string& name, int sortingOrder) {
  pw::ui::Canvas* c = pw::ui::CreateCanvas(name, sortingOrder, 0.5f);
  // Replaces the scaler's reference size with the maps' own, so that positions given in map units
  // keep their meaning.
  if (auto* s = c->GetComponent<pw::ui::CanvasScaler>()) s->referenceResolution = Reference;
  return c;
}

namespace {
View Build(const std::string& name, pw::GameObject* parent, float width, bool interactive) {
  using namespace pw::ui;
  View v;
  RectTransform* root = CreateUiObject(name, parent);
  root->Stretch();
  v.scroll = root->gameObject()->AddComponent<MapScrollRect>();
  v.scroll->horizontal = true;
  v.scroll->vertical = false;
  v.scroll->movementType = ScrollRect::MovementType::Clamped;
  v.scroll->decelerationRate = 0.135f;
  RectTransform* viewport = CreateUiObject("Viewport", root->gameObject());
  viewport->Stretch();
  viewport->gameObject()->AddComponent<RectMask>();
  v.dragSurface = viewport->gameObject()->AddComponent<NonDrawingGraphic>();
  // Off for a parallax layer, so that it does not take the drag meant for the main view.
  v.dragSurface->raycastTarget = interactive;
  RectTransform* content = CreateUiObject("Content", viewport->gameObject());
  // Anchored to the full height at the horizontal centre, so the zero height below means as high
  // as the viewport, while the width is absolute.
  content->SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
  content->SetPivot({0.0f, 0.5f});
  content->SetSizeDelta({width, 0});
  content->SetAnchoredPosition({0, 0});
  v.scroll->content = content;
  v.scroll->viewport = viewport;
  v.content = content;
  return v;
}
}  // namespace

View CreateView(const std::string& name, pw::GameObject* parent, float contentWidth) {
  return Build(name, parent, contentWidth, true);
}

View CreateParallaxLayer(const std::string& name, pw::GameObject* parent, float width) {
  return Build(name, parent, width, false);
}

// A null screen is ignored. The screen and the scroll come to know each other here: the screen
// keeps references to the scroll and its drag surface, and the scroll is given the screen.
void Attach(MapScreen* screen, const View& main) {
  if (!screen) return;
  screen->scrollMain = pw::Ref<MapScrollRect>(main.scroll);
  screen->dragImage = pw::Ref<pw::ui::NonDrawingGraphic>(main.dragSurface);
  if (main.scroll) main.scroll->SetParent(screen);
}

}  // namespace MapLayout
