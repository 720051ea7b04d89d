// The career strip in the real menu scene: the first show, single pending unlocks, the press
// feedback, the locked cards' hint and the daily countdown.
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/progress/CareerProgress.h"
#include "engine/ui/Text.h"
#include "game/core/Core.h"
#include "game/core/Utils.h"
#include "game/core/StringFormat.h"
#include "game/devtools/DevProfiles.h"
#include "game/services/Vud.h"
#include "game/ui/modes/CareerModeKinds.h"
#include "game/ui/modes/ModesUI.h"
#include "game/ui/shell/MenuFixture.h"

namespace {
using menutest::MenuFixture;
using Strings = std::vector<std::string>;

int Stored(const char* key, int def = 0) { return pw::Prefs::Current().GetInt(key, def); }

ModesUI* Strip(MainMenu* m) { return dynamic_cast<ModesUI*>(m->gamemodesWindow.Get()); }

Strings Unlocks(MenuFixture& f) {
  Strings out;
  for (auto& l : f.te->trace().lines())
    if (l["event"] == "mode_unlock") out.push_back(l["card"]);
  return out;
}

TEST(Strip, AFreshInstallUnlocksTheCareerCardOnFirstShow) {
  MenuFixture f;
  MainMenu* m = f.Boot(20);
  ModesUI* s = Strip(m);
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->Card(0)->Locked());
  EXPECT_TRUE(s->Card(1)->Locked());
  m->CareerClicked(false);
  EXPECT_EQ(Unlocks(f), Strings{"career_basics"});
  EXPECT_EQ(Stored("unlockBasics", 1), 0);
  EXPECT_TRUE(s->BlockInput());
  f.te.Frames(70);
  EXPECT_FALSE(s->BlockInput());
  EXPECT_FALSE(s->Card(0)->Locked());
  EXPECT_EQ(s->Card(0)->bottomText->text(), StringFormat(BasicsCareerMode::numberFormat, 0, [] {
              int total = 0, done = 0;
              MainMenu::Instance()->CareerProgressHeld()->GetStats(total, done);
              return total;
            }()));
  // The other modes wait for the career: locked, with the hint, whatever their flag.
  EXPECT_EQ(s->Card(2)->bottomText->text(),
            StringFormat(Vud::Get("complete_mode_unlock"), Utils::WhiteBold(Vud::Get("complete_mode_unlock_basics"))));
}

// A finished career whose modes have all been set up once; only `pending` (if any) waits to unlock.
MainMenu* BootFinished(MenuFixture& f, const char* pending, std::initializer_list<const char*> profiles = {}) {
  DevProfiles::Find("career-complete")->seed();
  for (const char* p : profiles) DevProfiles::Find(p)->seed();
  f.Boot(20);
  for (const char* key : {"unlockBasics", "unlockDailyChallenges", Core::UnlockCopaKey, Core::UnlockVuDKey, "unlockTournament", "unlockSeason"})
    pw::Prefs::Current().SetInt(key, 0);
  if (pending) pw::Prefs::Current().SetInt(pending, 1);
  pw::Prefs::Current().Flush();
  f.Restart();
  return f.Boot(20);
}

struct PendingCase {
  const char* name;
  const char* flag;
  int card;
  bool viewMoves;
  const char* unlocked;
};

class SinglePending : public ::testing::TestWithParam<PendingCase> {};

TEST_P(SinglePending, OnlyThatCardUnlocksWithoutTheSlide) {
  const PendingCase& c = GetParam();
  MenuFixture f;
  MainMenu* m = BootFinished(f, c.flag);
  ModesUI* s = Strip(m);
  const pw::Vector2 before = s->Card(0)->GetComponent<pw::ui::RectTransform>()->anchoredPosition();
  const pw::Vector2 content = s->scrollRect->content->anchoredPosition();
  m->CareerClicked(false);
  f.te.Frames(30);
  EXPECT_EQ(s->scrollRect->content->anchoredPosition() != content, c.viewMoves);
  f.te.Frames(60);
  EXPECT_EQ(Unlocks(f), Strings{c.unlocked});
  EXPECT_EQ(Stored(c.flag), 0);
  EXPECT_EQ(s->Card(0)->GetComponent<pw::ui::RectTransform>()->anchoredPosition(), before);  // placed by Init already
  f.te.Frames(70);
  EXPECT_FALSE(s->BlockInput());
  EXPECT_FALSE(s->Card(c.card)->Locked());
}

INSTANTIATE_TEST_SUITE_P(Cards, SinglePending,
                         ::testing::Values(PendingCase{"Season", "unlockSeason", 5, false, "season"},
                                           PendingCase{"Zeri", Core::UnlockCopaKey, 3, true, "zeri"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Strip, APressShrinksTheCardToNinetyFivePercentInATenthOfASecond) {
  MenuFixture f;
  pw::Prefs::Current().SetInt("unlockBasics", 0);
  MainMenu* m = f.Boot(20);
  m->CareerClicked(false);
  CareerMode* card = Strip(m)->Card(0);
  pw::ui::PointerEventData e;
  card->OnPointerDown(e);
  f.te.Frames(3);
  EXPECT_GT(card->ScaleFactor(), 0.95f);
  f.te.Frames(4);
  EXPECT_FLOAT_EQ(card->ScaleFactor(), 0.95f);
  card->OnPointerUp(e);
  f.te.Frames(7);
  EXPECT_FLOAT_EQ(card->ScaleFactor(), 1.0f);
}

TEST(Strip, TheDailyCardCountsTheCycleDown) {
  MenuFixture f;
  MainMenu* m = BootFinished(f, nullptr, {"daily-midcycle"});
  m->CareerClicked(false);
  f.te.Frames(70);  // shown cards keep their line; the countdown refreshes within a second
  auto* daily = dynamic_cast<DailyChallengeCareerMode*>(Strip(m)->Card(1));
  ASSERT_TRUE(daily && daily->Interactable());
  const std::string line = daily->bottomText->text();
  // "HH:MM:SS" in white bold inside the countdown text.
  const size_t colon = line.find(':');
  ASSERT_NE(colon, std::string::npos) << "[" << line << "]";
  EXPECT_EQ(line[colon + 3], ':') << line;
  EXPECT_LT(daily->UpdateTimer(), 1000.0f);
}

}  // namespace
