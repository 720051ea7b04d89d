// Opening sections, going home and the flash, on the real menu scene with doubles for the
// screens other folders build.
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"
#include "game/practice/PratciseBubble.h"
#include "game/services/Vud.h"
#include "game/ui/shell/TopLeftMenu.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/content/Database.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/core/GameData.h"
#include "game/progress/TournamentProgress.h"
#include "game/services/Vud.h"
#include "game/ui/shell/MainMenuButton.h"
#include "game/ui/shell/MainMenuButtonsWindow.h"
#include "game/ui/shell/TopLeftMenu.h"
#include "SectionDoubles.h"

namespace {
using menutest::Calls;
using menutest::ModeDouble;
using menutest::SectionsMenu;
using Strings = std::vector<std::string>;

// Opens and closes the menu's sections, mode screens, press flash and quit question, then checks
// which windows, header and bar buttons are left. SectionsMenu supplies the menu with doubles that
// write to the shared Calls() log, so tests that load a screen first clear the log before the
// click they measure. Loads, fades and closing clips need frames to pass, which is why many checks
// follow a Frames call. Sounds are judged by comparing event counts before and after an action.
int Sounds(menutest::MenuFixture& f) { return static_cast<int>(f.Events({"sound"}).size()); }

// Every window a section opens; exactly the opened one may be up afterwards.
std::vector<std::pair<std::string, bool>> OpenWindows(MainMenu* m) {
  // Some windows tell their state through IsHidden and others through enabled; here both become
  // one open flag. Home is in the list too, so a section that leaves the home tiles up fails the
  // check.
  return {{"cards", !m->gamemodesWindow->IsHidden()},   {"settings", m->settingsMenu->enabled()},
          {"help", m->helpMenu->enabled()},               {"achievements", !m->achievementsWindow->IsHidden()},
          {"editor", !m->teamCustomizationWindow->IsHidden()}, {"home", !m->mainButtonsWindow->IsHidden()}};
}

TEST(MenuSections, EachOpenerSetsItsSectionBarAndHeaderAndLeavesOneSectionOpen) {
  struct Row {
    const char* name;
    std::function<void(MainMenu*)> open;
    MenuContext context;
    bool home, back;
    const char* header;  // null: unchanged (hidden at home)
    const char* window;
  };
  // The career row has to stay first, because the loop uses rows[0] as the other section that
  // replaces the one under test.
  const Row rows[] = {
      {"career", [](MainMenu* m) { m->CareerClicked(true); }, MenuContext::Career, true, true, "label_career", "cards"},
      {"settings", [](MainMenu* m) { m->SettingsClicked(); }, MenuContext::Settings, true, true, "menu_settings", "settings"},
      {"help", [](MainMenu* m) { m->HelpClicked(); }, MenuContext::Help, true, true, nullptr, "help"},
      {"achievements", [](MainMenu* m) { m->AchievementsClicked(); }, MenuContext::Achievements, true, true,
       "menu_achievements", "achievements"},
      {"editor", [](MainMenu* m) { m->TeamCustomizationClicked(); }, MenuContext::Customization, true, true,
       "menu_userprofile", "editor"},
  };
  // One menu serves all rows, so each round has to end at home: the next row starts by expecting
  // the None context.
  SectionsMenu s;
  MainMenu* m = s.menu;
  TopLeftMenu* bar = m->TopBar();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Blocked: nothing changes, no sound.
    m->BlockButtons(true);
    const int before = Sounds(s.f);
    r.open(m);
    EXPECT_EQ(m->CurrentContext(), MenuContext::None);
    EXPECT_EQ(Sounds(s.f), before);
    m->BlockButtons(false);

    r.open(m);
    EXPECT_EQ(m->CurrentContext(), r.context);
    EXPECT_EQ(bar->homeButton->activeSelf(), r.home);
    EXPECT_EQ(bar->backButton->activeSelf(), r.back);
    EXPECT_FALSE(bar->settingsButton->activeSelf());
    EXPECT_EQ(bar->ShowHeader(), r.header != nullptr);
    if (r.header) EXPECT_EQ(bar->HeaderText(), Vud::Get(r.header));
    // The opener ran twice since the count was taken, but the blocked call may not sound, so
    // exactly one is added.
    EXPECT_EQ(Sounds(s.f), before + 1);
    for (auto [window, open] : OpenWindows(m)) EXPECT_EQ(open, window == std::string(r.window)) << window;
    // Another opener closes this one first.
    rows[0].open(m);
    for (auto [window, open] : OpenWindows(m)) EXPECT_EQ(open, window == std::string("cards")) << window;
    // A single back reaches home although two openers ran in turn. In the career row the second
    // opener is the section already open, which must give the same result.
    m->BackClicked(false);
    EXPECT_EQ(m->CurrentContext(), MenuContext::None);
    for (auto [window, open] : OpenWindows(m)) EXPECT_EQ(open, window == std::string("home")) << window;
    EXPECT_FALSE(bar->ShowHeader());
    s.f.te.Frames(20);
  }
}

