#include "game/practice/PratciseGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/GameData.h"
#include "game/core/Core.h"
#include "game/core/GameClock.h"
#include "engine/core/Trace.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/content/BaseChallengeDefinition.h"
#include "game/content/Database.h"
#include "game/content/DailyChallengeDatabase.h"
#include "game/content/LevelChallengeRank.h"
#include "game/content/PratciseDatabase.h"
#include "game/core/Utils.h"
#include "game/match/GameInfo.h"
#include "game/practice/MiniGameRegistry.h"
#include "game/practice/PracticeResultUI.h"
#include "game/practice/PratciseBubble.h"
#include "game/practice/PratciseChallengeStars.h"
#include "game/practice/PracticePrefabs.h"
#include "game/practice/PratciseData.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/Leveling.h"
#include "game/progress/DailyChallengeCycleItem.h"
#include "game/progress/DailyChallengeProgress.h"
#include "game/progress/DailyChallengeProgressLadder.h"
#include "game/progress/DailyChallengeProgressLadderItem.h"
#include "game/progress/DailyChallengeProgressSave.h"
#include <tuple>
#include "engine/platform/PlatformServices.h"
#include "game/services/IAdFactory.h"
#include "game/services/IAdProvider.h"
#include "support/FileSizeLimit.h"
#include "support/TestEngine.h"

namespace {

// Records every call of the contract in order.
class CallLog : public PratciseData {
 public:
  static inline std::vector<std::string>* log = nullptr;
  void Note(const std::string& s) {
    if (log) log->push_back(s);
  }
  void Init(const PratciseDefinition*) override { Note("Init"); }
  void Restart(bool first) override { Note(first ? "Restart(true)" : "Restart(false)"); }
  bool Prepare() override {
    Note("Prepare");
    return true;
  }
  void Play() override { Note("Play"); }
  void StartEmocie(bool w) override { Note(w ? "StartEmocie(true)" : "StartEmocie(false)"); }
  void StopEmocie() override { Note("StopEmocie"); }
};

class PratciseGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CallLog::log = &calls;
    MiniGameRegistry::SetOverride([](pw::GameObject* go) -> PratciseData* { return go->AddComponent<CallLog>(); });
  }
  void TearDown() override { CallLog::log = nullptr; }

  // Starts a level of the career row and runs its start routine.
  PratciseGame* Start(int row, int objectives = -1, int attempts = -1) {
    if (objectives >= 0 || attempts >= 0) {
      const BaseCareerDefinition* r = PratciseGame::FindRow(GameType::Pratcise, row);
      PratciseDefinition* def = Database::Pratcises()->GetPratciseById(r->PratciseId());
      if (objectives >= 0) def->numObjectives = objectives;
      if (attempts >= 0) def->numAttempts = attempts;
    }
    CareerProgress career;
    if (!career.LoadProgress(false)) career.SetUpMap();
    GameInfo::Instance()->SetPratciseGame(row);
    pw::GameObject::Create("Leveling")->AddComponent<Leveling>();
    game = pw::GameObject::Create("PratciseGame")->AddComponent<PratciseGame>();
    te.Frames(3);
    return game;
  }
  void Tap() {
    te->input().FeedTouchDown(0, {640, 360});
    te.Frames(1);
    te->input().FeedTouchUp(0, {640, 360});
    te.Frames(1);
  }
  // Plays one attempt: the tap that starts it, then the report.
  void Attempt(char r) {
    Tap();
    if (r == 'S') game->PratciseSuccess();
    else game->PratciseFailed();
  }

  pwtest::TestEngine te;
  std::vector<std::string> calls;
  PratciseGame* game = nullptr;
};

