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

namespace {
void Click() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayRandomSoundOfType(SoundType::ButtonClick, true);
}
}  // namespace

void CrossPromo::Setup() {
  _promoType = pw::Random::IntInclusive(1, 2);
  if (mainImage) mainImage->SetSprite(_promoType == 1 ? firstPromoImage : secondPromoImage);
  if (IsHidden()) Show();  // a routine needs the window's object active
  StartRoutine(ShowAtEndOfFrame());
  isUp = true;
  pw::PlatformServices::Get().analytics().CustomEvent("cross_promo_show", {{"type", _promoType}});
}

pw::Routine CrossPromo::ShowAtEndOfFrame() {
  co_await pw::EndOfFrame();
  SetTrigger("show");
}

void CrossPromo::ButtonClicked() {
  if (!isUp) return;
  SetTrigger("hide");
  isUp = false;
  pw::PlatformServices::Get().store().OpenURL(StringFormat(MarketLinkFormat, promotedAppId));
  GameData::SetInt(CounterKey, 2);
  Click();
  pw::PlatformServices::Get().analytics().CustomEvent("cross_promo_clicked", {{"type", _promoType}});
}

void CrossPromo::Cancel() {
  if (!isUp) return;
  SetTrigger("hide");
  isUp = false;
  Click();
  pw::PlatformServices::Get().analytics().CustomEvent("cross_promo_cancel", {{"type", _promoType}});
}

void CrossPromo::HideFinished() {
  Hide();
  released.Invoke();
}

namespace {
// The two promotion pictures: flags of the promoted game's colours, so no art file is needed.
pw::ui::SpritePtr PromoPicture(int type) {
  using pw::Color;
  if (type == 1) return pw::ui::Sprites::Flag({Color::FromBytes(20, 40, 90), Color::FromBytes(250, 200, 40), Color::FromBytes(20, 40, 90)});
  return pw::ui::Sprites::Flag({Color::FromBytes(200, 30, 50), Color::FromBytes(245, 245, 245), Color::FromBytes(40, 140, 70)}, true);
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
  window->firstPromoImage = PromoPicture(1);
  window->secondPromoImage = PromoPicture(2);

  RectTransform* dim = Place(CreateUiObject("Dim", body), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {4000, 4000});
  dim->gameObject()->AddComponent<Image>()->SetColor(pw::Color(0, 0, 0, 0.6f));
  RectTransform* picture = Place(CreateUiObject("Picture", body), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {720, 405});
  auto* image = picture->gameObject()->AddComponent<Image>();
  window->mainImage = image;
  pw::Ref<CrossPromo> self(window);
  auto* pictureButton = picture->gameObject()->AddComponent<Button>();
  picture->gameObject()->AddComponent<ButtonBinding>(pictureButton->onClick.Subscribe([self] {
    if (self) self->ButtonClicked();
  }));
  RectTransform* close = Place(CreateUiObject("Close", picture->gameObject()), {1, 1}, {0.5f, 0.5f}, {-10, -10}, {56, 56});
  auto* closeImg = close->gameObject()->AddComponent<Image>();
  closeImg->SetSprite(Sprites::Get("Circle"));
  closeImg->SetColor(pw::Color::FromBytes(220, 80, 70));
  CloseMark(close->gameObject());
  auto* closeButton = close->gameObject()->AddComponent<Button>();
  close->gameObject()->AddComponent<ButtonBinding>(closeButton->onClick.Subscribe([self] {
    if (self) self->Cancel();
  }));
  root->SetActive(false);
  return window;
}
