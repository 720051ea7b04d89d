// Mode slots and mode-screen loading on the real menu scene and its placeholder sub-scenes.
#include <filesystem>
#include <fstream>

#include "engine/storage/Prefs.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/devtools/DevProfiles.h"
#include "game/match/GameInfo.h"
#include "MenuFixture.h"

namespace {
using menutest::MenuFixture;
using Strings = std::vector<std::string>;

bool Exists(MenuFixture& f, const std::string& name) { return std::filesystem::exists(f.te.dataDir() / name); }

TEST(ModeLoading, OneModeSubSceneAtATimeBesideQuickMatch) {
  MenuFixture f;
  MainMenu* menu = f.Boot();
  ASSERT_TRUE(menu && menu->StartDone());
  // The loading type picks the spinner: Overlay shows the one for mode screens and leaves the
  // full-screen one hidden.
  menu->SetLoadingType(MainMenu::LoadingType::Overlay);
  // The routine runs up to its first wait inside this call, so the checks below hold before a
  // frame has passed.
  menu->StartRoutine(menu->LoadGameMode(GameModeType::Zeri, true));
  EXPECT_TRUE(menu->BlockButtons());  // from the start of the load
  EXPECT_TRUE(menu->gameModeLoadingAnim->IsShown());
  EXPECT_FALSE(menu->loadingAnim->IsShown());
  f.te.Frames(10);
  EXPECT_FALSE(menu->BlockButtons());
  EXPECT_FALSE(menu->gameModeLoadingAnim->IsShown());
  // A finished load puts the type back to None, so a caller sets it again before the next overlay
  // load.
  EXPECT_EQ(menu->CurrentLoadingType(), MainMenu::LoadingType::None);
  ASSERT_TRUE(menu->GetBaseModeByType(GameModeType::Zeri));
  EXPECT_FALSE(menu->GetBaseModeByType(GameModeType::Zeri)->IsHidden());  // clicked: its section opened
  EXPECT_EQ(menu->CurrentContext(), MenuContext::GameMode);
  EXPECT_EQ(menu->LastLoadedGameMode(), GameModeType::Zeri);

  // Quick match joins Zeri.
  menu->StartRoutine(menu->LoadGameMode(GameModeType::QuickMatch, false));
  f.te.Frames(10);
  EXPECT_TRUE(menu->GetBaseModeByType(GameModeType::Zeri));
  EXPECT_TRUE(menu->GetBaseModeByType(GameModeType::QuickMatch));
  // Quick match sits beside the other modes and does not count as the last loaded one, so Zeri is
  // still the screen to replace next.
  EXPECT_EQ(menu->LastLoadedGameMode(), GameModeType::Zeri);

  // The career replaces Zeri, which is forgotten before its scene goes.
  menu->StartRoutine(menu->LoadGameMode(GameModeType::Career_Basics, false));
  f.te.Frames(10);
  EXPECT_FALSE(menu->GetBaseModeByType(GameModeType::Zeri));
  EXPECT_TRUE(menu->GetBaseModeByType(GameModeType::Career_Basics));
  EXPECT_TRUE(menu->GetBaseModeByType(GameModeType::QuickMatch));
  EXPECT_EQ(f.Field("menu_mode_unload", "mode"), Strings{"zeri"});
  // Three loads but a single unload: quick match pushed nothing out, and only the career replaced
  // a screen.
  EXPECT_EQ(f.Field("menu_mode_load", "mode"), (Strings{"zeri", "quick_match", "career_basics"}));
  EXPECT_EQ(menu->LastLoadedGameMode(), GameModeType::Career_Basics);

  // A registered mode opens at once, without a load and without blocking the buttons.
  menu->ResetWindows(false);
  menu->StartRoutine(menu->CheckGameModeLoad(GameModeType::Career_Basics, true));
  EXPECT_EQ(menu->CurrentContext(), MenuContext::None);  // the check opens nothing
  // No frame runs between this call and the checks, which shows that a registered mode opens
  // within the call itself.
  menu->StartRoutine(menu->LoadGameMode(GameModeType::Career_Basics, true));
  EXPECT_FALSE(menu->BlockButtons());
  EXPECT_EQ(menu->CurrentGameMode(), GameModeType::Career_Basics);
  // Still the three loads from above, so opening the registered career did not load its scene
  // again.
  EXPECT_EQ(f.Field("menu_mode_load", "mode").size(), 3u);

  // Going home hides the screens and keeps their scenes.
  menu->ResetWindows(false);
  EXPECT_TRUE(menu->GetBaseModeByType(GameModeType::Career_Basics)->IsHidden());
  EXPECT_TRUE(menu->GetBaseModeByType(GameModeType::Career_Basics));
}

TEST(ModeLoading, AModeWithoutASubSceneHidesItsSpinnerAndEndsTheOverlayLoad) {
  MenuFixture f;
  MainMenu* menu = f.Boot();
  menu->SetLoadingType(MainMenu::LoadingType::Overlay);
  // No frames follow: without a sub-scene there is nothing to wait for, and the spinner, the
  // loading type and the button block must all be released before this call returns.
  menu->StartRoutine(menu->LoadGameMode(GameModeType::Debug, true));
  EXPECT_FALSE(menu->gameModeLoadingAnim->IsShown());
  EXPECT_EQ(menu->CurrentLoadingType(), MainMenu::LoadingType::None);
  EXPECT_FALSE(menu->BlockButtons());
}

TEST(ModeLoading, ASubSceneThatRegistersNothingLeavesTheSlotEmpty) {
  MenuFixture f;
  // Takes the place of the Zeri sub-scene with one that builds nothing, so the load completes but
  // no screen registers itself.
  f.te->scenes().Register(Core::SubSceneCareerCopa, "Empty", [](pw::Scene&) {});
  MainMenu* menu = f.Boot();
  menu->StartRoutine(menu->LoadGameMode(GameModeType::Zeri, true));
  f.te.Frames(10);
  EXPECT_FALSE(menu->GetBaseModeByType(GameModeType::Zeri));
  EXPECT_EQ(f.Field("menu_mode_loaded", "registered"), Strings{"false"});
  // A load that brought no screen must still release the buttons, or the menu would stay locked,
  // and it must not enter the game-mode context.
  EXPECT_FALSE(menu->BlockButtons());
  EXPECT_EQ(menu->CurrentContext(), MenuContext::None);
}

TEST(ModeLoading, TheStartRoutineLoadsBehindTheFullScreenSpinner) {
  MenuFixture f;
  // A pending practice game makes the start routine load the career screen, which gives the test a
  // load to watch.
  GameInfo::Instance()->SetPratciseGame(1);
  // Two frames stop the menu in the middle of its start; the 20 frames further down let it finish.
  MainMenu* menu = f.Boot(2);
  EXPECT_TRUE(menu->loadingAnim->IsShown());
  EXPECT_TRUE(menu->BlockButtons());
  EXPECT_TRUE(menu->mainButtonsWindow->IsHidden());
  f.te.Frames(20);
  EXPECT_FALSE(menu->loadingAnim->IsShown());
  EXPECT_FALSE(menu->BlockButtons());
  EXPECT_EQ(menu->CurrentGameMode(), GameModeType::Career_Basics);
}

TEST(ModeProgress, AFirstStartCreatesAndSavesTheCupsChallengesAndAchievements) {
  MenuFixture f;
  // Starts on an empty data directory, so each save file found below was created during this boot.
  f.Boot();
  for (const char* file : {"dailyChallengeProgress.save", "copaProgress.save", "vudProgress.save", "achievementProgress.save"})
    EXPECT_TRUE(Exists(f, file)) << file;
  // No career behind the user: no card unlock animation is marked.
  for (const char* key : {"unlockDailyChallenges", "unlockCopa", "unlockVuD"})
    EXPECT_EQ(pw::Prefs::Current().GetInt(key, 0), 0) << key;
}

TEST(ModeProgress, UnlockFlagsOnlyOnceTheCareersLastTrophyIsClaimed) {
  MenuFixture f;
  const DevProfiles::Profile* p = DevProfiles::Find("career-complete");
  ASSERT_TRUE(p);
  // Seeded before the boot, because the unlock flags are decided while the menu starts.
  p->seed();
  f.Boot();
  for (const char* key : {"unlockDailyChallenges", "unlockCopa", "unlockVuD"})
    EXPECT_EQ(pw::Prefs::Current().GetInt(key, 0), 1) << key;
  // The flags reached the disk at once.
  std::ifstream in(f.te.dataDir() / "prefs.json");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  // Reads the file itself and not the preferences object, which would report the flag even if it
  // had never been flushed. The search depends on the exact spacing the writer puts after the
  // colon.
  EXPECT_NE(text.find("\"unlockCopa\": 1"), std::string::npos);
  // The last trophy node is open: quick match was loaded before the routing.
  auto loads = f.Field("menu_mode_load", "mode");
  ASSERT_FALSE(loads.empty());
  // Only the first load is checked; which screen the routing loads afterwards does not matter
  // here.
  EXPECT_EQ(loads.front(), "quick_match");
}

TEST(ModeProgress, ADamagedSaveIsSetAsideBeforeTheFreshOneIsSaved) {
  MenuFixture f;
  // The temporary stream closes at the end of this statement, so the damaged text is on disk
  // before the menu reads it.
  std::ofstream(f.te.dataDir() / "copaProgress.save") << "not a save";
  f.Boot();
  EXPECT_TRUE(Exists(f, "copaProgress.save.bad"));
  std::ifstream bad(f.te.dataDir() / "copaProgress.save.bad");
  std::string kept((std::istreambuf_iterator<char>(bad)), {});
  // The set-aside copy must keep the damaged content unchanged, so that nothing of the user's file
  // is lost when the fresh one takes its name.
  EXPECT_EQ(kept, "not a save");
  EXPECT_TRUE(Exists(f, "copaProgress.save"));
  // The fresh file loads at the next start: nothing more is set aside.
  f.Restart();
  f.Boot();
  // A second damaged file would get a numbered name beside the first, so its absence shows that
  // the fresh save loaded properly.
  EXPECT_FALSE(Exists(f, "copaProgress.save.bad.1"));
}

TEST(ModeProgress, AChosenTournamentWhoseFileIsMissingLosesItsNation) {
  MenuFixture f;
  // Team 2 is chosen but no tournament save is written, so the menu meets a choice with nothing
  // behind it.
  GameData::SetInt(Core::SelectedTournamentTeamIDKey, 2);
  GameData::SetInt(Core::TournamentVersionKey, 2);
  MainMenu* menu = f.Boot();
  EXPECT_EQ(menu->SelectedTournamentTeamID(), 0);
  // Starts at -1, so the 0 expected below must come from the store: the choice is written back as
  // 0, not merely dropped in memory.
  int stored = -1;
  EXPECT_TRUE(GameData::GetInt(Core::SelectedTournamentTeamIDKey, stored));
  EXPECT_EQ(stored, 0);
  EXPECT_EQ(pw::Prefs::Current().GetInt("unlockTournament", 0), 0);  // no career behind the user
}

}  // namespace
