#include "game/ui/shell/TopLeftMenu.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/base/PromptWindow.h"
#include "game/core/Core.h"
#include "game/ui/base/XpBar.h"
#include "game/ui/screens/AchievementPopup.h"
#include "game/ui/shell/MainMenu.h"
#include "game/ui/shell/MenuArt.h"

namespace {
void SetActive(const pw::Ref<pw::GameObject>& go, bool active) {
  if (pw::GameObject* g = go.Get()) g->SetActive(active);
}
}  // namespace

void TopLeftMenu::HomeButton() {
  if (MainMenu* m = mainMenu ? mainMenu.Get() : MainMenu::Instance()) m->ResetWindows(true);
}

void TopLeftMenu::HomeButtonActive(bool active) { SetActive(homeButton, active); }
void TopLeftMenu::SettingsButtonActive(bool active) { SetActive(settingsButton, active); }
void TopLeftMenu::ExclamationPoint(bool active) { SetActive(pointIndicator, active); }

void TopLeftMenu::ButtonsActive(bool home, bool /*settings*/, bool back) {
  if (home) SetActive(homeButton, true);
  if (back) SetActive(backButton, true);
  SetActive(settingsButton, false);
}

void TopLeftMenu::HeaderActive(bool active, bool xp, const std::string& text) {
  if (active) {
    if (pw::ui::Canvas* h = header.Get()) h->SetEnabled(true);
    if (pw::ui::Text* t = headerText.Get()) t->SetText(text);
    XpBarActive(xp);
  }
  showHeader = active;
  headerAnim = true;
}

void TopLeftMenu::XpBarActive(bool active) {
  if (pw::ui::Canvas* c = xpBar.Get()) c->SetEnabled(active);
  // The bar shows the user's experience as it stands whenever it comes up.
  if (XpBar* x = xpBarWidget.Get(); x && active) x->Setup(0);
  if (pw::ui::Text* t = headerText.Get()) {
    t->rectTransform()->SetAnchoredPosition({active ? -360.0f : 0.0f, 0.0f});
    // Beside the XP bar the header narrows to stay clear of the home button on its left.
    t->rectTransform()->SetSizeDelta({active ? 240.0f : 560.0f, 70.0f});
  }
}

float TopLeftMenu::GetCurvedValue(float t) {
  if (t >= 1.0f) return 1.0f;
  return std::sin(t * std::numbers::pi_v<float> / 2.0f);
}

std::string TopLeftMenu::HeaderText() const { return headerText ? headerText->text() : std::string(); }

void TopLeftMenu::Update() {
  // A banner queued in a match, a practice or an overlay may come with its own edge: in the menu it
  // always takes the bottom and keeps clear of the bar, sliding or not.
  KeepBannerClear();
  if (!headerAnim) return;
  const float dt = pw::Time::unscaledDeltaTime();
  if (showHeader) {
    timer += dt * SlideSpeed;
    if (timer > 1.0f) {
      timer = 1.0f;
      headerAnim = false;
    }
  } else {
    timer -= dt * SlideSpeed;
    if (timer < 0.0f) {
      timer = 0.0f;
      headerAnim = false;
      if (pw::ui::Canvas* h = header.Get()) h->SetEnabled(false);
      SetActive(homeButton, false);
      SetActive(settingsButton, false);
      SetActive(backButton, false);
      XpBarActive(false);
    }
  }
  PlaceBar();
}

void TopLeftMenu::PlaceBar() {
  const float y = std::lerp(0.0f, HiddenOffset, GetCurvedValue(timer));
  if (pw::ui::RectTransform* rt = mainTr.Get()) rt->SetAnchoredPosition({0.0f, y});
  KeepBannerClear();
}

void TopLeftMenu::KeepBannerClear() {
  // Achievement banners never cover the bar or a section's own header below it: in the menu they
  // come up from the bottom edge, and the bar's band stays theirs while a section shows its header.
  if (AchievementPopup* popup = AchievementPopup::Instance()) {
    popup->SetFromBottom(true);
    popup->KeepClear(showHeader ? mainTr.Get() : nullptr);
  }
}

