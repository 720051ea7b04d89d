/*
 * Builds the rating prompt in code and takes it from the stars to its end. Setup stores the client
 * and shows the window; a star saves the rating, opens the store page and starts Closing, which
 * swaps in the thanks panel and hides the window after two seconds. Cancel hides it at once. Both
 * ways end in HideFinished, which tells the client, and both store 0 for the show key and the
 * session count.
 */
#include "game/ui/base/RateWindow.h"

#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/core/AppInfo.h"
#include "engine/ui/UiFactory.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/core/StringFormat.h"
#include "game/services/AudioManager.h"

namespace {
void Click() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayRandomSoundOfType(SoundType::ButtonClick, true);
}
}  // namespace

void RateWindow::Start() {
  // The base Start is still needed: it runs PreSetup, which gives the canvas its camera.
  PromptWindow::Start();
  if (rateWindow) rateWindow->SetActive(true);
  if (thanksWindow) thanksWindow->SetActive(false);
}

void RateWindow::Setup(IRateWindowClient* client, pw::Object* lifetime) {
  _client = pw::InterfaceRef<IRateWindowClient>(client, lifetime);
  // Clears the colours a former rating left, in case the same window is set up again.
  for (auto& star : stars)
    if (star) star->SetColor(greyColor);
  SetTrigger("show");
  isUp = true;
  pw::PlatformServices::Get().analytics().CustomEvent("rate_dialog_show");
}

void RateWindow::RateStar(int rating) {
  // Taps during the hide animation, or before Setup, are dropped.
  if (!isUp) return;
  GameData::SetInt(Core::ShowRateDialogKey, 0);
  // Holds 1 to 5 after a star tap; Cancel stores 0 under the same key.
  GameData::SetInt(Core::RateDialogSubmittedKey, rating);
  GameData::SetInt(Core::SessionsStartedSinceRate, 0);
  // A rating of 3 colours the stars at 0, 1 and 2. The list's size also bounds the loop, so a
  // scene with fewer stars is fine.
  for (int i = 0; i < static_cast<int>(stars.size()) && i < rating; ++i)
    if (stars[static_cast<size_t>(i)]) stars[static_cast<size_t>(i)]->SetColor(Core::CareerColor);
  Click();
  auto& services = pw::PlatformServices::Get();
  services.store().OpenURL(StringFormat(AndroidMarketLink, AppInfo::StoreIdOr(services.settings().appId)));
  services.analytics().CustomEvent("rate_dialog", {{"numstars", rating}});
  StartRoutine(Closing());
}

pw::Routine RateWindow::Closing() {
  if (rateWindow) rateWindow->SetActive(false);
  if (thanksWindow) thanksWindow->SetActive(true);
  co_await pw::Seconds(2.0f);
  // Asked again after the wait, because a Cancel in those two seconds has already hidden the
  // window.
  if (isUp) {
    SetTrigger("hide");
    isUp = false;
  }
}

void RateWindow::Cancel() {
  GameData::SetInt(Core::ShowRateDialogKey, 0);
  GameData::SetInt(Core::RateDialogSubmittedKey, 0);
  GameData::SetInt(Core::SessionsStartedSinceRate, 0);
  // Harmless if the window is already hiding, since SetTrigger ignores a second hide.
  SetTrigger("hide");
  isUp = false;
  Click();
  pw::PlatformServices::Get().analytics().CustomEvent("rate_dialog_cancel");
}

void RateWindow::HideFinished() {
  IRateWindowClient* client = _client.Get();
  // Forgotten before the callback runs, so the client hears of the end once for each Setup, and
  // may call Setup again from the callback without losing the new client.
  _client = nullptr;
  if (client) client->DialogRatePopupHideCallback();
}

RateWindow* RateWindow::Instantiate() {
  using namespace pw::ui;
  Canvas* canvas = CreateCanvas("RateWindow", 500);
  pw::GameObject* root = canvas->gameObject();
  auto* window = root->AddComponent<RateWindow>();
  window->mainCanvas = pw::Ref<Canvas>(canvas);
  // The body is made in Awake, so this relies on AddComponent having run it on the still active
  // root.
  pw::GameObject* body = window->body();
  window->raycaster = pw::Ref<pw::Component>(root->GetComponent<GraphicRaycaster>());

  // Far larger than the panels, to darken everything around them; made first so that they lie over
  // it.
  RectTransform* dim = Place(CreateUiObject("Dim", body), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {4000, 4000});
  dim->gameObject()->AddComponent<Image>()->SetColor(pw::Color(0, 0, 0, 0.6f));

  auto panel = [&](const char* name) {
    RectTransform* rt = Place(CreateUiObject(name, body), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {640, 300});
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->SetSprite(Sprites::Get("RoundedRect"));
    img->SetType(Image::Type::Sliced);
    img->SetColor(pw::Color::FromBytes(28, 36, 48));
    return rt->gameObject();
  };
  pw::GameObject* rate = panel("Rate");
  window->rateWindow = rate;
  for (int i = 0; i < 5; ++i) {
    // The centres fall at -220, -110, 0, 110 and 220, which leaves 20 units between stars 90 wide.
    RectTransform* rt = Place(CreateUiObject("Star" + std::to_string(i + 1), rate), {0.5f, 0.5f}, {0.5f, 0.5f},
                              {(i - 2) * 110.0f, 10.0f}, {90, 90});
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->SetSprite(Sprites::Get("Star"));
    img->SetColor(greyColor);
    window->stars.emplace_back(img);
    auto* button = rt->gameObject()->AddComponent<Button>();
    // The callback holds a checked reference and its own copy of the rating: the window may go
    // before the button does, and i changes with each turn of the loop.
    pw::Ref<RateWindow> self(window);
    int rating = i + 1;
    rt->gameObject()->AddComponent<ButtonBinding>(button->onClick.Subscribe([self, rating] {
      if (self) self->RateStar(rating);
    }));
  }
  // Centred 20 units in from the top right corner, so the 56 unit circle sticks out by 8.
  RectTransform* close = Place(CreateUiObject("Close", rate), {1, 1}, {0.5f, 0.5f}, {-20, -20}, {56, 56});
  auto* closeImg = close->gameObject()->AddComponent<Image>();
  closeImg->SetSprite(Sprites::Get("Circle"));
  closeImg->SetColor(pw::Color::FromBytes(220, 80, 70));
  CloseMark(close->gameObject());
  {
    pw::Ref<RateWindow> self(window);
    auto* button = close->gameObject()->AddComponent<Button>();
    close->gameObject()->AddComponent<ButtonBinding>(button->onClick.Subscribe([self] {
      if (self) self->Cancel();
    }));
  }
  // Has the same size and place as the rating panel, so only one of the two may be active at a
  // time.
  pw::GameObject* thanks = panel("Thanks");
  RectTransform* heart = Place(CreateUiObject("Heart", thanks), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 120});
  auto* heartImg = heart->gameObject()->AddComponent<Image>();
  heartImg->SetSprite(Sprites::Get("Star"));
  heartImg->SetColor(Core::CareerColor);
  window->thanksWindow = thanks;
  thanks->SetActive(false);
  // Stays inactive until Setup sends the show trigger.
  root->SetActive(false);
  return window;
}
