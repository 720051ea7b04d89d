/*
 * Builds and runs a window that advertises another game with one of two pictures. Instantiate
 * assembles the hidden window in code; Setup draws a picture at random, shows the window and marks
 * it as up. A tap then goes to ButtonClicked or Cancel, which start the hide animation, and
 * HideFinished takes the window down and notifies whoever waits on released.
 */
#include "game/ui/base/CrossPromo.h"

#include "engine/core/Random.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/core/GameData.h"
#include "game/core/StringFormat.h"
#include "game/services/AudioManager.h"
#include "game/services/LocalizedUIText.h"

namespace {
void Click() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayRandomSoundOfType(SoundType::ButtonClick, true);
}
}  // namespace

void CrossPromo::Setup() {
  // Kept in a member because the later click and cancel events must report the same type as this
  // showing.
  _promoType = pw::Random::IntInclusive(1, 2);
  if (pw::GameObject* g = firstPicture.Get()) g->SetActive(_promoType == 1);
  if (pw::GameObject* g = secondPicture.Get()) g->SetActive(_promoType == 2);
  if (pw::ui::Text* t = line.Get())
    if (auto* l = t->GetComponent<LocalizedUIText>()) {
      // The line has to match the picture, so its key is switched with the draw, then refreshed to
      // replace the text already there.
      l->SetLocalizationKey(_promoType == 1 ? "crosspromo_line_1" : "crosspromo_line_2");
      l->Refresh();
    }
  if (IsHidden()) Show();  // a routine needs the window's object active
  StartRoutine(ShowAtEndOfFrame());
  // Set at once, without waiting for the trigger at the end of the frame.
  isUp = true;
  pw::PlatformServices::Get().analytics().CustomEvent("cross_promo_show", {{"type", _promoType}});
}

pw::Routine CrossPromo::ShowAtEndOfFrame() {
  co_await pw::EndOfFrame();
  SetTrigger("show");
}

void CrossPromo::ButtonClicked() {
  // The buttons stay on screen during the hide animation. This flag makes a second tap do nothing,
  // so the store opens once and one event is sent per showing.
  if (!isUp) return;
  SetTrigger("hide");
  isUp = false;
  pw::PlatformServices::Get().store().OpenURL(StringFormat(MarketLinkFormat, promotedAppId));
  // Written only when the offer is taken up; Cancel leaves the stored value as it is.
  GameData::SetInt(CounterKey, 2);
  Click();
  pw::PlatformServices::Get().analytics().CustomEvent("cross_promo_clicked", {{"type", _promoType}});
}

// Serves both the close button and a tap on the dim.
void CrossPromo::Cancel() {
  if (!isUp) return;
  SetTrigger("hide");
  isUp = false;
  Click();
  pw::PlatformServices::Get().analytics().CustomEvent("cross_promo_cancel", {{"type", _promoType}});
}

void CrossPromo::HideFinished() {
  // Hidden before the event, so listeners to released find the window already gone from the
  // screen.
  Hide();
  released.Invoke();
}

