// One autoplayed match read from its trace, as a checker would: the restarts' computer delays,
// the kick-off after the tap, the result step 2 s after the whistle, the second half kicked off by
// team B from swapped ends; and, in process, a press over the controls that starts nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "game/core/Core.h"
#include "game/core/GameControls.h"
#include "game/match/Game.h"
#include "game/match/GameInfo.h"
#include "game/match/GameScore.h"
#include "game/match/GameTime.h"
#include "game/match/Team.h"
#include "support/GameRun.h"
#include "support/TestEngine.h"

namespace {
std::vector<nlohmann::json> PlayTrace(uint64_t seed) {
  pwtest::TempDir dir;
  GameOptions opt;
  opt.headless = true;
  opt.frames = 40000;
  opt.quickMatch = true;
  opt.autoplay = true;
  opt.length = 1;
  opt.teams = "2:32";
  opt.seed = seed;
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  EXPECT_EQ(pwtest::RunGame(opt), 0);
  std::vector<nlohmann::json> lines;
  std::ifstream in(opt.trace);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

int Frame(const nlohmann::json& j) { return j["frame"].get<int>(); }
bool IsPhase(const nlohmann::json& j, const char* p) { return j["event"] == "match_phase" && j["phase"] == p; }

// The frame of the last `phase` line before index i.
std::optional<int> LastBefore(const std::vector<nlohmann::json>& t, size_t i, const char* phase) {
  for (size_t k = i; k-- > 0;)
    if (IsPhase(t[k], phase)) return Frame(t[k]);
  return std::nullopt;
}

class MatchFlow : public ::testing::Test {
 protected:
  // A seed whose match has throw-ins, a goal kick and goals to read.
  static void SetUpTestSuite() { trace_ = PlayTrace(11); }
  static inline std::vector<nlohmann::json> trace_;
};

TEST_F(MatchFlow, ComputerThrowInsGoHalfASecondAfterTheWipe) {
  int throwins = 0;
  for (size_t i = 0; i < trace_.size(); ++i)
    if (IsPhase(trace_[i], "throwin")) {
      auto end = LastBefore(trace_, i, "wipe_end");
      ASSERT_TRUE(end);
      EXPECT_EQ(Frame(trace_[i]) - *end, 30) << "0.5 s at 60 frames a second";
      ++throwins;
    }
  EXPECT_GT(throwins, 0);
}

TEST_F(MatchFlow, AComputerKeeperPlaysTheGoalKickOnASecondAfterTheWipe) {
  for (size_t i = 0; i < trace_.size(); ++i)
    if (IsPhase(trace_[i], "goal_kick")) {
      for (size_t k = i + 1; k < trace_.size(); ++k)
        if (IsPhase(trace_[k], "keeper_release")) {
          auto end = LastBefore(trace_, k, "wipe_end");
          ASSERT_TRUE(end);
          // Counted only while the keeper stands ready, so at least a second.
          EXPECT_GE(Frame(trace_[k]) - *end, 60);
          EXPECT_LE(Frame(trace_[k]) - *end, 120);
          break;
        }
    }
}

TEST_F(MatchFlow, TheKickoffPassFollowsTheTapAndTheResultStepTheWhistleByTwoSeconds) {
  int kickoffs = 0, whistles = 0;
  for (size_t i = 0; i < trace_.size(); ++i) {
    if (IsPhase(trace_[i], "kickoff")) {
      ++kickoffs;
      // The kick-off footballer's pass leaves no earlier than 0.3 s after the tap.
      for (size_t k = i + 1; k < trace_.size(); ++k)
        if (trace_[k]["event"] == "player_kick") {
          EXPECT_EQ(trace_[k]["kind"], "pass");
          EXPECT_GE(Frame(trace_[k]) - Frame(trace_[i]), 18);
          break;
        }
    }
    if (IsPhase(trace_[i], "half_whistle")) {
      ++whistles;
      for (size_t k = i + 1; k < trace_.size(); ++k)
        if (IsPhase(trace_[k], "result_step")) {
          EXPECT_EQ(Frame(trace_[k]) - Frame(trace_[i]), 120);
          break;
        }
    }
  }
  EXPECT_GE(kickoffs, 2);
  EXPECT_EQ(whistles, 2);
}

TEST_F(MatchFlow, TeamAKicksOffTheFirstHalfAndTeamBTheSecond) {
  std::vector<std::string> sides;
  for (size_t i = 0; i < trace_.size(); ++i)
    if (IsPhase(trace_[i], "kickoff_set")) sides.push_back(trace_[i]["side"]);
  ASSERT_EQ(sides.size(), 2u);
  EXPECT_EQ(sides[0], "home");
  EXPECT_EQ(sides[1], "away");
}

TEST_F(MatchFlow, EveryGoalGoesThroughItsWipesAndTaps) {
  for (size_t i = 0; i < trace_.size(); ++i) {
    if (trace_[i]["event"] != "match_goal") continue;
    int peaks = 0;
    bool reset = false, kickoff = false;
    for (size_t k = i + 1; k < trace_.size() && !kickoff; ++k) {
      peaks += IsPhase(trace_[k], "wipe_peak");
      reset |= IsPhase(trace_[k], "goal_reset");
      kickoff |= IsPhase(trace_[k], "kickoff") || IsPhase(trace_[k], "half_whistle");
    }
    EXPECT_TRUE(reset);
    EXPECT_GE(peaks, trace_[i]["ownGoal"] == true ? 1 : 2);
  }
}

// In process: the user's kick-off waits for a tap; a press on the controls is not one.
TEST(MatchTaps, APressOverTheControlsDoesNotKickOff) {
  pwtest::TestEngine engine(3);
  RegisterGameScenes(engine->scenes());
  GameControls::Register(engine->input().bindings());
  GameInfo* info = GameInfo::Instance();
  info->ResetGame();
  info->SetQuickMatchGame(false);
  info->SetHomeTeamId(2, true, KitType::Home);
  info->SetAwayTeamId(32, false, KitType::Away);
  info->SetGameParams(0, 1, 1, SpecialMode::None);
  pw::SceneManager::LoadScene(Core::SceneMain);
  engine.Frames(60);
  Game* g = Game::Instance();
  ASSERT_NE(g, nullptr);
  // The preview: the line-up's sixth tap once armed ends it.
  for (int i = 0; i < 12 && g->State() == GameState::MatchPreview; ++i) {
    engine->input().FeedTouchDown(0, {640.0f, 300.0f});
    engine.Frames(1);
    engine->input().FeedTouchUp(0, {640.0f, 300.0f});
    engine.Frames(10);
  }
  engine.Frames(240);
  ASSERT_EQ(g->State(), GameState::Match);
  ASSERT_TRUE(g->AwaitsTap());
  // The Shoot button, bottom right of the 1280x720 reference.
  engine->input().FeedTouchDown(0, {1150.0f, 590.0f});
  engine.Frames(1);
  engine->input().FeedTouchUp(0, {1150.0f, 590.0f});
  engine.Frames(30);
  EXPECT_FALSE(g->GameIsRunning());
  EXPECT_TRUE(g->AwaitsTap());
  // On the pitch it kicks off.
  engine->input().FeedTouchDown(0, {640.0f, 300.0f});
  engine.Frames(1);
  engine->input().FeedTouchUp(0, {640.0f, 300.0f});
  engine.Frames(30);
  EXPECT_TRUE(g->GameIsRunning());
  EXPECT_TRUE(g->IsPlaying());
}
}  // namespace

namespace {
TEST(MatchSetup, AMissingTeamRowReturnsToTheMenu) {
  pwtest::TestEngine engine(3);
  RegisterGameScenes(engine->scenes());
  GameInfo* info = GameInfo::Instance();
  info->ResetGame();
  info->SetQuickMatchGame(false);
  info->SetHomeTeamId(9999, true, KitType::Home);
  info->SetAwayTeamId(32, false, KitType::Away);
  pw::SceneManager::LoadScene(Core::SceneMain);
  engine.Frames(30);
  pw::Scene* active = pw::SceneManager::GetActiveScene();
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->buildIndex(), Core::SceneMainMenu);
}
}  // namespace

