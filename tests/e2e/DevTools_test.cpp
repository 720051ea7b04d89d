// The developer overlays of --devtools in the team sandbox, headless: the overlay host builds its
// frames undrawn, so what each overlay would show is there to read.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Trace.h"
#include "game/core/FPS.h"
#include "game/devtools/DebugMemory.h"
#include "game/devtools/DevOverlays.h"
#include "game/devtools/DevTools.h"
#include "game/devtools/GameStatsDebug.h"
#include "game/devtools/PlayerDebugLocal.h"
#include "game/match/GameInfo.h"
#include "game/players/SoccerPlayer.h"
#include "game/scenes/GameApp.h"
#include "support/TestEngine.h"

namespace {

TEST(DevTools, ParsesAListOfKnownNamesOnce) {
  std::vector<std::string> tools;
  std::string error;
  ASSERT_TRUE(DevTools::Parse("fps,stats,fps", tools, error));
  EXPECT_EQ(tools, (std::vector<std::string>{"fps", "stats"}));
  EXPECT_FALSE(DevTools::Parse("fps,Stats", tools, error));
  EXPECT_NE(error.find("\"Stats\""), std::string::npos);
}

TEST(DevTools, NothingIsAddedWithoutTheFlag) {
  pwtest::TestEngine te;
  RegisterGameScenes(te->scenes());
  pw::SceneManager::LoadScene("TeamSandbox");
  te.Frames(3);
  EXPECT_TRUE(pw::GameObject::FindObjectsOfType<FPS>().empty());
  EXPECT_TRUE(pw::GameObject::FindObjectsOfType<DevOverlaysHost>().empty());
}

TEST(DevTools, OverlaysFollowTheTeamSandbox) {
  pwtest::TestEngine te;
  te->trace().KeepInMemory(true);
  RegisterGameScenes(te->scenes());
  DevTools::Install({"fps", "stats", "labels", "memory", "animator", "regions"});
  GameInfo::Instance()->SetHomeTeamId(2, true, KitType::Home);
  GameInfo::Instance()->SetAwayTeamId(32, false, KitType::Away);
  pw::SceneManager::LoadScene("TeamSandbox");
  te.Frames(1200);

  // Once a second a line in the overlay's format, and the team AI's timed steps reach it.
  const std::regex line(R"(\d+\.\d ms \(\d+ fps\), ai\((\d+)\): \d+\.\d{3} ms)");
  int lines = 0, timed = 0;
  for (const auto& j : te->trace().lines()) {
    if (j["event"] != "devtools_fps") continue;
    ++lines;
    std::smatch m;
    const std::string text = j["text"];
    ASSERT_TRUE(std::regex_match(text, m, line)) << text;
    if (std::stoi(m[1]) > 0) ++timed;
  }
  EXPECT_EQ(lines, 20);
  EXPECT_GT(timed, 5);

  auto labels = pw::GameObject::FindObjectsOfType<PlayerDebugLocal>();
  EXPECT_EQ(labels.size(), pw::GameObject::FindObjectsOfType<SoccerPlayer>().size());
  ASSERT_FALSE(labels.empty());
  int coloured = 0;
  for (const PlayerDebugLocal* l : labels) {
    EXPECT_TRUE(l->label == "Idle" || l->label == "Moving" || l->label == "Passing" || l->label == "Shooting" ||
                l->label == "Tackling") << l->label;
    coloured += l->marker.a > 0.0f ? 1 : 0;
  }
  EXPECT_GT(coloured, 0);

  auto* stats = pw::GameObject::FindObjectOfType<GameStatsDebug>();
  ASSERT_NE(stats, nullptr);
  const int possession = std::stoi(stats->homePosession) + std::stoi(stats->awayPosession);
  EXPECT_TRUE(possession == 100 || possession == 0) << possession;
  auto* memory = pw::GameObject::FindObjectOfType<DebugMemory>();
  ASSERT_NE(memory, nullptr);
  EXPECT_TRUE(std::regex_match(memory->totalAllocated, std::regex(R"(\d+\.\d\dMB)"))) << memory->totalAllocated;
}

}  // namespace