TEST_F(PratciseGameTest, AttemptLoopEndsTheLevelByObjectivesAndAttemptsLeft) {
  struct Case {
    const char* name;
    int objectives, attempts;
    std::string reports;
    size_t overAt;  // 1-based report that ends the level; 0: never
    bool won;
  };
  const std::vector<Case> cases = {
      {"no objective by attempt 8 cannot reach 3", 3, 10, "FFFFFFFF", 8, false},
      {"attempt 10 ends in any case", 3, 10, "SSFFFFFFFF", 10, false},
      {"the last objective wins with attempts left", 3, 10, "SFSS", 4, true},
      {"a success on the last attempt without all objectives", 3, 3, "SFS", 2, false},
      {"without an attempt limit failures never end it", 3, 0, "FFFFFFFFFFFFFFFFFFFF", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    te.Restart();
    SetUp();
    Start(1, c.objectives, c.attempts);
    size_t overAt = 0;
    for (size_t i = 0; i < c.reports.size() && !overAt; ++i) {
      Attempt(c.reports[i]);
      if (game->PratciseIsOver()) overAt = i + 1;
    }
    EXPECT_EQ(overAt, c.overAt);
    EXPECT_EQ(game->Won(), c.won);
  }
}

TEST_F(PratciseGameTest, ContractCallsComeInTheirOrder) {
  Start(1);
  Attempt('F');
  Tap();  // the next attempt starts at once, without Prepare or Play
  game->PratciseSuccess();
  const std::vector<std::string> want = {"Init",  "StopEmocie", "Restart(true)",  "Prepare",           "Play",
                                         "StartEmocie(false)", "StopEmocie", "Restart(false)", "StartEmocie(true)"};
  EXPECT_EQ(calls, want);
  calls.clear();
  game->RetryLevel();
  EXPECT_EQ(calls, (std::vector<std::string>{"StopEmocie", "Restart(true)"}));
  EXPECT_EQ(game->ActualAttempts(), 1);
  EXPECT_EQ(game->ActualObjectives(), 0);
}

TEST_F(PratciseGameTest, HintOpensByItselfAfterTheThirdFailedAttemptWithOneObjective) {
  for (int row : {1, 25}) {
    SCOPED_TRACE(row);
    TearDown();
    te.Restart();
    SetUp();
    Start(row, 3, 10);
    Attempt('S');
    Attempt('F');
    EXPECT_FALSE(game->ShowHintPending());
    Attempt('F');  // attempt 3 = 1 objective + 2
    EXPECT_EQ(game->ShowHintPending(), row != 25);
  }
}

TEST_F(PratciseGameTest, ATapInTheLastSecondShowsTheResultOnce) {
  Start(1, 1, 10);
  PracticeResultUI* screen = PracticeResultUI::Create(game);
  game->resultUi = screen;
  Attempt('S');
  ASSERT_TRUE(game->PratciseIsOver());
  Tap();
  EXPECT_FALSE(screen->IsHidden());
  EXPECT_EQ(screen->RightKey(), "label_continue");
  screen->Hide();  // had the 1 s routine not seen it shown, it would bring it back
  te.Frames(90);
  EXPECT_TRUE(screen->IsHidden());
}

TEST_F(PratciseGameTest, CareerCompletionOpensTheNextNodeOnceAndGivesOnePoint) {
  Start(1, 1, 10);
  const int xpBefore = Leveling::Instance()->CurrentXp();
  Attempt('S');
  CareerProgress saved;
  ASSERT_TRUE(saved.LoadProgress(false));
  std::shared_ptr<CareerProgressNode> one, two;
  ASSERT_TRUE(saved.GetProgressById(1, one));
  ASSERT_TRUE(saved.GetProgressById(2, two));
  EXPECT_TRUE(one->Completed());
  EXPECT_TRUE(two->Open());
  EXPECT_EQ(Leveling::Instance()->CurrentXp(), xpBefore + 1);
  EXPECT_EQ(game->XpFrom(), xpBefore);
  EXPECT_EQ(game->XpTo(), xpBefore + 1);
  EXPECT_TRUE(GameInfo::Instance()->CareerAnim());
  EXPECT_EQ(GameInfo::Instance()->NextNodeId(), 2);
  // A replay writes nothing and gives nothing.
  game->RetryLevel();
  Attempt('S');
  EXPECT_EQ(Leveling::Instance()->CurrentXp(), xpBefore + 1);
  EXPECT_FALSE(game->CompleteProgress(true));
}

// A won level the career file cannot keep is not shown as a first win: no experience, no map
// animation, and the level stays open to be won again.
TEST_F(PratciseGameTest, AWinTheCareerFileCannotKeepGivesNothing) {
  Start(1, 1, 10);
  const int xpBefore = Leveling::Instance()->CurrentXp();
  pwtest::WithFileSizeLimit(0, [&] {
    Attempt('S');
    return 0;
  });
  EXPECT_TRUE(game->Won());
  EXPECT_EQ(Leveling::Instance()->CurrentXp(), xpBefore);
  EXPECT_FALSE(GameInfo::Instance()->CareerAnim());
  int reports = 0;
  for (const auto& l : te->trace().lines())
    if (l["event"] == "practice_complete") {
      ++reports;
      EXPECT_EQ(l["firstRun"], false);
    }
  EXPECT_EQ(reports, 1);
  CareerProgress saved;
  ASSERT_TRUE(saved.LoadProgress(false));
  std::shared_ptr<CareerProgressNode> one;
  ASSERT_TRUE(saved.GetProgressById(1, one));
  EXPECT_FALSE(one->Completed());
}

TEST_F(PratciseGameTest, SpecialNodeCompletesWithoutExperience) {
  CareerProgress career;
  career.SetUpMap();
  career.OpenNode(24);
  Start(24, 1, 10);
  const int xp = Leveling::Instance()->CurrentXp();
  Attempt('S');
  EXPECT_TRUE(game->Won());
  EXPECT_EQ(Leveling::Instance()->CurrentXp(), xp);
  EXPECT_EQ(game->XpFrom(), game->XpTo());
}

TEST(PratciseGameRules, TimerFormatAndWarning) {
  struct Case {
    float seconds;
    const char* shown;
    bool warning;
  };
  for (const Case& c : {Case{10, "00:10", true}, Case{9.5f, "00:09", false}, Case{8, "00:08", true},
                        Case{0, "00:00", true}, Case{-4, "00:00", true}, Case{11, "00:11", false},
                        Case{70, "01:10", false}, Case{6000, "99:59", false}}) {
    SCOPED_TRACE(c.seconds);
    int m = 0, s = 0;
    EXPECT_EQ(Utils::FormatTime(std::max(c.seconds, 0.0f), m, s), c.shown);
    EXPECT_EQ(PratciseGame::TimerWarning(c.seconds), c.warning);
  }
}

TEST(PratciseGameRules, ParticleGravityFollowsTheWorldsGravity) {
  EXPECT_FLOAT_EQ(PratciseGame::GravityModifier(0.5f, -9.81f), 0.5f);
  EXPECT_FLOAT_EQ(PratciseGame::GravityModifier(0.5f, -9.81f / 2), 1.0f);
  EXPECT_FLOAT_EQ(PratciseGame::GravityModifier(2.0f, -9.81f), 2.0f);
  EXPECT_FLOAT_EQ(PratciseGame::GravityModifier(0.5f, 0.0f), 0.5f);  // no division by zero
}

TEST(PratciseGameRules, InterstitialOnLeaving) {
  struct Case {
    const char* name;
    int64_t now, last;
    int count;
    bool due;
    int countAfter;
  };
  for (const Case& c : {Case{"first leave within 120 s counts", 1000, 950, 0, false, 1},
                        Case{"second leave within 120 s shows one", 1010, 950, 1, true, 2},
                        Case{"past 120 s whatever the count", 1071, 950, 0, true, 0},
                        Case{"same second as the ad does not count", 950, 950, 0, false, 0},
                        Case{"exactly 120 s is still within", 1070, 950, 0, false, 1}}) {
    SCOPED_TRACE(c.name);
    int count = c.count;
    EXPECT_EQ(PratciseGame::InterstitialDue(c.now, c.last, count), c.due);
    EXPECT_EQ(count, c.countAfter);
  }
}

}  // namespace