TEST(MenuSections, ModeSlotsByIndexIgnoreOutsideTheSlotsAndLoadTheirScreen) {
  SectionsMenu s;
  MainMenu* m = s.menu;
  // The two nearest indices outside the slots: -1 and the size itself, taken before the extra slot
  // is added below.
  for (int bad : {-1, static_cast<int>(m->gameModes.size())}) m->GameModeClicked(bad, true);
  // This slot has a valid index but a type without a screen, so the click must be dropped for its
  // type and not for its range.
  m->gameModes.emplace_back(GameModeType::Unknown);
  m->GameModeClicked(static_cast<int>(m->gameModes.size()) - 1, true);
  s.f.te.Frames(5);
  EXPECT_TRUE(s.f.Field("menu_mode_load", "mode").empty());
  EXPECT_EQ(m->CurrentContext(), MenuContext::None);
  m->QuickMatchModeClicked(true);  // slot 6
  s.f.te.Frames(8);
  EXPECT_EQ(m->CurrentContext(), MenuContext::GameMode);
  EXPECT_EQ(m->CurrentGameMode(), GameModeType::QuickMatch);
  // The log is not cleared in this test, so a setup caused by one of the ignored clicks would show
  // up here as well.
  EXPECT_EQ(Calls(), Strings{"setup_quick_match"});
  EXPECT_EQ(m->TopBar()->HeaderText(), Vud::Get("menu_quickmatch"));
  EXPECT_FALSE(m->GetBaseModeByType(GameModeType::QuickMatch)->IsHidden());
}

// Without a team the click leads to the team picker, with a team but no level to the overview, and
// with both straight to the mode's screen. Picker and screen are never up together.
TEST(MenuSections, SeasonAndTournamentByChosenTeamAndLevel) {
  struct Row {
    bool tournament, team, level;
    Strings calls;
    bool picker, screen;
    const char* header;
  };
  const Row rows[] = {
      {false, false, true, {"pick 1 2 clubs"}, true, false, "label_pickteam"},  // level ignored without a club
      {false, true, false, {"overview 3"}, true, false, "menu_season"},
      {false, true, true, {}, false, true, "menu_season"},
      {true, false, false, {"pick 2 2 nations"}, true, false, "label_pickteam"},
      {true, true, false, {"overview 1"}, true, false, "menu_tournament"},
      {true, true, true, {}, false, true, "menu_tournament"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "tournament " << r.tournament << " team " << r.team << " level " << r.level);
    SectionsMenu s([&] {
      if (!r.team) return;
      if (!r.tournament) {
        GameData::SetInt(Core::SelectedSeasonTeamIDKey, 12);
        GameData::SetInt(Core::SeasonVersionKey, 2);
        return;
      }
      // A nation's tournament as its creation leaves it (the hub drops a nation without one).
      for (const TeamDefinition& nation : Database::Teams()->GetTeamsByType(TeamType::Nation)) {
        // The first nation is enough. A failed assertion returns from this callback only, so the
        // test body would still go on.
        ASSERT_TRUE(TournamentProgress::StartTournament(nation.ID()));
        break;
      }
    });
    const GameModeType type = r.tournament ? GameModeType::Tournament : GameModeType::Season;
    // The screen is loaded ahead of the click and the log cleared after it, so loading leaves no
    // entries among the expected calls.
    ModeDouble* screen = s.Load(type);
    ASSERT_TRUE(screen);
    Calls().clear();
    r.tournament ? s.menu->TournamentClicked(r.level, true) : s.menu->SeasonClicked(r.level, true);
    // The playoff tree lays itself out first and shows at the end of the frame.
    if (r.tournament && r.level) EXPECT_TRUE(screen->IsHidden());
    s.f.te.Frames(1);
    // The rows with both team and level expect an empty list: the screen shows without a call to
    // the picker.
    EXPECT_EQ(Calls(), r.calls);
    EXPECT_EQ(!s.picker->IsHidden(), r.picker);
    EXPECT_EQ(!screen->IsHidden(), r.screen);
    EXPECT_EQ(s.menu->CurrentGameMode(), type);
    EXPECT_EQ(s.menu->TopBar()->HeaderText(), Vud::Get(r.header));
  }
}

