// The career strip in the real menu scene: the first show, single pending unlocks, the press
// feedback, the locked cards' hint and the daily countdown.
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/progress/CareerProgress.h"
#include "engine/ui/Text.h"
#include "game/core/Core.h"
#include "game/core/GameClock.h"
#include "game/core/Utils.h"
#include "game/core/StringFormat.h"
#include "game/devtools/DevProfiles.h"
#include "game/services/Vud.h"
#include "game/ui/modes/CareerModeKinds.h"
#include "engine/core/GameObject.h"
#include "game/match/Effects.h"
#include "game/ui/modes/ModesUI.h"
#include "game/ui/shell/MenuFixture.h"

namespace {
using menutest::MenuFixture;
using Strings = std::vector<std::string>;

// Every run here starts at this instant, as --now does: the daily countdown reads the game clock.
constexpr int64_t kNow = 1'700'000'000;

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
  GameClock::StartAt(kNow);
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

// A locked card answers a tap with its shake (its line already says what unlocks it) and opens
// nothing; "New" shows only on open cards, never on a locked one.
TEST(Strip, ALockedCardShakesOnATapAndOnlyOpenCardsAreNew) {
  MenuFixture f;
  MainMenu* m = f.Boot(20);
  m->CareerClicked(false);
  f.te.Frames(70);
  ModesUI* s = Strip(m);
  ASSERT_TRUE(s);
  CareerMode* locked = s->Card(1);
  ASSERT_TRUE(locked && locked->Locked());
  for (int i = 1; i < 6; ++i)
    if (CareerMode* c = s->Card(i); c && c->newTr) EXPECT_EQ(c->newTr->gameObject()->activeSelf(), !c->Locked()) << i;
  pw::ui::PointerEventData tap;
  locked->OnPointerClick(tap);
  f.te.Frames(2);
  EXPECT_EQ(locked->LastTrigger(), "locked");
  EXPECT_EQ(f.Field("menu_card_locked", "card").size(), 1u);
  EXPECT_EQ(m->CurrentContext(), MenuContext::Career);
}

// A finished career whose modes have all been set up once; only `pending` (if any) waits to unlock.
MainMenu* BootFinished(MenuFixture& f, const char* pending, std::initializer_list<const char*> profiles = {}) {
  GameClock::StartAt(kNow);
  DevProfiles::Find("career-complete")->seed();
  for (const char* p : profiles) DevProfiles::Find(p)->seed();
  f.Boot(20);
  for (const char* key : {"unlockBasics", "unlockDailyChallenges", Core::UnlockCopaKey, Core::UnlockVuDKey, "unlockTournament", "unlockSeason"})
    pw::Prefs::Current().SetInt(key, 0);
  if (pending) pw::Prefs::Current().SetInt(pending, 1);
  // Codes a seeded competition left for the overlays are not what the strip is about.
  pw::Prefs::Current().DeleteKey(Core::RewardKey);
  pw::Prefs::Current().DeleteKey(Core::FinishedKey);
  pw::Prefs::Current().Flush();
  f.Restart();
  GameClock::StartAt(kNow);  // a new run starts the clock afresh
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

bool On(const pw::Ref<pw::ui::Text>& t) { return t && t->gameObject()->activeSelf(); }
bool On(const pw::Ref<Effects>& e) { return e && e->gameObject()->activeSelf(); }
bool On(const pw::Ref<pw::GameObject>& o) { return o && o->activeSelf(); }

std::string Matchday(int week) {
  const std::string word = Vud::Get("career_match_1");
  return word.substr(0, word.find(' ')) + " " + std::to_string(week);
}

// What each card says over a finished career, by the competition seeded on top of it.
struct CardCase {
  const char* name;
  const char* profile;  // nullptr: the finished career alone
  int card;
  const char* line;  // a text key; nullptr: the state line hidden
  int matchday;      // with line "matchday": the season's matchday shown
  bool mark, badge;
};

class CardStates : public ::testing::TestWithParam<CardCase> {};

TEST_P(CardStates, StateLineMarkAndBadgeFollowTheMode) {
  const CardCase& c = GetParam();
  MenuFixture f;
  std::initializer_list<const char*> none = {}, one = {c.profile};
  MainMenu* m = BootFinished(f, nullptr, c.profile ? one : none);
  m->CareerClicked(false);
  f.te.Frames(30);
  CareerMode* card = Strip(m)->Card(c.card);
  ASSERT_TRUE(card);
  EXPECT_FALSE(card->Locked());
  EXPECT_EQ(On(card->bottomText), c.line != nullptr);
  if (c.line) EXPECT_EQ(card->bottomText->text(), c.matchday ? Matchday(c.matchday) : Vud::Get(c.line));
  EXPECT_EQ(On(card->exclamationMark), c.mark);
  EXPECT_EQ(On(card->serpa), c.badge);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, CardStates,
    ::testing::Values(CardCase{"CareerCompleted", nullptr, 0, "label_completed", 0, false, false},
                      CardCase{"DailyWithoutAName", nullptr, 1, nullptr, 0, true, true},
                      CardCase{"VuDWithoutAClub", nullptr, 2, nullptr, 0, true, true},
                      CardCase{"ZeriWithoutATeam", nullptr, 3, nullptr, 0, true, true},
                      CardCase{"TournamentWithoutANation", nullptr, 4, nullptr, 0, true, true},
                      CardCase{"SeasonWithoutAClub", nullptr, 5, nullptr, 0, true, true},
                      CardCase{"VuDQualified", "vud-qualified", 2, "copa_stage_tournament", 0, false, false},
                      CardCase{"ZeriQualified", "zeri-qualified", 3, "copa_stage_tournament", 0, false, false},
                      CardCase{"TournamentFirstStage", "tournament-start", 4, "tournament_stage0", 0, false, false},
                      CardCase{"TournamentFinal", "tournament-final", 4, "tournament_stage3", 0, false, false},
                      CardCase{"TournamentWon", "tournament-won", 4, "label_completed", 0, false, false},
                      CardCase{"SeasonFirstMatchday", "season-start", 5, "matchday", 1, false, false},
                      CardCase{"SeasonLastMatchday", "season-last-round", 5, "matchday", 9, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

std::vector<pw::Vector2> Places(ModesUI* s) {
  std::vector<pw::Vector2> out;
  for (int i = 0; i < ModesUI::NumCards; ++i)
    out.push_back(s->Card(i) ? s->Card(i)->GetComponent<pw::ui::RectTransform>()->anchoredPosition() : pw::Vector2{});
  return out;
}

// The completed order: the career card in the last slot, every other one a slot to the left.
std::vector<pw::Vector2> CompletedOrder(const std::vector<pw::Vector2>& first) {
  std::vector<pw::Vector2> out(first.size());
  for (size_t i = 0; i < first.size(); ++i) out[i] = i == 0 ? first.back() : first[i - 1];
  return out;
}

TEST(Strip, TheFirstShowAfterTheCareerUnlocksTheOtherFiveModesInTurn) {
  MenuFixture f;
  BootFinished(f, nullptr);
  for (const char* key : {"unlockDailyChallenges", Core::UnlockCopaKey, Core::UnlockVuDKey, "unlockTournament", "unlockSeason"})
    pw::Prefs::Current().SetInt(key, 1);
  pw::Prefs::Current().Flush();
  f.Restart();
  GameClock::StartAt(kNow);
  MainMenu* m = f.Boot(20);
  ModesUI* s = Strip(m);
  const std::vector<pw::Vector2> first = Places(s);  // left in the layout's order
  m->CareerClicked(false);
  f.te.Frames(2);
  EXPECT_TRUE(s->BlockInput());
  const pw::Vector2 content = s->scrollRect->content->anchoredPosition();
  for (int i = 0; i < 600 && s->BlockInput(); ++i) f.te.Frames(1);
  EXPECT_FALSE(s->BlockInput());
  EXPECT_EQ(Unlocks(f), (Strings{"daily_challenges", "zeri", "vud", "tournament", "season"}));
  for (const char* key : {"unlockDailyChallenges", Core::UnlockCopaKey, Core::UnlockVuDKey, "unlockTournament", "unlockSeason"})
    EXPECT_EQ(Stored(key), 0) << key;
  EXPECT_EQ(s->Card(0)->bottomText->text(), Vud::Get("label_completed"));
  EXPECT_EQ(Places(s), CompletedOrder(first));
  EXPECT_NE(s->scrollRect->content->anchoredPosition(), content);  // brought the daily card into view
  for (int i = 0; i < ModesUI::NumCards; ++i) EXPECT_FALSE(s->Card(i)->Locked()) << i;
  // The next menu lays the strip out in that order at once and unlocks nothing more.
  f.Restart();
  GameClock::StartAt(kNow);
  m = f.Boot(20);
  EXPECT_EQ(Places(Strip(m)), CompletedOrder(first));
  m->CareerClicked(false);
  f.te.Frames(5);
  EXPECT_TRUE(Unlocks(f).empty());
}

TEST(Strip, APressShrinksTheCardToNinetyFivePercentInATenthOfASecond) {
  MenuFixture f;
  GameClock::StartAt(kNow);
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
  // The cycle was seeded at kNow with a day to run; this run starts at kNow again.
  MainMenu* m = BootFinished(f, nullptr, {"daily-midcycle"});
  m->CareerClicked(false);
  f.te.Frames(70);  // 90 frames into the run: a day less 1.5 s left
  auto* daily = dynamic_cast<DailyChallengeCareerMode*>(Strip(m)->Card(1));
  ASSERT_TRUE(daily && daily->Interactable());
  const std::string format = Vud::Get("challenge_cycle_timeout");
  EXPECT_EQ(daily->bottomText->text(), StringFormat(format, Utils::WhiteBold(std::string("23:59:58"))));
  EXPECT_LT(daily->UpdateTimer(), 1000.0f);
  f.te.Frames(120);  // two seconds on, two seconds less
  EXPECT_EQ(daily->bottomText->text(), StringFormat(format, Utils::WhiteBold(std::string("23:59:56"))));
}

}  // namespace