TopLeftMenu* TopLeftMenu::Build(int sortingOrder) {
  using namespace pw::ui;
  Canvas* canvas = CreateCanvas("TopLeftMenu", sortingOrder);
  pw::GameObject* root = canvas->gameObject();
  auto* bar = root->AddComponent<TopLeftMenu>();
  bar->mainCanvas = pw::Ref<Canvas>(canvas);
  // The bar rests just above the top edge (its bottom on the edge) and slides 100 units down.
  RectTransform* tr = CreateUiObject("Bar", root);
  tr->SetAnchors({0, 1}, {1, 1});
  tr->SetPivot({0.5f, 0});
  tr->SetSizeDelta({0, 100});
  tr->SetAnchoredPosition({0, 0});
  bar->mainTr = pw::Ref<RectTransform>(tr);
  Image* strip = CreateImage("Strip", tr->gameObject(), Sprites::Get("GradientVertical"), pw::Color::FromBytes(0, 0, 28, 235), {0, 0});
  strip->rectTransform()->SetAnchors({0, 0}, {1, 1});
  strip->rectTransform()->SetSizeDelta({0, 0});
  Image* edge = CreateImage("Edge", tr->gameObject(), Sprites::White(), pw::Color(Core::CareerColor.r, Core::CareerColor.g, Core::CareerColor.b, 0.55f), {0, 3});
  edge->rectTransform()->SetAnchors({0, 0}, {1, 0});
  edge->rectTransform()->SetPivot({0.5f, 0});
  edge->rectTransform()->SetSizeDelta({0, 3});
  edge->raycastTarget = false;

  pw::Ref<TopLeftMenu> self(bar);
  // The buttons stay at the top edge (the help section shows the home button alone, with no
  // header); only the strip and the header slide.
  auto iconButton = [&](const char* name, const char* icon, float x, float anchorX, std::function<void()> click) {
    RectTransform* rt = Place(CreateUiObject(name, root), {anchorX, 1}, {0.5f, 0.5f}, {x, -50}, {76, 76});
    auto* bg = rt->gameObject()->AddComponent<Image>();
    bg->SetSprite(Sprites::Get("Circle"));
    bg->SetColor(pw::Color::FromBytes(20, 40, 96));
    Image* ic = CreateImage("Icon", rt->gameObject(), MenuArt::Icon(icon), pw::Color::White(), {44, 44});
    ic->raycastTarget = false;
    auto* b = rt->gameObject()->AddComponent<Button>();
    rt->gameObject()->AddComponent<ButtonBinding>(b->onClick.Subscribe(std::move(click)));
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
  };
  bar->backButton = iconButton("Back", "arrow_back", 60, 0, [self] {
    if (self && self->mainMenu) self->mainMenu->BackClicked(true);
    else if (MainMenu* m = MainMenu::Instance()) m->BackClicked(true);
  });
  pw::GameObject* home = iconButton("Home", "home", 150, 0, [self] {
    if (self) self->HomeButton();
  });
  bar->homeButton = home;
  bar->settingsButton = iconButton("Settings", "gear", -60, 1, [] {
    if (MainMenu* m = MainMenu::Instance()) m->SettingsClicked();
  });
  Image* point = CreateImage("ExclamationPoint", home, Sprites::Get("Circle"), pw::Color::FromBytes(255, 70, 60), {30, 30});
  Place(point->rectTransform(), {1, 1}, {0.5f, 0.5f}, {-6, -6}, {30, 30});
  point->raycastTarget = false;
  Text* bang = CreateText("Mark", point->gameObject(), "!", 22, pw::Color::White(), {30, 30});
  bang->SetFontStyle(FontStyle::Bold);
  bang->SetAlignment(TextAnchor::MiddleCenter);
  bang->raycastTarget = false;
  point->gameObject()->SetActive(false);
  bar->pointIndicator = point->gameObject();

  // Header and XP bar live on nested canvases so each can be switched off alone.
  RectTransform* headerRt = CreateUiObject("Header", tr->gameObject());
  headerRt->SetAnchors({0, 0}, {1, 1});
  headerRt->SetSizeDelta({0, 0});
  auto* headerCanvas = headerRt->gameObject()->AddComponent<Canvas>();
  Text* title = CreateText("HeaderText", headerRt->gameObject(), "", 40, pw::Color::White(), {560, 70});
  title->SetFontStyle(FontStyle::Bold);
  title->SetAlignment(TextAnchor::MiddleCenter);
  title->SetWrap(false);
  title->SetBestFit(true, 20, 40);
  title->raycastTarget = false;
  bar->header = pw::Ref<Canvas>(headerCanvas);
  bar->headerText = pw::Ref<Text>(title);
  RectTransform* xpRt = Place(CreateUiObject("XpBar", headerRt->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 0}, {560, 70});
  auto* xpCanvas = xpRt->gameObject()->AddComponent<Canvas>();
  bar->xpBar = pw::Ref<Canvas>(xpCanvas);
  bar->xpBarWidget = pw::Ref<XpBar>(XpBar::Create(xpRt->gameObject()));
  xpCanvas->SetEnabled(false);
  headerCanvas->SetEnabled(false);
  return bar;
}
