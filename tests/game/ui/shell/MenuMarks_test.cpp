// Attention marks and the match preview's routing on the real menu scene.
#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/devtools/DevProfiles.h"
#include "game/progress/CareerProgress.h"
#include "game/services/Vud.h"
#include "game/ui/shell/MainMenuButtonsWindow.h"
#include "game/ui/shell/TopLeftMenu.h"
#include "SectionDoubles.h"

namespace {
using menutest::Calls;
using menutest::MenuFixture;
using menutest::ModeDouble;
using menutest::SectionsMenu;
using Strings = std::vector<std::string>;

// Checks when the menu's attention marks light up and how the match preview trades places with an
// open mode section. The first test feeds a table to a plain function; the others drive a booted
// menu and read back logged events and the active state of objects. Stored state is seeded after
// the fixture exists and before Boot, so the menu starts from it. The preview test reads the
// shared Calls() log, which it clears just before each step it measures.
void Seed(const char* profile) { DevProfiles::Find(profile)->seed(); }

// A mark counts towards the home point unless its own section is open. With Trophies open, a
// trophy mark alone gives false, while an achievements mark alone gives true; in Settings either
// one is enough.
TEST(MenuMarks, TheHomePointIgnoresTheOpenSectionsOwnMark) {
  const struct {
    MenuContext section;
    bool achievements, trophy, shown;
  } rows[] = {
      {MenuContext::Trophies, false, true, false},     {MenuContext::Trophies, true, false, true},
      {MenuContext::Achievements, true, false, false}, {MenuContext::Achievements, false, true, true},
      {MenuContext::Settings, true, false, true},      {MenuContext::GameMode, false, true, true},
      {MenuContext::None, false, false, false},
  };
  for (const auto& r : rows)
    EXPECT_EQ(MainMenu::HomePointShown(r.section, r.achievements, r.trophy), r.shown)
        << static_cast<int>(r.section) << " " << r.achievements << r.trophy;
}

TEST(MenuMarks, TheCareerMarkByTheBasicsCareerThenByWhatTheModesWaitFor) {
  struct Row {
    const char* name;
    // Runs between the creation of the fixture and Boot, so the menu sees the values from its
    // first frame.
    std::function<void()> seed;
    bool mark;
  };
  // An id of 0 stands for no team picked, as the rows without a team use it; 7 is just some picked
  // team.
  auto teams = [](int copa, int vud) {
    GameData::SetInt(Core::SelectedCopaTeamIDKey, copa);
    GameData::SetInt(Core::SelectedVuDTeamIDKey, vud);
  };
  // While the basics career runs, unlockBasics alone decides: untouched it marks, at 0 it does
  // not, even with both teams at 0. Once the career is done, a missing player name or either team
  // at 0 is enough to mark.
  const Row rows[] = {
      {"career under way, card unlock pending", [] {}, true},
      {"career under way, card seen", [] { pw::Prefs::Current().SetInt("unlockBasics", 0); }, false},
      {"career under way, the modes' wishes ignored",
       [&] {
         pw::Prefs::Current().SetInt("unlockBasics", 0);
         teams(0, 0);
       },
       false},
      {"career done, no daily player name",
       [&] {
         Seed("career-complete");
         teams(7, 7);
       },
       true},
      {"career done, named, both cups picked",
       [&] {
         Seed("career-complete");
         Seed("daily-midcycle");
         teams(7, 7);
       },
       false},
      {"career done, named, no Zeri team",
       [&] {
         Seed("career-complete");
         Seed("daily-midcycle");
         teams(0, 7);
       },
       true},
      {"career done, named, no VuD team",
       [&] {
         Seed("career-complete");
         Seed("daily-midcycle");
         teams(7, 0);
       },
       true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    MenuFixture f;
    r.seed();
    MainMenu* m = f.Boot();
    // Earlier steps may have logged marks already, so the call must add exactly one entry and only
    // the last one is judged.
    const size_t before = f.Field("menu_mark", "active").size();
    m->SetCareerMark(false, false);
    const Strings marks = f.Field("menu_mark", "active");
    ASSERT_EQ(marks.size(), before + 1);
    EXPECT_EQ(marks.back(), r.mark ? "true" : "false");
    EXPECT_EQ(m->HomeWindow()->careerMarkObj->activeSelf(), r.mark);
    m->SetCareerMark(true, false);  // a waiting reward marks it whatever the modes say
    EXPECT_TRUE(m->HomeWindow()->careerMarkObj->activeSelf());
  }
}

TEST(MenuMarks, AnUnseenWonTrophyMarksTheTrophyTileAndTheHomePoint) {
  MenuFixture f;
  Seed("career-complete");
  MainMenu* m = f.Boot();
  EXPECT_FALSE(m->AnyTrophyNotSeen());
  EXPECT_FALSE(m->HomeWindow()->trophyMarkObj->activeSelf());
  // A won trophy the room has not shown yet.
  auto career = m->CareerProgressHeld();
  std::shared_ptr<CareerProgressNode> node;
  // The lookup can succeed and still leave the node empty, so both are asserted before it is
  // dereferenced.
  ASSERT_TRUE(career->GetProgressById(Core::BasicsLastTrophyNodeId, node) && node);
  node->Seen(false);
  m->SetTrophyMark(true);
  EXPECT_TRUE(m->TrophyMarkActive());
  EXPECT_TRUE(m->HomeWindow()->trophyMarkObj->activeSelf());
  m->SettingsClicked();
  // Settings has no mark of its own, so the trophy mark counts here and the point must show.
  m->HomeButtonMark();
  EXPECT_TRUE(m->TopBar()->pointIndicator->activeSelf());
  m->TrophiesClicked();  // in the trophy room its own mark does not count
  EXPECT_EQ(m->TopBar()->pointIndicator->activeSelf(), m->AchievementsMarkActive());
}

TEST(MenuPreview, IgnoredWhileBlockedAndCancelBringsTheMapBackAsItWas) {
  SectionsMenu s;
  MainMenu* m = s.menu;
  ModeDouble* zeri = s.Load(GameModeType::Zeri);
  ModeDouble* quick = s.Load(GameModeType::QuickMatch);
  ASSERT_TRUE(zeri && quick);
  m->GameModeClicked(zeri, false);
  Calls().clear();
  const size_t sounds = s.f.Events({"sound"}).size();
  m->BlockButtons(true);
  m->ShowMatchPreview(GameType::Zeri, 4, 9, "Final", 3);
  // The blocked preview must neither hide the section nor reach the preview screen; either would
  // have left an entry in the log.
  EXPECT_TRUE(Calls().empty());
  EXPECT_FALSE(zeri->IsHidden());
  EXPECT_EQ(s.f.Events({"sound"}).size(), sounds);
  m->BlockButtons(false);

  m->ShowMatchPreview(GameType::Zeri, 4, 9, "Final", 3);
  // The section is hidden before the preview is set up, and the teams, stage and last number
  // arrive unchanged.
  EXPECT_EQ(Calls(), (Strings{"hide_keep zeri", "preview 4-9 Final 3"}));
  EXPECT_FALSE(quick->IsHidden());
  EXPECT_EQ(m->TopBar()->HeaderText(), Vud::Get("match_preview"));
  // The preview borrows the quick match screen, yet the context and the current mode stay on Zeri.
  EXPECT_EQ(m->CurrentContext(), MenuContext::GameMode);
  EXPECT_EQ(m->CurrentGameMode(), GameModeType::Zeri);
  quick->Hide();  // the preview's back hides it, then cancels
  m->CancelMatchPreview();
  EXPECT_EQ(Calls().back(), "show_keep zeri");
  EXPECT_FALSE(zeri->IsHidden());
  EXPECT_EQ(m->TopBar()->HeaderText(), Vud::Get("gamemode_copa"));

  // Outside a mode section only the bar and the sound change.
  m->BackClicked(false);
  // Cleared after the way home, so only what the cancel itself calls can show up.
  Calls().clear();
  m->CancelMatchPreview();
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(m->TopBar()->homeButton->activeSelf());
}

}  // namespace