namespace {

BaseChallengeDefinition Row(LevelChallengeType type, std::vector<int> thresholds) {
  BaseChallengeDefinition row;
  row.type = type;
  for (int t : thresholds) {
    auto r = std::make_unique<LevelChallengeRank>();
    r->threshold = t;
    row.ranks.push_back(std::move(r));
  }
  return row;
}

TEST(ChallengeRanks, RanksWalkedByTheRowsTest) {
  using T = LevelChallengeType;
  struct Case {
    const char* name;
    T type;
    std::vector<int> thresholds;
    int value;
    bool success;
    int rank;  // rank number reached, 0 none
  };
  for (const Case& c : {
           Case{"time 40 of 60/45/30", T::Time, {60, 45, 30}, 40, true, 2},
           Case{"time 61 reaches none", T::Time, {60, 45, 30}, 61, true, 0},
           Case{"a failed time attempt reaches none", T::Time, {60, 45, 30}, 10, false, 0},
           Case{"score 250 of 100/200/300", T::Score, {100, 200, 300}, 250, true, 2},
           Case{"score 250 on a failure report", T::Score, {100, 200, 300}, 250, false, 2},
           Case{"attempts 4 of 5/4/3 (fewer is better)", T::Attempts, {5, 4, 3}, 4, true, 2},
           Case{"attempts 4 of 3/4/5 (more is better)", T::Attempts, {3, 4, 5}, 4, true, 2},
           Case{"attempts with two ranks always reaches both", T::Attempts, {9, 9}, 0, false, 2},
           Case{"no ranks", T::Score, {}, 500, true, 0},
       }) {
    SCOPED_TRACE(c.name);
    const BaseChallengeDefinition row = Row(c.type, c.thresholds);
    EXPECT_EQ(PratciseGame::WalkRanks(row, c.value, true, c.success) + 1, c.rank);
  }
}

// A daily challenge row turned into the case under test, played with the recording mini-game.
class ChallengeTest : public PratciseGameTest {
 protected:
  PratciseGame* StartChallenge(LevelChallengeType type, LevelChallengeTypeFlag flags, int objectives, int attempts,
                               std::vector<int> thresholds) {
    auto* row = Database::DailyChallenges()->GetLevelDataById(1);
    row->type = type;
    row->typeFlag = flags;
    row->numObjectives = objectives;
    row->numAttempts = attempts;
    row->ranks.clear();
    for (int t : thresholds) {
      auto r = std::make_unique<LevelChallengeRank>();
      r->threshold = t;
      row->ranks.push_back(std::move(r));
    }
    GameInfo::Instance()->SetChallengeGame(1, SpecialMode::None);
    game = pw::GameObject::Create("PratciseGame")->AddComponent<PratciseGame>();
    if (withRankIcons) game->challengeStars = PracticePrefabs::ChallengeStars();
    te.Frames(3);
    return game;
  }
  bool withRankIcons = false;
};

// The live rank icons sit over play only: the result and the pause screens hide them, a retry
// and a resume bring them back.
TEST_F(ChallengeTest, LiveRankIconsHideUnderTheResultAndThePause) {
  withRankIcons = true;
  StartChallenge(LevelChallengeType::Time, LevelChallengeTypeFlag::Time, 0, 0, {60, 45, 30});
  game->resultUi = PracticeResultUI::Create(game);
  pw::GameObject* icons = game->challengeStars->gameObject();
  ASSERT_TRUE(icons->activeSelf());
  Tap();
  game->PauseClicked();
  te.Frames(2);
  EXPECT_FALSE(icons->activeSelf()) << "under the pause screen";
  game->ResumeClicked();
  EXPECT_TRUE(icons->activeSelf());
  game->PratciseSuccess(40.0f);
  te.Frames(70);  // the result follows a second later
  ASSERT_FALSE(game->resultUi->IsHidden());
  EXPECT_FALSE(icons->activeSelf()) << "under the result screen";
  game->RetryLevel();
  EXPECT_TRUE(icons->activeSelf());
}

TEST_F(ChallengeTest, TimeChallengeWinsAtTheReachedRankOrLoses) {
  StartChallenge(LevelChallengeType::Time, LevelChallengeTypeFlag::Time, 0, 0, {60, 45, 30});
  Tap();
  game->PratciseSuccess(40.0f);
  EXPECT_TRUE(game->PratciseIsOver());
  EXPECT_TRUE(game->ChallengeSuccess());
  EXPECT_EQ(game->XpTo(), 2);  // the rank number after the write
  game->RetryLevel();
  Tap();
  game->PratciseSuccess(61.0f);
  EXPECT_TRUE(game->PratciseIsOver());
  EXPECT_FALSE(game->ChallengeSuccess());
  EXPECT_EQ(game->XpTo(), 0);
}

TEST_F(ChallengeTest, ForcedFailureOfAScoreChallengeReachesNoRank) {
  StartChallenge(LevelChallengeType::Score, LevelChallengeTypeFlag::Score, 0, 0, {100, 200, 300});
  Tap();
  game->PratciseFailed(250.0f, false, true);
  EXPECT_TRUE(game->PratciseIsOver());
  EXPECT_FALSE(game->ChallengeSuccess());
  game->RetryLevel();
  Tap();
  game->PratciseFailed(250.0f);
  EXPECT_TRUE(game->ChallengeSuccess());
  EXPECT_EQ(game->XpTo(), 2);
}

TEST_F(ChallengeTest, AttemptsChallengeWithThreeObjectivesInFiveAttempts) {
  using F = LevelChallengeTypeFlag;
  StartChallenge(LevelChallengeType::Attempts, F::Attempts | F::Objectives, 3, 5, {5, 4, 3});
  Attempt('F');
  Attempt('F');
  EXPECT_FALSE(game->PratciseIsOver());
  Attempt('F');  // 5 - 3 < 3 - 0
  EXPECT_TRUE(game->PratciseIsOver());
  EXPECT_FALSE(game->ChallengeSuccess());
  game->RetryLevel();
  Attempt('S');
  Attempt('S');
  EXPECT_FALSE(game->PratciseIsOver());
  Attempt('S');
  EXPECT_TRUE(game->ChallengeSuccess());
  EXPECT_EQ(game->GetActualRank(3.0f), 3);  // ranked by attempts used: 3 of 5/4/3
}

}  // namespace

