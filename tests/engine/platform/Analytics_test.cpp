#include "engine/platform/Analytics.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/platform/PlatformServices.h"
#include "engine/core/Trace.h"
#include "support/TestEngine.h"

TEST(Analytics, EventsAreAppendedAsJsonLinesInTheDataFolder) {
  pwtest::TestEngine te;
  auto& a = pw::PlatformServices::Get().analytics();
  a.SetClock([] { return int64_t{42}; });
  a.CustomEvent("rate_dialog", {{"numstars", 3}});
  a.LevelComplete("career_5");
  a.TutorialStart("basics");
  std::ifstream in(te.dataDir() / "analytics.jsonl");
  std::vector<nlohmann::json> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(nlohmann::json::parse(l));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], (nlohmann::json{{"kind", "custom"}, {"name", "rate_dialog"}, {"params", {{"numstars", 3}}}, {"time", 42}}));
  EXPECT_EQ(lines[1]["kind"], "level_complete");
  EXPECT_EQ(lines[2]["kind"], "tutorial_start");
  EXPECT_EQ(te->trace().lines().back()["event"], "analytics");
}
