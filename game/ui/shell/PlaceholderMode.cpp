#include "game/ui/shell/PlaceholderMode.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/base/PromptWindow.h"
#include "game/services/Vud.h"
#include "game/ui/shell/MainMenu.h"

const char* PlaceholderMode::NameKey(GameModeType t) {
  switch (t) {
    case GameModeType::Career_Basics: return "gamemode_basics";
    case GameModeType::DailyChallenges: return "gamemode_challenges";
    case GameModeType::Zeri: return "gamemode_copa";
    case GameModeType::VUD: return "gamemode_vud";
    case GameModeType::Season: return "gamemode_season";
    case GameModeType::Tournament: return "gamemode_tournament";
    case GameModeType::QuickMatch: return "menu_quickmatch";
    default: return "";
  }
}

void PlaceholderMode::UpdateTexts() {
  if (titleText) titleText->SetText(Vud::Get(NameKey(type)));
  if (noticeText) noticeText->SetText(Vud::Get("menu_not_built"));
  if (backText) backText->SetText(Vud::Get("button_back"));
}

void PlaceholderMode::SetupMode() {
  GameMode::SetupMode();
  // Each mode's set-up step with the hub; this screen implements none of the screen contracts,
  // so the hub only prepares the mode's progress and background for it.
  MainMenu* hub = mainMenu.Get();
  if (!hub) return;
  switch (type) {
    case GameModeType::Career_Basics: hub->SetupCareerBasics(this); break;
    case GameModeType::DailyChallenges: hub->SetupDailyChallenges(this); break;
    case GameModeType::Zeri: hub->SetupCopaMode(this); break;
    case GameModeType::VUD: hub->SetupVuDMode(this); break;
    case GameModeType::Season: hub->SetupSeasonMode(this); break;
    case GameModeType::Tournament: hub->SetupTournamentMode(this); break;
    case GameModeType::QuickMatch: hub->SetupQuickMatchMode(this); break;
    case GameModeType::Debug: hub->SetupLevelsDebugMode(this); break;
    default: break;
  }
}

PlaceholderMode* PlaceholderMode::Build(GameModeType t) {
  using namespace pw::ui;
  Canvas* canvas = CreateCanvas(std::string("ModeScreen_") + GameModeTypeName(t), 30);
  pw::GameObject* root = canvas->gameObject();
  auto* screen = root->AddComponent<PlaceholderMode>(t);
  screen->mainCanvas = pw::Ref<Canvas>(canvas);
  RectTransform* panel = Place(CreateUiObject("Panel", root), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {760, 380});
  Image* bg = panel->gameObject()->AddComponent<Image>();
  bg->SetSprite(Sprites::Get("RoundedRect"));
  bg->SetColor(pw::Color(0.05f, 0.09f, 0.22f, 0.92f));
  bg->SetType(Image::Type::Sliced);
  Text* title = CreateText("Title", panel->gameObject(), "", 52, pw::Color(1, 1, 1, 1), {700, 80});
  Place(title->gameObject()->GetComponent<RectTransform>(), {0.5f, 1}, {0.5f, 1}, {0, -40}, {700, 80});
  Text* notice = CreateText("Notice", panel->gameObject(), "", 28, pw::Color(0.75f, 0.85f, 1, 1), {700, 60});
  Place(notice->gameObject()->GetComponent<RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {700, 60});
  Button* back = CreateButton("Back", panel->gameObject(), "", {260, 70});
  Place(back->gameObject()->GetComponent<RectTransform>(), {0.5f, 0}, {0.5f, 0}, {0, 40}, {260, 70});
  pw::Ref<PlaceholderMode> self(screen);
  back->gameObject()->AddComponent<ButtonBinding>(back->onClick.Subscribe([self] {
    if (self) self->BackClicked();
  }));
  screen->titleText = pw::Ref<Text>(title);
  screen->noticeText = pw::Ref<Text>(notice);
  screen->backText = pw::Ref<Text>(back->gameObject()->GetComponentInChildren<Text>());
  screen->UpdateTexts();
  return screen;
}