TEST(MenuSections, TheTrophyRoomOpensOnceAndTheSettingsBackReturnsToIt) {
  SectionsMenu s;
  MainMenu* m = s.menu;
  m->TrophiesClicked();
  m->TrophiesClicked();  // still loading
  s.f.te.Frames(5);
  m->TrophiesClicked();  // already the section
  EXPECT_EQ(s.f.Field("menu_trophy_room_load", "scene").size(), 1u);
  ASSERT_TRUE(m->TrophyRoom());
  EXPECT_FALSE(m->TrophyRoom()->IsHidden());
  // Three clicks leave one entry on the stack, so a single back is enough to leave the room.
  EXPECT_EQ(m->ContextStack(), std::vector<MenuContext>{MenuContext::Trophies});
  m->SettingsClicked();
  // The settings window's own back returns to the section below it, while the menu's BackClicked
  // further down leaves the stack empty. With nothing below, as in the last lines, the same window
  // back ends at home.
  m->settingsWindow->BackClicked();
  EXPECT_EQ(m->CurrentContext(), MenuContext::Trophies);
  EXPECT_FALSE(m->TrophyRoom()->IsHidden());
  EXPECT_EQ(s.f.Field("menu_trophy_room_load", "scene").size(), 1u);  // shown again, not loaded
  m->BackClicked(false);
  EXPECT_TRUE(m->ContextStack().empty());
  m->SettingsClicked();
  m->settingsWindow->BackClicked();
  EXPECT_EQ(m->CurrentContext(), MenuContext::None);
}

TEST(MenuSections, TheFlashStaysForAPressThatOpensAndGoesForOneThatDoesNot) {
  SectionsMenu s;
  MainMenu* m = s.menu;
  MainMenuButton* settingsTile = nullptr;
  // The tile is looked up by the section it opens, so the order of the tiles does not matter.
  for (auto& t : m->HomeWindow()->modesButtons)
    if (t->Context() == MenuContext::Settings) settingsTile = t.Get();
  ASSERT_TRUE(settingsTile);
  pw::GameObject* flash = m->bgEffectImage->gameObject();
  m->MainMenuButtonDown(settingsTile);
  EXPECT_TRUE(flash->activeSelf());
  m->MainMenuButtonUp(settingsTile);
  // The release does not settle the flash at once; the next frame does, when no section has been
  // opened.
  s.f.te.Frames(1);
  EXPECT_FALSE(flash->activeSelf());  // released without opening anything

  m->MainMenuButtonDown(settingsTile);
  m->MainMenuButtonUp(settingsTile);
  // Opened before any frame passes after the release. A frame in between would remove the flash,
  // as in the first half.
  m->SettingsClicked();
  // An alpha of 0.35 gives a fade of 0.7 seconds; 45 frames at 60 a second are 0.75, just past its
  // end.
  s.f.te.Frames(45);  // the fade lasts twice the image's alpha in seconds
  EXPECT_TRUE(flash->activeSelf());
  EXPECT_NEAR(m->bgEffectImage->color().a, 0.35f, 1e-3);  // faded up to the image's own alpha
  EXPECT_NEAR(m->bgEffectImage->color().r, settingsTile->BaseColor().r, 1e-3);
  m->BackClicked(false);
  // Going home removes the flash immediately, with no frame in between.
  EXPECT_FALSE(flash->activeSelf());
}

TEST(MenuSections, TheQuitQuestionQuitsOnYesAndHidesOnNo) {
  SectionsMenu s;
  MainMenu* m = s.menu;
  m->ShowQuitConfirmWindow();
  ASSERT_TRUE(m->confirmWindow->IsUp());
  m->confirmWindow->Cancel(true);
  // The window hides through a clip, so IsHidden turns true only some frames after the answer.
  s.f.te.Frames(30);
  EXPECT_TRUE(m->confirmWindow->IsHidden());
  EXPECT_FALSE(s.f.te->quitRequested());
  m->ShowQuitConfirmWindow();
  m->confirmWindow->Confirm();
  EXPECT_TRUE(s.f.te->quitRequested());
  // The question was put twice but only the yes is logged as a quit.
  EXPECT_EQ(s.f.Events({"menu_quit"}).size(), 1u);
}

}  // namespace
