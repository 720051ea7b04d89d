/*
 * Builds a panel with a title, a notice and a back button, either inside an object the caller
 * gives or as a window on its own canvas. BuildPanel leaves the three texts empty and hands them
 * back, so whoever calls it supplies the wording. Build does so with localization keys and routes
 * the back button to the window's BackClicked.
 */
#include "game/ui/shell/PlaceholderWindow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/shell/MainMenu.h"
#include "game/ui/shell/MenuDialogs.h"

PlaceholderWindow::Panel PlaceholderWindow::BuildPanel(pw::GameObject* root, std::function<void()> back) {
  using namespace pw::ui;
  RectTransform* panel = Place(CreateUiObject("Panel", root), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -30}, {760, 380});
  Image* bg = panel->gameObject()->AddComponent<Image>();
  bg->SetSprite(Sprites::Get("RoundedRect"));
  bg->SetColor(pw::Color(0.05f, 0.09f, 0.22f, 0.92f));
  bg->SetType(Image::Type::Sliced);
  Panel p;
  p.title = CreateText("Title", panel->gameObject(), "", 52, pw::Color(1, 1, 1, 1), {700, 80});
  Place(p.title->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -40}, {700, 80});
  p.title->SetWrap(false);
  p.title->SetBestFit(true, 24, 52);  // "Tägliche Herausforderungen" runs long
  p.notice = CreateText("Notice", panel->gameObject(), "", 28, pw::Color(0.75f, 0.85f, 1, 1), {700, 60});
  Place(p.notice->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {700, 60});
  Button* b = CreateButton("Back", panel->gameObject(), "", {260, 70});
  Place(b->gameObject()->GetComponent<RectTransform>(), {0.5f, 0}, {0.5f, 0}, {0, 40}, {260, 70});
  MenuDialogs::Bind(b, std::move(back));
  // The label is looked up among the button's children, so that the caller can give it a text as
  // it does the title and notice.
  p.back = b->gameObject()->GetComponentInChildren<Text>();
  return p;
}

PlaceholderWindow* PlaceholderWindow::Build(const std::string& name, const std::string& titleKey, int sortingOrder) {
  using namespace pw::ui;
  Canvas* canvas = CreateCanvas(name, sortingOrder);
  auto* w = canvas->gameObject()->AddComponent<PlaceholderWindow>();
  w->mainCanvas = pw::Ref<Canvas>(canvas);
  w->titleKey = titleKey;
  // The callback outlives this function, so it keeps a Ref and tests it on each press instead of
  // holding the raw pointer.
  pw::Ref<PlaceholderWindow> self(w);
  Panel p = BuildPanel(canvas->gameObject(), [self] {
    if (self) self->BackClicked();
  });
  w->titleText = pw::Ref<Text>(p.title);
  MenuDialogs::Localize(p.title, titleKey);
  MenuDialogs::Localize(p.notice, "menu_not_built");
  MenuDialogs::Localize(p.back, "button_back");
  // Disabled last, once the panel is complete: the window stays unseen until its canvas is
  // enabled.
  canvas->SetEnabled(false);
  return w;
}
