// Whole quick matches from the command line's options, headless and on autoplay: every state from
// the preview through both halves to the menu, the restarts on the way, the shoot-out of a level
// match, and the flags that stop the run.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/match/Game.h"
#include "support/GameRun.h"
#include "support/TestEngine.h"

namespace {
struct MatchRun {
  int code = -1;
  std::vector<nlohmann::json> lines;
  std::vector<nlohmann::json> Events(const std::string& name) const {
    std::vector<nlohmann::json> out;
    for (const auto& j : lines)
      if (j["event"] == name) out.push_back(j);
    return out;
  }
};

MatchRun Play(GameOptions opt, int64_t frames = 40000) {
  pwtest::TempDir dir;
  opt.headless = true;
  opt.frames = frames;
  opt.quickMatch = true;
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  if (!opt.seed) opt.seed = 7;
  if (opt.teams.empty()) opt.teams = "2:32";
  MatchRun r;
  r.code = pwtest::RunGame(opt);
  std::ifstream in(opt.trace);
  for (std::string line; std::getline(in, line);) r.lines.push_back(nlohmann::json::parse(line));
  return r;
}

GameOptions Autoplay() {
  GameOptions o;
  o.autoplay = true;
  o.length = 1;
  return o;
}
}  // namespace

TEST(QuickMatchRun, AutoplayPlaysBothHalvesAndEndsInTheMenu) {
  GameOptions o = Autoplay();
  o.seed = 10;  // a match with throw-ins, goal kicks and corners on the way
  MatchRun r = Play(o);
  ASSERT_EQ(r.code, 0);
  std::vector<std::string> states;
  for (const auto& s : r.Events("match_state")) states.push_back(s["to"]);
  ASSERT_GE(states.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(states.begin(), states.begin() + 3),
            (std::vector<std::string>{"MatchPreview", "Kickoff", "Match"}));
  // The second half opens with its own kick-off.
  int kickoffs = 0;
  for (const auto& s : states) kickoffs += s == "Kickoff";
  EXPECT_GE(kickoffs, 2);
  std::vector<int> halves;
  for (const auto& p : r.Events("match_phase"))
    if (p["phase"] == "half_whistle") halves.push_back(p["half"]);
  EXPECT_EQ(halves, (std::vector<int>{1, 2}));
  bool nextHalf = false, restart = false;
  for (const auto& p : r.Events("match_phase")) {
    nextHalf |= p["phase"] == "next_half";
    restart |= p["phase"] == "throwin" || p["phase"] == "goal_kick" || p["phase"] == "corner";
  }
  EXPECT_TRUE(nextHalf);
  EXPECT_TRUE(restart);
  const auto loads = r.Events("scene_loaded");
  ASSERT_FALSE(loads.empty());
  EXPECT_EQ(loads.back()["index"], 1);
  EXPECT_EQ(r.Events("autoplay_match_done").size(), 1u);
}

TEST(QuickMatchRun, ALevelMatchAtFullTimeGoesToAShootoutThenTheMenu) {
  GameOptions o = Autoplay();
  o.startMinute = 90;
  o.startScore = "1:1";
  MatchRun r = Play(o);
  ASSERT_EQ(r.code, 0);
  const auto kicks = r.Events("shootout_kick");
  ASSERT_GE(kicks.size(), 6u);  // at least three rounds
  EXPECT_EQ(kicks[0]["side"], "home");
  EXPECT_EQ(kicks[1]["side"], "away");
  ASSERT_EQ(r.Events("shootout_end").size(), 1u);
  const nlohmann::json end = r.Events("shootout_end")[0];
  EXPECT_NE(end["home"], end["away"]);
  EXPECT_EQ(r.Events("scene_loaded").back()["index"], 1);
}

TEST(QuickMatchRun, TwoMatchesInOneRun) {
  GameOptions o = Autoplay();
  o.matches = 2;
  o.startMinute = 44;
  MatchRun r = Play(o, 60000);
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(r.Events("autoplay_match_done").size(), 2u);
  // Without a chosen stadium the two stadium scenes take turns.
  std::vector<int> stadiums;
  for (const auto& l : r.Events("scene_loaded"))
    if (l["index"] == 8 || l["index"] == 11) stadiums.push_back(l["index"]);
  ASSERT_EQ(stadiums.size(), 2u);
  EXPECT_NE(stadiums[0], stadiums[1]);
  // The two keepers never share a shirt.
  for (const auto& j : r.Events("match_goalie_jerseys")) EXPECT_NE(j["home"], j["away"]);
}

TEST(QuickMatchRun, BadMatchFlagsStopTheRunWithCodeTwo) {
  std::vector<GameOptions> bad(4);
  bad[0].special = "Wobbly";
  bad[1].startScore = "1-1";
  bad[2].startScore = "1:100";
  bad[3].matches = 3;  // without --autoplay
  for (auto& o : bad) EXPECT_EQ(Play(o, 5).code, 2);
}