namespace {

// An ad network that always has a rewarded video and grants it.
class GrantingAds : public IAdProvider {
 public:
  int shown = 0;
  bool ShowRewarded() override { return ++shown > 0; }
  bool ShowInterstitial() override { return false; }
  AdState CurrentAdState() const override { return shown ? AdState::Closed : AdState::None; }
  bool ShowAdIfPossible(bool rewarded) override { return rewarded && ShowRewarded(); }
  void ResetValues() override {}
  bool RewardedGiveReward() const override { return shown > 0; }
  bool IsRewardedLoaded() const override { return true; }
  void RequestRewardBasedVideo() override {}
};

TEST_F(PratciseGameTest, RewardedSkipCompletesTheLostNodeOnceAndLeaves) {
  GrantingAds ads;
  IAdFactory::SetInstance(&ads);
  Start(1, 3, 10);
  PracticeResultUI* screen = PracticeResultUI::Create(game);
  game->resultUi = screen;
  for (int i = 0; i < 8; ++i) Attempt('F');
  te.Frames(70);
  ASSERT_FALSE(screen->IsHidden());
  EXPECT_TRUE(screen->SkipShown());
  EXPECT_EQ(screen->LeftKey(), "pratcise_quit");
  EXPECT_EQ(screen->RightKey(), "pratcise_retry");
  const int xp = Leveling::Instance()->CurrentXp();
  game->SkipClicked();
  game->SkipClicked();  // a double tap starts one skip
  te.Frames(5);
  EXPECT_EQ(ads.shown, 1);
  EXPECT_EQ(Leveling::Instance()->CurrentXp(), xp + 1);
  EXPECT_TRUE(game->isLoading());  // on the way to the menu
  CareerProgress saved;
  ASSERT_TRUE(saved.LoadProgress(false));
  std::shared_ptr<CareerProgressNode> one;
  ASSERT_TRUE(saved.GetProgressById(1, one));
  EXPECT_TRUE(one->Completed());
  IAdFactory::SetInstance(nullptr);
}

// The result's buttons hide the screen first; the end of its hide clip retries or leaves.
TEST_F(PratciseGameTest, ResultButtonsActWhenTheHideClipEnds) {
  Start(1, 1, 10);
  PracticeResultUI* screen = PracticeResultUI::Create(game);
  game->resultUi = screen;
  Tap();
  game->PratciseSuccess();
  Tap();
  ASSERT_FALSE(screen->IsHidden());
  game->ResultClicked(false);
  EXPECT_FALSE(screen->IsHidden());  // still fading out
  EXPECT_TRUE(game->PratciseIsOver());
  te.Frames(20);
  EXPECT_TRUE(screen->IsHidden());
  EXPECT_FALSE(game->PratciseIsOver());
  EXPECT_TRUE(game->WaitForTap());
  EXPECT_EQ(game->ActualObjectives(), 0);
  Tap();
  game->PratciseSuccess();
  Tap();
  game->ResultClicked(true);
  EXPECT_FALSE(game->isLoading());
  te.Frames(20);
  EXPECT_TRUE(game->isLoading());  // on the way to the menu
}

// The skip first asks the connectivity check (every 4 s, quiet): offline warns, a timeout ends
// the wait without the internet, and while a check runs another skip is refused.
TEST_F(PratciseGameTest, SkipWaitsForTheConnectivityCheck) {
  GrantingAds ads;
  IAdFactory::SetInstance(&ads);
  auto& net = pw::PlatformServices::Get().connectivity();
  Start(1, 3, 10);
  EXPECT_FLOAT_EQ(net.checkInterval, 4.0f);
  EXPECT_FALSE(net.debugOutput);
  PracticeResultUI* screen = PracticeResultUI::Create(game);
  game->resultUi = screen;
  for (int i = 0; i < 8; ++i) Attempt('F');
  te.Frames(70);
  ASSERT_TRUE(screen->SkipShown());

  net.SetOnline(false);
  game->SkipClicked();
  EXPECT_TRUE(game->WaitingForConnectionCheck());
  EXPECT_TRUE(net.checking());
  te.Frames(3);
  EXPECT_FALSE(game->WaitingForConnectionCheck());
  EXPECT_FALSE(net.checking());  // stopped once answered
  EXPECT_FALSE(game->CanConnect());
  EXPECT_EQ(game->SkipWarning(), "label_nointernet");
  EXPECT_EQ(ads.shown, 0);

  net.SetOnline(true);
  net.SetForceTimeout(true);
  game->SkipClicked();
  te.Frames(3);
  EXPECT_FALSE(game->WaitingForConnectionCheck());
  EXPECT_FALSE(game->CanConnect());  // a timeout is no answer
  EXPECT_EQ(ads.shown, 0);
  net.SetForceTimeout(false);
  IAdFactory::SetInstance(nullptr);
}

// Node 21 leads to a practice match (node 22): it starts with the user's stored club, and
// without a valid one the menu's career map takes over instead of a match with team 0.
TEST_F(PratciseGameTest, ContinueToAPracticeMatchNeedsTheUsersClub) {
  struct Case {
    int storedTeam;  // 0: none stored
    int scene;
  };
  // The data folder lasts across the restarts: nothing stored first.
  for (const Case& c : {Case{0, Core::SceneMainMenu}, Case{99999, Core::SceneMainMenu}, Case{2, Core::SceneMain}}) {
    SCOPED_TRACE(c.storedTeam);
    TearDown();
    te.Restart();
    SetUp();
    if (c.storedTeam) GameData::SetInt(Core::SelectedCareerTeamIDKey, c.storedTeam);
    Start(21);
    game->ContinueClicked();
    int leftFor = -1;
    for (int i = 0; i < 10 && leftFor < 0; ++i) {
      te.Frames(1);
      for (const auto& l : te->trace().lines())
        if (l["event"] == "practice_leave") leftFor = l["scene"];
    }
    EXPECT_EQ(leftFor, c.scene);
    if (c.scene == Core::SceneMain) {
      GameInfo* info = GameInfo::Instance();
      EXPECT_EQ(info->PratciseId(), 22);
      EXPECT_EQ(info->HomeTeamId(), 2);
      // The user plays the home club, the computer the opponent.
      EXPECT_TRUE(info->HomeTeamIsPc());
      EXPECT_FALSE(info->AwayTeamIsPc());
      EXPECT_NE(info->AwayTeamId(), 2);
    }
  }
}

// A second controller in the scene (one loaded over a live one) stays out of the way: no
// subscriptions, no stadium, no mini-game of its own.
TEST_F(PratciseGameTest, ASecondControllerNeitherSubscribesNorLoadsNorBuilds) {
  Start(1);
  te.Frames(30);
  const int64_t subscriptions = pw::Subscription::LiveCount();
  auto loads = [&] {
    size_t n = 0;
    for (const auto& l : te->trace().lines()) n += l["event"] == "scene_loaded";
    return n;
  };
  const size_t loadsBefore = loads();
  calls.clear();
  auto* second = pw::GameObject::Create("PratciseGame")->AddComponent<PratciseGame>();
  te.Frames(30);
  EXPECT_EQ(pw::Subscription::LiveCount(), subscriptions);
  EXPECT_EQ(loads(), loadsBefore);
  EXPECT_TRUE(calls.empty()) << calls.front();
  EXPECT_EQ(PratciseGame::Instance(), game);
  pw::Destroy(second->gameObject());
  te.Frames(2);
  EXPECT_EQ(PratciseGame::Instance(), game) << "the second going takes nothing of the first";
}

// The last ad's time is kept whole past 2038: an ad just shown still counts as recent, so the
// next level left is not given another one (a 32-bit time read back negative and made every
// leave due).
TEST_F(PratciseGameTest, AnAdShownAfter2038KeepsTheNextLeaveFree) {
  GameClock::StartAt(2200000000);
  Utils::HandleAdShowResult();
  int64_t stored = 0;
  ASSERT_TRUE(GameData::GetInt64(Core::LastAdTimeKey, stored));
  EXPECT_GE(stored, 2200000000 - 14 * 3600);  // the wall clock, local offset included
  ASSERT_TRUE(GameData::ApplyChanges());
  te.Restart();  // the stored time outlives the run
  SetUp();
  GameClock::StartAt(2200000030);
  Start(1);
  game->QuitClicked(false);
  te.Frames(10);
  std::vector<bool> ads;
  for (const auto& l : te->trace().lines())
    if (l["event"] == "practice_leave") ads.push_back(l["ad"]);
  EXPECT_EQ(ads, std::vector<bool>{false});
}

// The skip is offered for an open career practice node not yet completed, never for a special
// node, a closed one or one already completed.
TEST_F(PratciseGameTest, SkipIsOfferedOnlyForAnOpenUnfinishedPracticeNode) {
  struct Case {
    int row;
    bool completeFirst;
    bool offered;
  };
  for (const Case& c : {Case{1, false, true}, Case{3, false, false}, Case{24, false, false}, Case{1, true, false}}) {
    SCOPED_TRACE(c.row);
    TearDown();
    te.Restart();
    SetUp();
    Start(c.row);
    if (c.completeFirst) {
      ASSERT_TRUE(game->CompleteProgress(true));
      TearDown();
      te.Restart();  // a later visit reads the stored node
      SetUp();
      Start(c.row);
    }
    EXPECT_EQ(game->SkipOffered(), c.offered);
  }
}

TEST_F(PratciseGameTest, BackKeyPausesPlayButNotAResult) {
  Start(1, 1, 10);
  PracticeResultUI* screen = PracticeResultUI::Create(game);
  game->resultUi = screen;
  game->bubble = PracticePrefabs::Bubble("DirectionBubble", 7, false);
  Tap();
  te->input().FeedBack();
  te.Frames(1);
  EXPECT_TRUE(game->IsPaused());
  EXPECT_TRUE(screen->PauseMode());
  EXPECT_EQ(screen->RightKey(), "button_resume");
  EXPECT_FALSE(game->bubble->gameObject()->activeSelf());  // the instruction bubble waits out the pause
  te->input().FeedBack();
  te.Frames(1);
  EXPECT_FALSE(game->IsPaused());
  EXPECT_TRUE(screen->IsHidden());
  EXPECT_TRUE(game->bubble->gameObject()->activeSelf());
  // Losing the focus pauses; getting it back leaves the pause screen up.
  pw::PlatformServices::Get().app().RaiseFocus(false);
  EXPECT_TRUE(game->IsPaused());
  pw::PlatformServices::Get().app().RaiseFocus(true);
  EXPECT_TRUE(game->IsPaused());
  game->ResumeClicked();
  game->PratciseSuccess();
  Tap();
  ASSERT_FALSE(screen->IsHidden());
  te->input().FeedBack();
  te.Frames(1);
  EXPECT_FALSE(game->IsPaused());
  EXPECT_FALSE(screen->PauseMode());
}

}  // namespace