namespace {
using namespace pw::ui;

Text* Localized(const std::string& name, pw::GameObject* parent, const std::string& key, int size, pw::Vector2 pos,
                pw::Vector2 box, bool bold) {
  Text* t = CreateText(name, parent, "", size, pw::Color::White(), box);
  Place(t->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, pos, box);
  if (bold) t->SetFontStyle(FontStyle::Bold);
  // Lets a long translation shrink to size 12 instead of spilling out of its box; the given size
  // is the upper limit.
  t->SetBestFit(true, 12, size);
  auto* l = t->gameObject()->AddComponent<LocalizedUIText>();
  // The target text and the key must both be set before Refresh, since the text was created empty.
  l->uiText = pw::Ref<Text>(t);
  l->SetLocalizationKey(key);
  l->Refresh();
  return t;
}

Image* Shape(const std::string& name, pw::GameObject* parent, const char* sprite, pw::Color c, pw::Vector2 pos, pw::Vector2 size,
             float angle = 0) {
  Image* i = CreateImage(name, parent, Sprites::Get(sprite), c, size);
  Place(i->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
  // Decoration only, so it mustn't catch taps.
  i->raycastTarget = false;
  if (angle != 0) i->transform().SetLocalEulerAngles({0, 0, angle});
  return i;
}

// The promoted game's scene, drawn in code: a keeper at full stretch in front of the net, the ball
// flying at the top corner; the second picture is the same save under floodlights, to the other side.
void DrawPicture(pw::GameObject* picture, int type) {
  using pw::Color;
  const bool night = type == 2;
  // Mirrors the scene: x positions and angles of the keeper and ball are multiplied by it, so the
  // glove sits at 118 in the first picture and at -118 in the second.
  const float side = night ? -1.0f : 1.0f;
  Image* sky = Shape("Sky", picture, "GradientVertical", night ? Color::FromBytes(20, 30, 80) : Color::FromBytes(90, 170, 240), {0, 40},
                     {400, 150});
  (void)sky;
  // Centred at -65 and 60 high, the grass reaches up to -35, exactly where the sky's lower edge
  // lies (40 minus 75).
  Shape("Grass", picture, "White", night ? Color::FromBytes(30, 100, 50) : Color::FromBytes(50, 150, 70), {0, -65}, {400, 60});
  Shape("GrassStripe", picture, "White", night ? Color::FromBytes(36, 115, 58) : Color::FromBytes(60, 165, 80), {0, -80}, {400, 18});
  // Net and frame.
  for (int i = 0; i < 7; ++i)
    Shape("Net", picture, "White", Color(1, 1, 1, 0.25f), {-135.0f + i * 45.0f, 15}, {2, 110});
  // The strands lie at heights -30, -2, 26 and 54, within the posts' span of -44 to 74.
  for (int i = 0; i < 4; ++i) Shape("Net", picture, "White", Color(1, 1, 1, 0.25f), {0, -30.0f + i * 28.0f}, {280, 2});
  Shape("PostLeft", picture, "White", Color::White(), {-142, 15}, {8, 118});
  Shape("PostRight", picture, "White", Color::White(), {142, 15}, {8, 118});
  // The width of 292 reaches from -146 to 146, flush with the outer edges of the posts.
  Shape("Crossbar", picture, "White", Color::White(), {0, 74}, {292, 8});
  // The keeper, diving towards the ball.
  const Color kit = night ? Color::FromBytes(255, 120, 40) : Color::FromBytes(250, 210, 40);
  Shape("KeeperBody", picture, "RoundedRectSmall", kit, {side * 40, 15}, {90, 34}, side * 20);
  Shape("KeeperHead", picture, "Circle", Color::FromBytes(230, 180, 140), {side * 92, 34}, {28, 28});
  Shape("KeeperArm", picture, "RoundedRectSmall", kit, {side * 98, 58}, {56, 12}, side * 45);
  Shape("KeeperGlove", picture, "Circle", Color::FromBytes(40, 200, 90), {side * 118, 78}, {20, 20});
  Shape("KeeperLegs", picture, "RoundedRectSmall", Color::FromBytes(30, 40, 60), {side * -22, -4}, {60, 16}, side * 15);
  // The ball at the top corner, its motion in three fading streaks.
  Shape("Ball", picture, "Circle", Color::White(), {side * 128, 92}, {26, 26});
  Shape("BallPatch", picture, "Star", Color::FromBytes(20, 30, 40), {side * 128, 92}, {14, 14});
  // Each streak lies further back along the flight and is fainter: the first at 102, 83 with
  // opacity 0.38, the third at 50, 65 with 0.14, before mirroring.
  for (int i = 1; i <= 3; ++i)
    Shape("Streak", picture, "White", Color(1, 1, 1, 0.5f - i * 0.12f), {side * (128 - 26.0f * i), 92 - 9.0f * i}, {18, 3}, side * 20);
}
}  // namespace

CrossPromo* CrossPromo::Instantiate() {
  using namespace pw::ui;
  Canvas* canvas = CreateCanvas("CrossPromo", 510);
  pw::GameObject* root = canvas->gameObject();
  auto* window = root->AddComponent<CrossPromo>();
  window->mainCanvas = pw::Ref<Canvas>(canvas);
  pw::GameObject* body = window->body();
  window->raycaster = pw::Ref<pw::Component>(root->GetComponent<GraphicRaycaster>());
  // The click handlers capture this reference and test it before use, rather than holding a bare
  // pointer to the window.
  pw::Ref<CrossPromo> self(window);

  // The dim covers the whole menu: a tap on it closes the window, never opens a store page.
  RectTransform* dim = Place(CreateUiObject("Dim", body), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {4000, 4000});
  dim->gameObject()->AddComponent<Image>()->SetColor(pw::Color(0, 0, 0, 0.6f));
  auto* dimButton = dim->gameObject()->AddComponent<Button>();
  // The button's object holds the subscription, so the handler lives exactly as long as the
  // button.
  dim->gameObject()->AddComponent<ButtonBinding>(dimButton->onClick.Subscribe([self] {
    if (self) self->Cancel();
  }));
  // Created after the dim, so that it lies in front of it.
  Image* panel = CreateImage("Panel", body, Sprites::Get("RoundedRect"), pw::Color::FromBytes(10, 22, 58), {560, 500});
  Place(panel->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {560, 500});
  pw::GameObject* p = panel->gameObject();
  // Both pictures are built; Setup shows the one drawn for this showing.
  for (int type = 1; type <= 2; ++type) {
    RectTransform* picture = Place(CreateUiObject(type == 1 ? "Picture" : "Picture2", p), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 95},
                                   {400, 210});
    DrawPicture(picture->gameObject(), type);
    (type == 1 ? window->firstPicture : window->secondPicture) = pw::Ref<pw::GameObject>(picture->gameObject());
  }
  Localized("Title", p, "crosspromo_title", 34, {0, -40}, {500, 46}, true);
  // The first line's key is only a starting value; Setup replaces it to suit the type drawn.
  window->line = pw::Ref<Text>(Localized("Line", p, "crosspromo_line_1", 20, {0, -96}, {500, 60}, false));
  Button* get = CreateButton("Get", p, "", {280, 64}, pw::Color::FromBytes(0, 150, 110));
  Place(get->GetComponent<RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -184}, {280, 64});
  // The button was made with an empty caption, so its text child gets the localised one here.
  if (auto* label = get->GetComponentInChildren<Text>()) {
    auto* l = label->gameObject()->AddComponent<LocalizedUIText>();
    l->uiText = pw::Ref<Text>(label);
    l->SetLocalizationKey("crosspromo_get");
    l->Refresh();
  }
  get->gameObject()->AddComponent<ButtonBinding>(get->onClick.Subscribe([self] {
    if (self) self->ButtonClicked();
  }));
  // Anchored to the panel's top right corner with its centre 12 units inside; being 56 wide, it
  // sticks out 16 units past the edges.
  RectTransform* close = Place(CreateUiObject("Close", p), {1, 1}, {0.5f, 0.5f}, {-12, -12}, {56, 56});
  auto* closeImg = close->gameObject()->AddComponent<Image>();
  closeImg->SetSprite(Sprites::Get("Circle"));
  closeImg->SetColor(pw::Color::FromBytes(220, 80, 70));
  CloseMark(close->gameObject());
  auto* closeButton = close->gameObject()->AddComponent<Button>();
  close->gameObject()->AddComponent<ButtonBinding>(closeButton->onClick.Subscribe([self] {
    if (self) self->Cancel();
  }));
  // Switched off once everything is built; the window stays unseen until Setup shows it.
  root->SetActive(false);
  return window;
}
