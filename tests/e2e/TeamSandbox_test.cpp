/*
 * Runs the TeamSandbox scene in two ways. Two tests go through a helper that plays a complete
 * headless game with match flags, then hands back the exit code and the parsed trace events to be
 * checked. The last test steps an engine itself frame by frame, because it has to read live player
 * positions at the moment the run-out ends.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/SceneManager.h"
#include "game/match/Team.h"
#include "game/players/AbstractController.h"
#include "game/players/SoccerPlayer.h"
#include "support/GameRun.h"
#include "support/TestEngine.h"

namespace {
// Flags come as name and value pairs. The exit code goes out through `code`, and the trace comes
// back as one JSON object per line, empty if no trace file can be opened.
std::vector<nlohmann::json> RunSandbox(const std::vector<std::string>& flags, int frames, int& code) {
  pwtest::TempDir dir;
  GameOptions opt;
  opt.headless = true;
  opt.frames = frames;
  opt.startScene = "TeamSandbox";
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  opt.seed = 5;
  // Steps by two and stops when no value follows, so a trailing lone flag is ignored, as is an
  // unknown name.
  for (size_t i = 0; i + 1 < flags.size(); i += 2) {
    if (flags[i] == "--teams") opt.teams = flags[i + 1];
    if (flags[i] == "--weather") opt.weather = std::stoi(flags[i + 1]);
    if (flags[i] == "--stadium") opt.stadium = std::stoi(flags[i + 1]);
  }
  code = pwtest::RunGame(opt);
  std::vector<nlohmann::json> lines;
  std::ifstream in(opt.trace);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}
}  // namespace

TEST(TeamSandboxRun, BothTeamsAreMadeInElevenFramesUnderTheChosenWeather) {
  int code = -1;
  auto lines = RunSandbox({"--teams", "2:32", "--weather", "3"}, 120, code);
  ASSERT_EQ(code, 0);
  std::vector<std::string> sides;
  bool snow = false, camera = false;
  for (const auto& j : lines) {
    if (j["event"] == "team_created") {
      sides.push_back(j["side"]);
      EXPECT_EQ(j["players"], 11);
      EXPECT_EQ(j["frames"], 11);
      // The side was pushed just above, so size 1 means the first team, expected to be 2 from
      // "2:32"; the next must be 32.
      EXPECT_EQ(j["teamId"], sides.size() == 1 ? 2 : 32);
    }
    if (j["event"] == "weather_set") {
      // Plain assignment, so the last weather event decides, whereas `camera` stays true once set.
      snow = j["type"] == "Snow" && j["sky"] == 2 && j["intensity"] == 1.5 && j["shininess"] == 0.7 &&
             j["colour"] == nlohmann::json({255, 241, 223});
    }
    if (j["event"] == "camera_preset" && j["index"] == 2) camera = true;
  }
  EXPECT_EQ(sides, (std::vector<std::string>{"Home", "Away"}));
  EXPECT_TRUE(snow);
  EXPECT_TRUE(camera);
}

TEST(TeamSandboxRun, BadMatchFlagsStopTheRunWithCodeTwo) {
  for (const auto& flags : std::vector<std::vector<std::string>>{
           {"--teams", "2-32"}, {"--teams", "2:9999"}, {"--teams", "2:2"}, {"--teams", ":32"},
           {"--weather", "4"}, {"--weather", "-1"}, {"--stadium", "7"}, {"--stadium", "-2"}}) {
    int code = -1;
    RunSandbox(flags, 5, code);
    EXPECT_EQ(code, 2) << flags[0] << " " << flags[1];
  }
}

TEST(TeamSandboxRun, TheTeamsRunOutIntoTheirOwnHalves) {
  pwtest::TestEngine engine;
  RegisterGameScenes(engine->scenes());
  pw::SceneManager::LoadScene("TeamSandbox");
  engine.Frames(60 * 2);
  auto teams = pw::GameObject::FindObjectsOfType<Team>();
  ASSERT_EQ(teams.size(), 2u);
  // Multiplying x by this sign makes a team's own half positive: a left side averaging -20 gives
  // 20.
  auto sideOf = [](const Team* t) { return t->FieldSide() == FieldSide::Left ? -1.0f : 1.0f; };
  auto meanX = [](const Team* t) {
    float x = 0.0f;
    for (const auto& p : t->Players())
      if (p) x += p->Position().x / static_cast<float>(t->PlayerCount());
    return x;
  };
  // Each team's shape is read as its run-out ends: after it the team plays on its team AI, and a
  // side on the ball pushes its full-backs and wide men into the other half.
  bool read[2] = {false, false};
  for (int f = 60 * 2; f < 60 * 20; ++f) {
    for (int i = 0; i < 2; ++i)
      if (!read[i] && teams[i]->PlayerCount() == 11 && !teams[i]->IsVybeh()) {
        // Latched so that each team is measured once, on the first frame that meets the condition.
        read[i] = true;
        EXPECT_GT(sideOf(teams[i]) * meanX(teams[i]), 0.0f) << "the team runs out into its own half";
      }
    engine.Frames(1);
  }
  for (int i = 0; i < 2; ++i) {
    const Team* t = teams[i];
    // Without this, a run-out that never ended would skip the half check above unnoticed.
    EXPECT_TRUE(read[i]) << "the run-out is over";
    ASSERT_EQ(t->PlayerCount(), 11);
    EXPECT_GT(sideOf(t) * t->Brankar()->Position().x, 45.0f) << "the keeper in his goal";
    for (const auto& p : t->Players()) {
      ASSERT_TRUE(p);
      EXPECT_LT(std::abs(p->Position().z), 32.0f) << "on the pitch, off the entry path";
    }
  }
}
