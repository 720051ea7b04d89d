/*
 * Builds the upright bar with its rotated name plate and keeps the name in the current language.
 * SetText remembers the type and turns it into a text key; enabling subscribes to language changes
 * and writes the label again, and disabling drops that subscription.
 */
#include "game/ui/screens/TrophySeparator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/services/Vud.h"
#include "game/ui/maps/MapArt.h"

namespace {
// Null means the type has no name to show; SetText then leaves the label alone.
const char* KeyOf(int type) {
  switch (static_cast<GameType>(type)) {
    case GameType::Season: return "menu_season";
    case GameType::Tournament: return "menu_tournament";
    case GameType::Pratcise: return "gamemode_basics";
    case GameType::DailyChallenge: return "gamemode_challenges";
    case GameType::Zeri: return "gamemode_copa";
    case GameType::VuD: return "gamemode_vud";
    default: return nullptr;
  }
}
}  // namespace

TrophySeparator* TrophySeparator::Create(pw::GameObject* parent) {
  using namespace pw::ui;
  RectTransform* rt = CreateUiObject("TrophySeparator", parent);
  rt->SetAnchors({0, 0}, {0, 1});
  rt->SetPivot({0.5f, 0.5f});
  // The anchors stretch over the parent's height, so a y delta of 0 means exactly as tall as the
  // shelf; only the width of 120 is a real size.
  rt->SetSizeDelta({120, 0});
  pw::GameObject* go = rt->gameObject();
  Image* bar = CreateImage("Bar", go, Sprites::Get("RoundedRect"), pw::Color(MapArt::Accent.r, MapArt::Accent.g, MapArt::Accent.b, 0.45f), {6, 0});
  bar->rectTransform()->SetAnchors({0.5f, 0}, {0.5f, 1});
  // Relative to the stretched height: the bar ends up 40 units shorter than the separator.
  bar->rectTransform()->SetSizeDelta({6, -40});
  bar->raycastTarget = false;
  // The name runs up the bar, read from below, so a long name never reaches the cups beside it.
  Image* plate = CreateImage("Plate", go, Sprites::Get("RoundedRect"), pw::Color::FromBytes(16, 28, 58, 255), {460, 70});
  plate->rectTransform()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  plate->transform().SetLocalEulerAngles({0, 0, 90});
  plate->raycastTarget = false;
  Text* label = CreateText("Label", plate->gameObject(), "", 34, MapArt::Accent, {440, 64});
  label->SetAlignment(TextAnchor::MiddleCenter);
  label->SetBestFit(true, 20, 34);
  label->raycastTarget = false;
  auto* s = go->AddComponent<TrophySeparator>();
  s->text = pw::Ref<Text>(label);
  return s;
}

void TrophySeparator::SetText(int type) {
  gameType = static_cast<GameType>(type);
  const char* key = KeyOf(type);
  // The type is already stored at this point, so a type without a name still changes gameType
  // while the old text stays.
  if (!key || type < static_cast<int>(GameType::Season)) return;
  if (pw::ui::Text* t = text.Get()) t->SetText(Vud::Get(key));
}

void TrophySeparator::LanguageChanged() { SetText(static_cast<int>(gameType)); }

void TrophySeparator::OnEnable() {
  // The handler holds a bare this, so the subscription must end before the component does.
  _languageChanged = Vud::LanguageChanged().Subscribe([this] { LanguageChanged(); });
  // Catches up with a language change that came while the separator was disabled.
  SetText(static_cast<int>(gameType));
}

void TrophySeparator::OnDisable() { _languageChanged = {}; }
