/*
 * Builds the full-screen ad card from UI objects and keeps it in step with the mediation's card
 * state. Open creates the canvas and its children, hands the view the parts that change later, and
 * runs one Update at once. Each Update then reads the card again and destroys the object once the
 * card no longer shows, so closing the ad needs no call to the view. The view keeps a plain
 * pointer to the AdMediation, which must outlive it.
 */
#include "engine/platform/AdCardView.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/platform/AdMediation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace pw {

namespace {
ui::Text* Label(GameObject* parent, const std::string& name, const std::string& text, int size, Vector2 anchor,
                Vector2 pos, Vector2 box) {
  ui::RectTransform* rt = ui::Place(ui::CreateUiObject(name, parent), anchor, {0.5f, 0.5f}, pos, box);
  auto* t = rt->gameObject()->AddComponent<ui::Text>();
  t->raycastTarget = false;
  // Markup characters in a translated text appear as typed.
  t->SetSupportRichText(false);
  t->SetText(text);
  t->SetFontSize(size);
  t->SetAlignment(ui::TextAnchor::MiddleCenter);
  return t;
}
}  // namespace

AdCardView* AdCardView::Open(AdMediation& ads, const AdCardTexts& texts) {
  ui::Canvas* canvas = ui::CreateCanvas("__AdCard", SortingOrder);
  GameObject* root = canvas->gameObject();
  DontDestroyOnLoad(root);
  const bool rewarded = ads.card().rewarded;
  const Color accent = rewarded ? Color::FromBytes(255, 200, 40) : Color::FromBytes(80, 160, 255);

  ui::RectTransform* backdrop = ui::CreateUiObject("Backdrop", root);
  // Anchors in opposite corners with a zero size delta stretch the backdrop over its whole parent
  // at any resolution.
  backdrop->SetAnchors({0, 0}, {1, 1});
  backdrop->SetSizeDelta({0, 0});
  backdrop->gameObject()->AddComponent<ui::Image>()->SetColor(Color::FromBytes(12, 14, 20));

  ui::RectTransform* panel = ui::Place(ui::CreateUiObject("Card", root), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {880, 440});
  auto* panelImage = panel->gameObject()->AddComponent<ui::Image>();
  panelImage->SetSprite(ui::Sprites::Get("RoundedRect"));
  panelImage->SetType(ui::Image::Type::Sliced);
  panelImage->SetColor(Color::FromBytes(40, 44, 56));
  Label(panel->gameObject(), "Title", texts.title, 56, {0.5f, 0.5f}, {0, 90}, {800, 90})->SetColor(accent);
  Label(panel->gameObject(), "Kind", rewarded ? texts.rewarded : texts.interstitial, 28,
        {0.5f, 0.5f}, {0, 10}, {800, 50});

  // The view sits on the canvas root, so the Destroy in Update targets the whole card and not one
  // part of it.
  auto* view = root->AddComponent<AdCardView>();
  view->ads_ = &ads;
  view->canvas_ = canvas;
  view->seconds_ = texts.seconds;
  view->countdown_ = Label(panel->gameObject(), "Countdown", "", 30, {0.5f, 0.5f}, {0, -80}, {300, 50});
  ui::RectTransform* bar = ui::Place(ui::CreateUiObject("Bar", panel->gameObject()), {0.5f, 0}, {0.5f, 0}, {0, 30}, {800, 14});
  auto* barImage = bar->gameObject()->AddComponent<ui::Image>();
  barImage->SetSprite(ui::Sprites::White());
  barImage->SetType(ui::Image::Type::Filled);
  barImage->SetFillMethod(ui::Image::FillMethod::Horizontal);
  barImage->SetColor(accent);
  view->bar_ = barImage;

  ui::RectTransform* close = ui::CreateUiObject("Close", root);
  // Anchor and pivot both lie at the bottom left, the origin CloseButtonRect measures from, so
  // Update can use the rect's x and y directly as the position.
  close->SetAnchors({0, 0}, {0, 0});
  close->SetPivot({0, 0});
  auto* closeImage = close->gameObject()->AddComponent<ui::Image>();
  closeImage->SetSprite(ui::Sprites::Get("Circle"));
  closeImage->SetColor(Color::FromBytes(230, 230, 230));
  ui::Text* x = Label(close->gameObject(), "X", "X", 34, {0.5f, 0.5f}, {0, 0}, {60, 60});
  x->SetColor(Color::FromBytes(30, 30, 30));
  view->close_ = close;
  // Sets the countdown, bar and button place before the first draw. The card must already be
  // showing, or this call destroys the object again.
  view->Update();
  return view;
}

void AdCardView::Update() {
  if (!ads_ || !ads_->card().showing) {
    Destroy(gameObject());
    return;
  }
  const AdMediation::Card& card = ads_->card();
  // Rounded up, so 4.2 seconds left reads as 5 and 0 appears only when the time is over.
  if (countdown_) countdown_->SetText(std::to_string(static_cast<int>(std::ceil(card.secondsLeft))) + " " + seconds_);
  if (bar_) bar_->SetFillAmount(card.duration > 0 ? card.secondsLeft / card.duration : 0.0f);
  if (close_ && canvas_) {
    // The button sits exactly on the pixels where a tap closes the card.
    float scale = canvas_->scaleFactor() > 0 ? canvas_->scaleFactor() : 1.0f;
    // The rect is in screen pixels but the canvas works in scaled units. On a 1920x1080 screen the
    // button is 108 pixels wide at x 1758; with a scale factor of 1.5 that becomes 72 units at x
    // 1172.
    auto r = AdMediation::CloseButtonRect(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    close_->SetAnchoredPosition({r.x / scale, r.y / scale});
    close_->SetSizeDelta({r.w / scale, r.h / scale});
  }
}

}  // namespace pw