namespace {

// Daily challenge 1 (eight steps against a 60/48/40 clock) in a double-reward cycle: the best and
// the ladder follow each better rank; a worse one changes nothing.
TEST_F(ChallengeTest, DailyDoubleRewardsRaiseTheBestOnlyForABetterRank) {
  {
    DailyChallengeProgress daily;
    daily.Create();
    daily.StartWithName("Tester", {1, 2, 3, 4, 5}, 0);
    daily.NewCycle({1, 2, 3, 4, 5}, 0, true);
    daily.SaveProgress();
  }
  GameInfo::Instance()->SetChallengeGame(1, SpecialMode::None);
  game = pw::GameObject::Create("PratciseGame")->AddComponent<PratciseGame>();
  te.Frames(3);
  auto best = [] {
    DailyChallengeProgress d;
    std::shared_ptr<DailyChallengeCycleItem> e;
    if (!d.LoadProgress(false) || !d.GetProgressById(1, e)) return std::pair{-1, -1};
    auto pc = d.Save()->Ladder() ? d.Save()->Ladder()->GetPcPlayer() : nullptr;
    return std::pair{e->MaxScore(), pc ? pc->Points() : -1};
  };
  const int ladderBefore = best().second;
  for (auto [used, wantBest, wantLadderGain] : {std::tuple{45.0f, 320, 320}, std::tuple{30.0f, 480, 480},
                                                 std::tuple{50.0f, 480, 480}}) {
    SCOPED_TRACE(used);
    Tap();
    for (int step = 0; step < 8; ++step) game->PratciseSuccess(used, true);
    ASSERT_TRUE(game->PratciseIsOver());
    EXPECT_EQ(best().first, wantBest);
    EXPECT_EQ(best().second - ladderBefore, wantLadderGain);
    game->RetryLevel();
  }
}

}  // namespace