namespace {
// A double of the practice bubble: counts what the match asks of it.
class BubbleDouble : public pw::Component, public IMatchBubble {
 public:
  std::string text;
  int shows = 0;
  bool shown = false;
  void Setup(const std::string& t, pw::Vector2) override { text = t; }
  void Show() override {
    ++shows;
    shown = true;
  }
  void Hide() override { shown = false; }
  bool IsShown() const override { return shown; }
};

TEST(MatchSetup, ACareerPracticeMatchStartsAtItsMinuteAndScoreWithTheBubbleBeforeTheKickoff) {
  pwtest::TestEngine engine(3);
  RegisterGameScenes(engine->scenes());
  GameInfo* info = GameInfo::Instance();
  info->ResetGame();
  info->SetPratciseGame(22);  // the career's final test: 80th minute, a goal down
  info->SetHomeTeamId(2, true, KitType::Home);
  info->SetAwayTeamId(32, false, KitType::Away);
  pw::SceneManager::LoadScene(Core::SceneMain);
  engine.Frames(1);  // built; the controller starts on the next frame
  Game* g = Game::Instance();
  ASSERT_NE(g, nullptr);
  auto* bubble = g->gameObject()->AddComponent<BubbleDouble>();
  g->pratciseBubble = pw::InterfaceRef<IMatchBubble>(bubble, bubble);
  engine.Frames(300);
  EXPECT_TRUE(g->IsPratciseMatch());
  EXPECT_FALSE(g->IsPratciseShootout());
  EXPECT_EQ(g->State(), GameState::Match);
  EXPECT_FALSE(bubble->text.empty());
  EXPECT_EQ(bubble->shows, 1);
  ASSERT_NE(g->uiGameScore.Get(), nullptr);
  EXPECT_EQ(g->uiGameScore->HomeScore(), 0);
  EXPECT_EQ(g->uiGameScore->AwayScore(), 1);
  EXPECT_EQ(g->uiGameTime->GameMinutes(), 80);
  // The kick-off tap also closes the bubble.
  engine->input().FeedTouchDown(0, {640.0f, 300.0f});
  engine.Frames(1);
  engine->input().FeedTouchUp(0, {640.0f, 300.0f});
  engine.Frames(30);
  EXPECT_FALSE(bubble->shown);
  EXPECT_TRUE(g->GameIsRunning());
}
}  // namespace
