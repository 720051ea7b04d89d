/*
 * Stands in for a mode's screen with a title, a notice and a back button, while still going
 * through the hub's set-up for that mode. Build creates the canvas and panel, hands the mode type
 * to the component and fills the texts; SetupMode later passes the screen to the hub method of its
 * type.
 */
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
#include "game/ui/shell/PlaceholderWindow.h"

// Maps a mode to the vocabulary key of its title; GameModeType::Zeri, for example, gives
// "gamemode_copa".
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

// The texts are plain copies of the current vocabulary, so this has to run again for them to
// follow a language change. Each text is optional.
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
  // Without a hub only the base set-up has run, and no progress is prepared.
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
  // The type is passed at construction because UpdateTexts below picks the title by it.
  auto* screen = root->AddComponent<PlaceholderMode>(t);
  screen->mainCanvas = pw::Ref<Canvas>(canvas);
  // The click handler captures a Ref and tests it when clicked, so a click after the screen is
  // gone does nothing.
  pw::Ref<PlaceholderMode> self(screen);
  PlaceholderWindow::Panel p = PlaceholderWindow::BuildPanel(root, [self] {
    if (self) self->BackClicked();
  });
  Text* title = p.title;
  Text* notice = p.notice;
  screen->titleText = pw::Ref<Text>(title);
  screen->noticeText = pw::Ref<Text>(notice);
  screen->backText = pw::Ref<Text>(p.back);
  // Must follow the three assignments above, as UpdateTexts skips any text that is not set yet.
  screen->UpdateTexts();
  return screen;
}
