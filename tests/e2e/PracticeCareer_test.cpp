/*
 * Plays whole practice levels by giving the game a set of options and a script of timed taps and
 * keys, then judges the run from what it leaves behind. Each test fills a GameOptions, calls
 * RunGame for an exit code, and, where the run should succeed, reads the saves, the JSON trace or
 * the preferences in a temporary folder. Saves are checked through a TestEngine opened on the data
 * folder after the run has ended, so the order is run first, engine second, LoadProgress third.
 * The folder is the only state passed between these steps, and one test keeps it across several
 * runs to build up progress.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/content/BaseChallengeDefinition.h"
#include "engine/storage/Prefs.h"
#include "game/core/Core.h"
#include "game/devtools/DevProfiles.h"
#include "game/progress/AchievementProgress.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/CopaProgress.h"
#include "game/progress/DailyChallengeCycleItem.h"
#include "game/progress/DailyChallengeProgress.h"
#include "game/progress/DailyChallengeProgressSave.h"
#include "game/progress/VuDProgress.h"
#include "support/GameRun.h"
#include "game/scenes/GameCommandLine.h"
#include "support/TestEngine.h"
#include "support/JsonLines.h"

namespace {
constexpr auto Trace = &pwtest::ReadJsonLines;
}  // namespace

// Career row 1 on a first career visit, played with the developer harness: three successes and
// a failure, the result, a retry, a pause, the level won again, then continue to the menu.
TEST(PracticeCareerRun, HarnessPlaysRowOneToTheResultAndBackToTheMenu) {
  pwtest::TempDir dir;
  GameOptions opt;
  opt.headless = true;
  opt.frames = 2000;
  opt.script = PW_SOURCE_DIR "/tests/e2e/practice_career.json";
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  opt.profile = "career-start";
  opt.practice = "career:1";
  opt.practiceMinigame = "harness";
  std::filesystem::create_directories(opt.dataDir);
  ASSERT_EQ(pwtest::RunGame(opt), 0);

  std::vector<std::string> states, calls;
  std::vector<bool> firstRuns;
  int leaves = 0, menuLoaded = 0;
  for (const auto& j : Trace(dir.path() / "trace.jsonl")) {
    const std::string e = j["event"];
    if (e == "practice_state") states.push_back(j["state"]);
    // Only calls that carry a "first" flag get a suffix: Restart with first true is stored as
    // "Restart+", with first false as "Restart-", and Play stays as it is.
    if (e == "harness_call") calls.push_back(j["call"].get<std::string>() + (j.contains("first") ? (j["first"] ? "+" : "-") : ""));
    if (e == "practice_complete") {
      EXPECT_EQ(j["row"], 1);
      EXPECT_EQ(j["win"], true);
      firstRuns.push_back(j["firstRun"]);
    }
    if (e == "practice_leave") {
      ++leaves;
      EXPECT_EQ(j["scene"], 1);
    }
    if (e == "scene_loaded" && j["index"] == 1) ++menuLoaded;
  }
  // One entry per win, in order: the retry's win must no longer count as a first run.
  EXPECT_EQ(firstRuns, (std::vector<bool>{true, false}));
  EXPECT_EQ(leaves, 1);
  EXPECT_EQ(menuLoaded, 1);
  // The first round has four attempts, so one "Restart+" and three "Restart-"; the retry has
  // three, so one and two. Init stands there once because the retry keeps the same mini-game, and
  // Play comes once per round, not once per attempt.
  EXPECT_EQ(calls, (std::vector<std::string>{"Init", "Restart+", "Play", "Restart-", "Restart-", "Restart-",
                                             "Restart+", "Play", "Restart-", "Restart-"}));
  // Every attempt but a round's last ends in "attempt_ended"; the last goes to "over" and
  // "result". The pause adds a "paused" and a second "playing" without using up an attempt, so the
  // retry still shows two "attempt_ended" before its "over".
  const std::vector<std::string> wantStates = {
      "ready",  "playing", "attempt_ended", "playing", "attempt_ended", "playing", "attempt_ended", "playing",
      "over",   "result",  "ready",         "playing", "paused",        "playing", "attempt_ended", "playing",
      "attempt_ended", "playing", "over", "result"};
  EXPECT_EQ(states, wantStates);

  // What lands on disk: node 1 completed, node 2 open, one experience point.
  pwtest::TestEngine te(1, opt.dataDir);
  CareerProgress career;
  ASSERT_TRUE(career.LoadProgress(false));
  std::shared_ptr<CareerProgressNode> one, two;
  ASSERT_TRUE(career.GetProgressById(1, one));
  ASSERT_TRUE(career.GetProgressById(2, two));
  EXPECT_TRUE(one->Completed());
  EXPECT_TRUE(two->Open());
  EXPECT_FALSE(two->Completed());
  std::ifstream prefs(std::filesystem::path(opt.dataDir) / "prefs.json");
  // The level was won twice, yet the total is 1.
  EXPECT_EQ(nlohmann::json::parse(prefs)["ints"]["xpCurrent"], 1);
  std::ifstream analytics(std::filesystem::path(opt.dataDir) / "analytics.jsonl");
  std::vector<std::string> kinds;
  for (std::string line; std::getline(analytics, line);) kinds.push_back(nlohmann::json::parse(line)["kind"]);
  // The whole list is compared, so an extra event of another kind fails too. The retry logs a
  // second completion but no second start.
  EXPECT_EQ(kinds, (std::vector<std::string>{"tutorial_start", "tutorial_complete", "tutorial_complete"}));
}

TEST(PracticeCommandLine, BadPracticeValuesEndTheRunWithCodeTwo) {
  // Each row is a list of option and value pairs. "career:1" is a good value, as the run above
  // shows, so in the last two rows the refusal has to come from the option beside it.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--practice", "career"},
           {"--practice", "career:x"},
           {"--practice", "career:0"},
           {"--practice", "match:1"},
           {"--practice", "career:9999"},
           {"--practice", "career:1", "--practice-minigame", "robot"},
           {"--practice", "career:1", "--scene", "1"},
       }) {
    std::string joined;
    for (auto& a : args) joined += a + " ";
    SCOPED_TRACE(joined);
    pwtest::TempDir dir;
    GameOptions opt;
    opt.headless = true;
    opt.frames = 5;
    opt.dataDir = dir.path().string();
    // Steps over pairs, so a four-word row is read at 0 and 2. The fields are set directly, which
    // means the values are tested here and not the splitting of a command line.
    for (size_t i = 0; i + 1 < args.size(); i += 2) {
      if (args[i] == "--practice") opt.practice = args[i + 1];
      if (args[i] == "--practice-minigame") opt.practiceMinigame = args[i + 1];
      if (args[i] == "--scene") opt.startScene = args[i + 1];
    }
    EXPECT_EQ(pwtest::RunGame(opt), 2);
  }
}

// A challenge won at rank 3 (its eight steps in 30 s of a 60/48/40 or 69/55/46 clock) through the harness:
// the daily entry keeps the rank's points as its best, the Zeri node its stars.
TEST(PracticeChallengeRun, HarnessWinsStoreTheRankInTheModesFile) {
  // Both modes play the same script; only the seeded profile, the level and the save that is read
  // back differ.
  for (const char* mode : {"daily", "zeri"}) {
    SCOPED_TRACE(mode);
    const bool daily = std::string(mode) == "daily";
    pwtest::TempDir dir;
    GameOptions opt;
    opt.headless = true;
    opt.frames = 1000;
    opt.script = PW_SOURCE_DIR "/tests/e2e/practice_challenge.json";
    opt.dataDir = (dir.path() / "data").string();
    opt.profile = daily ? "daily-midcycle" : "zeri-start";
    opt.practice = daily ? "daily:1" : "zeri:7";
    opt.practiceMinigame = "harness";
    std::filesystem::create_directories(opt.dataDir);
    ASSERT_EQ(pwtest::RunGame(opt), 0);
    pwtest::TestEngine te(1, opt.dataDir);
    if (daily) {
      DailyChallengeProgress progress;
      ASSERT_TRUE(progress.LoadProgress(false));
      std::shared_ptr<DailyChallengeCycleItem> entry;
      ASSERT_TRUE(progress.GetProgressById(1, entry));
      // The rank argument counts from zero, so rank 3 is asked for as 2. The doubling is read from
      // the save itself, so the expected points hold whether or not the cycle has double rewards.
      const int points = BaseChallengeDefinition::GetBaseReward(2) * (progress.Save()->DoubleRewards() ? 2 : 1);
      EXPECT_EQ(entry->MaxScore(), points);
    } else {
      CopaProgress zeri;
      ASSERT_TRUE(zeri.LoadProgress(false));
      CopaProgress::Node* node = nullptr;
      ASSERT_TRUE(zeri.GetProgressById(7, node));
      EXPECT_TRUE(node->Completed());
      EXPECT_EQ(node->NumStars(), 3);
    }
  }
}

// A level won on a folder without its mode's file (a fresh install, or a menu that never opened
// the mode): the file is started in its first-run state and the result recorded there; a damaged
// file is set aside first. The run quits on the result screen, before the menu makes any file.
TEST(PracticeCompletionRun, AWinOnAFolderWithoutTheModesFileStartsItAndRecordsTheResult) {
  // Three rounds of a tap to start and key 1 to score, at frames 60, 100 and 140. The quit waits
  // until frame 260 so that the win is recorded before the run ends.
  const std::string careerWin = R"([{"frame": 40, "tap": [640, 360]}, {"frame": 60, "key": "1"},
    {"frame": 80, "tap": [640, 360]}, {"frame": 100, "key": "1"}, {"frame": 120, "tap": [640, 360]},
    {"frame": 140, "key": "1"}, {"frame": 260, "quit": true}])";
  // Eight counted steps well inside the clock: the top rank.
  std::string challengeWin = R"([{"frame": 40, "tap": [640, 360]})";
  // Frames 90 to 125 in steps of 5 give the eight key presses. Each piece brings its own leading
  // comma, and the array stays open until the quit entry closes it.
  for (int f = 90; f <= 125; f += 5) challengeWin += R"(, {"frame": )" + std::to_string(f) + R"(, "key": "3"})";
  challengeWin += R"(, {"frame": 260, "quit": true}])";
  // The check runs after the game has ended, with an engine already open on the case's folder. A
  // failed ASSERT inside it leaves only the check, not the test's loop.
  struct Case {
    const char* practice;
    const char* file;
    bool damaged;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"career:1", "careerProgress.save", false,
       [] {
         CareerProgress c;
         ASSERT_TRUE(c.LoadProgress(false));
         std::shared_ptr<CareerProgressNode> one, two;
         ASSERT_TRUE(c.GetProgressById(1, one));
         ASSERT_TRUE(c.GetProgressById(2, two));
         EXPECT_TRUE(one->Completed());
         EXPECT_TRUE(two->Open());
         int total = 0, done = 0;
         c.GetStats(total, done);
         EXPECT_EQ(done, 1) << "Basics counts the level";
       }},
      {"career:1", "careerProgress.save", true,
       [] {
         CareerProgress c;
         ASSERT_TRUE(c.LoadProgress(false));
         std::shared_ptr<CareerProgressNode> one;
         ASSERT_TRUE(c.GetProgressById(1, one));
         EXPECT_TRUE(one->Completed());
       }},
      // The cups and the daily challenges start with the level still closed: nothing to record.
      {"zeri:7", "copaProgress.save", false,
       [] {
         CopaProgress z;
         ASSERT_TRUE(z.LoadProgress(false));
         CopaProgress::Node* pick = nullptr;
         CopaProgress::Node* seven = nullptr;
         ASSERT_TRUE(z.GetProgressById(1, pick));
         ASSERT_TRUE(z.GetProgressById(7, seven));
         EXPECT_TRUE(pick->Open());
         // The run did report a win, so this shows that a win on a closed level leaves its node
         // untouched.
         EXPECT_FALSE(seven->Completed());
       }},
      {"daily:1", "dailyChallengeProgress.save", false,
       [] {
         DailyChallengeProgress d;
         ASSERT_TRUE(d.LoadProgress(false));
         EXPECT_FALSE(d.HasName());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.practice) + (c.damaged ? " over a damaged file" : ""));
    const bool career = std::string(c.practice).starts_with("career");
    pwtest::TempDir dir;
    GameOptions opt;
    opt.headless = true;
    opt.frames = 400;
    opt.dataDir = (dir.path() / "data").string();
    opt.trace = (dir.path() / "trace.jsonl").string();
    opt.script = (dir.path() / "win.json").string();
    // The unnamed stream closes at the end of this statement, so the script is complete on disk
    // before RunGame reads it.
    std::ofstream(opt.script) << (career ? careerWin : challengeWin);
    // No profile is set in this test, so the run finds no seeded progress.
    opt.practice = c.practice;
    opt.practiceMinigame = "harness";
    const std::filesystem::path file = std::filesystem::path(opt.dataDir) / c.file;
    // Must come before the damaged file is written, since an ofstream does not create missing
    // folders.
    std::filesystem::create_directories(opt.dataDir);
    if (c.damaged) std::ofstream(file) << "not a save";
    ASSERT_EQ(pwtest::RunGame(opt), 0);
    bool won = false;
    for (const auto& j : Trace(opt.trace)) won |= j["event"] == "practice_complete" && j["win"] == true;
    EXPECT_TRUE(won);
    ASSERT_TRUE(std::filesystem::exists(file));
    // Holds both ways: a damaged file must leave a ".bad" copy, and a missing one must not.
    EXPECT_EQ(std::filesystem::exists(file.string() + ".bad"), c.damaged);
    pwtest::TestEngine te(1, opt.dataDir);
    c.check();
    if (career) {
      std::ifstream prefs(std::filesystem::path(opt.dataDir) / "prefs.json");
      EXPECT_EQ(nlohmann::json::parse(prefs)["ints"]["xpCurrent"], 1) << "the level's experience";
    }
  }
}

// The Movement levels won one after another on a career's first visit: each start and each win
// is the standard tutorial event of the row, with the run's instance id; the last one completes
// the practice type, whose achievement banner queues in the practice scene.
TEST(PracticeCompletionRun, TutorialEventsAndTheBannerOfAnAchievementReachedInPractice) {
  pwtest::TempDir dir;
  const std::string data = (dir.path() / "data").string();
  std::filesystem::create_directories(data);
  {
    // A first visit to the menu leaves the career and the achievements.
    pwtest::TestEngine te(1, data);
    DevProfiles::Find("career-start")->seed();
    AchievementProgress a;
    a.Create();
    a.SaveProgress();
    pw::Prefs::Current().Flush();
  }
  const std::string win = R"([{"frame": 40, "tap": [640, 360]}, {"frame": 60, "key": "1"},
    {"frame": 80, "tap": [640, 360]}, {"frame": 100, "key": "1"}, {"frame": 120, "tap": [640, 360]},
    {"frame": 140, "key": "1"}, {"frame": 260, "quit": true}])";
  // The order matters: all five runs share one folder, and row 33 has to come last for the type to
  // be completed there.
  const int movement[] = {1, 2, 3, 32, 33};
  for (int row : movement) {
    SCOPED_TRACE(row);
    GameOptions opt;
    opt.headless = true;
    opt.frames = 400;
    opt.dataDir = data;
    // One trace per row, so the events of an earlier level can't satisfy a later one.
    opt.trace = (dir.path() / ("trace" + std::to_string(row) + ".jsonl")).string();
    opt.script = (dir.path() / "win.json").string();
    std::ofstream(opt.script) << win;
    opt.practice = "career:" + std::to_string(row);
    opt.practiceMinigame = "harness";
    ASSERT_EQ(pwtest::RunGame(opt), 0);
    nlohmann::json start, complete;
    bool banner = false;
    for (const auto& j : Trace(opt.trace)) {
      if (j["event"] == "analytics" && j["kind"] == "tutorial_start") start = j;
      if (j["event"] == "analytics" && j["kind"] == "tutorial_complete") complete = j;
      banner |= j["event"] == "achievement_popup_queued" && j["id"] == Core::AchievementBasicsAllMovementId;
    }
    // Both stay null if their event never came, and two missing instance ids would compare as
    // equal below.
    ASSERT_FALSE(start.is_null());
    ASSERT_FALSE(complete.is_null());
    EXPECT_EQ(start["name"], std::to_string(row));
    EXPECT_EQ(complete["name"], std::to_string(row));
    EXPECT_EQ(complete["params"]["instanceId"], start["params"]["instanceId"]);
    EXPECT_EQ(complete["params"]["firstRun"], true);
    // The script scores on each of its three attempts, so attempts and objectives are both 3.
    EXPECT_EQ(complete["params"]["attempts"], 3);
    EXPECT_EQ(complete["params"]["objectives"], 3);
    // Checked on every row, so a banner that comes early, at row 32 for instance, fails as well as
    // one that is missing at row 33.
    EXPECT_EQ(banner, row == 33) << "the banner comes with the type's last level";
  }
}
