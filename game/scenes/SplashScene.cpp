// Build index 0: the splash, where every run starts.
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/base/Splash.h"
#include "game/core/SplashVisuals.h"
#include "game/scenes/GameApp.h"
#include "game/services/LocalizedUIText.h"
#include "game/services/Vud.h"

namespace {
using namespace pw::ui;

// The game's name over the centre circle: a ball, the name with a drop shadow and a stripe.
void BuildLogo(pw::GameObject* canvas) {
  // The ball hangs from the top edge of this 900 by 300 box, while the name and the stripe are
  // placed up from its bottom edge.
  RectTransform* logo = Place(CreateUiObject("Logo", canvas), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {900, 300});
  pw::GameObject* root = logo->gameObject();
  Image* ball = CreateImage("LogoBall", root, Sprites::Get("Circle"), pw::Color::White(), {132, 132});
  Place(ball->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, 0}, {132, 132});
  ball->raycastTarget = false;
  Image* patch = CreateImage("LogoBallPatch", ball->gameObject(), Sprites::Get("Star"), pw::Color::FromBytes(20, 30, 40), {60, 60});
  patch->raycastTarget = false;
  Image* rim = CreateImage("LogoBallRim", ball->gameObject(), Sprites::Get("Ring"), pw::Color::FromBytes(20, 30, 40), {132, 132});
  rim->raycastTarget = false;
  const std::string name = Vud::Get("game_title", "PITCHWISE");
  // The shadow is made first so that the white name is drawn over it; it sits 5 to the right and 6
  // lower (y 20 against 26).
  for (bool front : {false, true}) {
    Text* t = CreateText(front ? "LogoName" : "LogoShadow", root, name, 104,
                         front ? pw::Color::White() : pw::Color::FromBytes(8, 40, 20, 170), {900, 140});
    Place(t->rectTransform(), {0.5f, 0}, {0.5f, 0}, front ? pw::Vector2{0, 26} : pw::Vector2{5, 20}, {900, 140});
    t->SetFontStyle(FontStyle::Bold);
    // With wrapping and truncation off, a name wider than its box runs past it on one line instead
    // of breaking or being cut.
    t->SetWrap(false);
    t->SetTruncate(false);
  }
  // Fills y 14 to 24 of the logo box, just under the name's box, which starts at 26.
  Image* stripe = CreateImage("LogoStripe", root, Sprites::White(), pw::Color::FromBytes(131, 255, 244), {560, 10});
  Place(stripe->rectTransform(), {0.5f, 0}, {0.5f, 0}, {0, 14}, {560, 10});
  stripe->raycastTarget = false;
}
}  // namespace

void RegisterSplashScene(pw::SceneSystem& scenes) {
  scenes.Register(0, "Splash", [](pw::Scene&) {
    pw::GameObject* root = pw::GameObject::Create("Splash");
    pw::GameObject* bg = pw::GameObject::Create("Background", &root->transform());
    bg->AddComponent<SplashBackdrop>();
    // Drawn over the backdrop's quads (layer 100) and under nothing else.
    Canvas* canvas = CreateCanvas("SplashCanvas", 150);
    BuildLogo(canvas->gameObject());
    // The prompt shows once the start-up work is done; the splash switches it on.
    RectTransform* tapRt = Place(CreateUiObject("TapLayer", canvas->gameObject()), {0.5f, 0}, {0.5f, 0}, {0, 70}, {1100, 60});
    pw::GameObject* tap = tapRt->gameObject();
    Text* line = CreateText("TapToStart", tap, "", 34, pw::Color::FromBytes(235, 255, 250), {1100, 60});
    line->rectTransform()->Stretch(0);
    line->SetFontStyle(FontStyle::Bold);
    line->SetWrap(false);
    // A long translation shrinks from 34 down to 18 to fit its single line, as wrapping is off.
    line->SetBestFit(true, 18, 34);
    auto* loc = line->gameObject()->AddComponent<LocalizedUIText>();
    // The text was created empty and is filled through the key, so target and key are both set
    // before Refresh.
    loc->uiText = pw::Ref<Text>(line);
    loc->SetLocalizationKey("splash_tap_to_start");
    loc->Refresh();
    // Sits on the layer and not on the text, so switching the layer turns prompt and pulse on or
    // off together.
    auto* pulse = tap->AddComponent<SplashTapPrompt>();
    pulse->label = pw::Ref<Text>(line);
    tap->SetActive(false);
    pw::GameObject* loading = pw::GameObject::Create("Loading", &root->transform());
    auto* bar = loading->AddComponent<SplashLoadingBar>();
    bar->canvas = loading;
    // Added last, when the backdrop, prompt and bar it is handed exist. Its fields are filled
    // after AddComponent returns, so code that runs during the adding cannot use them.
    auto* splash = root->AddComponent<Splash>();
    splash->bgTr = bg;
    splash->tapCanvas = tap;
    splash->loadingAnim = bar;
  });
}
