// The rating and cross-promotion pop-ups over real menu starts.
#include <filesystem>
#include <fstream>

#include "engine/storage/Prefs.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "engine/platform/PlatformServices.h"
#include "game/ui/base/CrossPromo.h"
#include "MenuFixture.h"

namespace {
using menutest::MenuFixture;

// Tells an absent value (-1) from a stored 0, which the checks for a written reset rely on.
int Hashed(const char* key) {
  int v = 0;
  return GameData::GetInt(key, v) ? v : -1;
}

// Counts the show events in the analytics file on disk. The file is kept across restarts, so the
// number is a running total; a file that cannot be opened counts as 0.
int PromoShows(MenuFixture& f) {
  std::ifstream in(f.te.dataDir() / "analytics.jsonl");
  int n = 0;
  for (std::string line; std::getline(in, line);) n += line.find("\"cross_promo_show\"") != std::string::npos;
  return n;
}

TEST(CrossPromotion, ShownAtTheSecondAndFourthEligibleStartOnly) {
  MenuFixture f;
  struct Boot {
    int counter, sessions, shows;
    bool held;
  };
  // Start 1 raises the sessions to 1. Start 2 is the second session, so the pop-up shows, the
  // counter becomes 1 and the sessions return to 0. Starts 3 and 4 repeat this up to counter 2,
  // after which start 5 neither shows anything nor counts a session. The shows column is
  // cumulative.
  const Boot boots[] = {{0, 1, 0, false}, {1, 0, 1, true}, {1, 1, 1, false}, {2, 0, 2, true}, {2, 0, 2, false}};
  for (size_t i = 0; i < std::size(boots); ++i) {
    SCOPED_TRACE("start " + std::to_string(i + 1));
    // The first pass uses the fresh fixture; later ones restart over the same data, so the
    // counters carry on.
    if (i) f.Restart();
    MainMenu* menu = f.Boot();
    ASSERT_TRUE(menu && menu->StartDone());
    EXPECT_EQ(Hashed(CrossPromo::CounterKey) < 0 ? 0 : Hashed(CrossPromo::CounterKey), boots[i].counter);
    EXPECT_EQ(Hashed("crossPromoSessions") < 0 ? 0 : Hashed("crossPromoSessions"), boots[i].sessions);
    EXPECT_EQ(menu->HeldCrossPromo() != nullptr, boots[i].held);
    pw::Prefs::Current().Flush();  // as the game does when it quits
    EXPECT_EQ(PromoShows(f), boots[i].shows);
  }
}

TEST(CrossPromotion, ClosingReleasesTheWindowAndForcingIgnoresTheCounters) {
  MenuFixture f;
  // A counter of 2 is where the ordinary starts stop showing the pop-up, so Boot must hold none.
  // The forced call still shows it and raises the counter to 3.
  GameData::SetInt(CrossPromo::CounterKey, 2);
  MainMenu* menu = f.Boot();
  EXPECT_FALSE(menu->HeldCrossPromo());
  menu->StartRoutine(menu->ShowCrossPromo(true));
  f.te.Frames(5);
  CrossPromo* promo = menu->HeldCrossPromo();
  ASSERT_TRUE(promo);
  EXPECT_EQ(Hashed(CrossPromo::CounterKey), 3);
  // Hashed gives -1 for an absent value, so this needs a 0 that was really written.
  EXPECT_EQ(Hashed("crossPromoSessions"), 0);
  promo->Cancel();
  f.te.Frames(60);
  EXPECT_FALSE(menu->HeldCrossPromo());
}

// The stored session plus this start makes 2, which is enough to show. The address does not load,
// so the sessions stay at 2 instead of going back to 0, and the next start is eligible again.
TEST(CrossPromotion, AnUnknownAddressShowsNothingAndKeepsTheSessionsForNextTime) {
  MenuFixture f;
  GameData::SetInt("crossPromoSessions", 1);
  MainMenu* menu = f.Boot(20, std::nullopt, [](MainMenu* m) { m->crossPromoAddress = "Prompts/Nowhere"; });
  EXPECT_FALSE(menu->HeldCrossPromo());
  EXPECT_FALSE(menu->gameModeLoadingAnim->IsShown());  // the spinner went again
  EXPECT_EQ(Hashed("crossPromoSessions"), 2);
  EXPECT_EQ(f.Field("menu_popup_missing", "address"), std::vector<std::string>{"Prompts/Nowhere"});
}

// While the rating window is held, the start is not done and the home buttons stay hidden.
// Cancelling lets the routine finish, and the request flag is then stored as 0.
TEST(RatingPrompt, TheStartWaitsWhileItIsOpenAndGoesHomeAfter) {
  MenuFixture f;
  GameData::SetInt(Core::ShowRateDialogKey, 1);
  MainMenu* menu = f.Boot(30);
  ASSERT_TRUE(menu->HeldRateWindow());
  EXPECT_TRUE(menu->WaitForRateDialog());
  EXPECT_FALSE(menu->StartDone());
  EXPECT_TRUE(menu->mainButtonsWindow->IsHidden());
  menu->HeldRateWindow()->Cancel();
  f.te.Frames(60);
  EXPECT_FALSE(menu->HeldRateWindow());
  EXPECT_FALSE(menu->WaitForRateDialog());
  EXPECT_TRUE(menu->StartDone());
  EXPECT_FALSE(menu->mainButtonsWindow->IsHidden());
  EXPECT_EQ(Hashed(Core::ShowRateDialogKey), 0);
}

// A failed load must not leave the start waiting. The flag stays 1, since no prompt was seen.
TEST(RatingPrompt, AWindowThatFailsToLoadLetsTheStartGoOnAndComesBackNextTime) {
  MenuFixture f;
  GameData::SetInt(Core::ShowRateDialogKey, 1);
  MainMenu* menu = f.Boot(30, std::nullopt, [](MainMenu* m) { m->rateWindowAddress = "Prompts/Nowhere"; });
  EXPECT_TRUE(menu->StartDone());
  EXPECT_FALSE(menu->WaitForRateDialog());
  EXPECT_FALSE(menu->loadingAnim->IsShown());
  // With no prompt shown the home comes back.
  EXPECT_FALSE(menu->mainButtonsWindow->IsHidden());
  EXPECT_EQ(Hashed(Core::ShowRateDialogKey), 1);
}

TEST(Prefs, ACodeThatCannotBeHonouredIsClearedOnDisk) {
  MenuFixture f;
  pw::Prefs::Current().SetInt(Core::FinishedKey, 7);
  // Puts the 7 on disk first, so the 0 found after the start must come from a later write. No team
  // is stored for that code, which is why the start clears it.
  pw::Prefs::Current().Flush();
  f.Boot();
  std::ifstream in(f.te.dataDir() / "prefs.json");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(text.find("\"finished\": 0"), std::string::npos);
}

// Focus loss is tried with the value 1 and pause with 2. The values differ so that the pause step
// cannot pass on what the focus step wrote.
TEST(Prefs, FocusLossAndPauseFlush) {
  MenuFixture f;
  f.Boot();
  auto& app = pw::PlatformServices::Get().app();
  for (int step = 0; step < 2; ++step) {
    pw::Prefs::Current().SetInt("probe", step + 1);
    if (step == 0) app.RaiseFocus(false);
    else app.RaisePause(true);
    std::ifstream in(f.te.dataDir() / "prefs.json");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("\"probe\": " + std::to_string(step + 1)), std::string::npos) << step;
  }
}

}  // namespace
