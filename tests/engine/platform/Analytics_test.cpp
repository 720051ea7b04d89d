/*
 * Sends events through the shared analytics service and reads them back from its file, one JSON
 * object to a line. The file is read while the service is still alive, so an event has to reach
 * the disk without waiting for a shutdown. Fixed clocks make the time stamps exact.
 */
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
  // Each event goes to the engine's trace as well as to the file.
  EXPECT_EQ(te->trace().lines().back()["event"], "analytics");
}

// The engine's clock for its stand-ins holds whether it is given before the services are made or
// after: a clock given later replaces the one they were made with.
TEST(Analytics, TheStandInsReadTheClockTheEngineGives) {
  pwtest::TestEngine te;
  // This clock is set before the test first fetches the services, the second one after. The
  // reference fetched in between must follow the change, both for analytics and for notifications.
  pw::PlatformServices::UseClock(te.engine(), [] { return int64_t{42}; });
  auto& services = pw::PlatformServices::Get();
  services.analytics().CustomEvent("before");
  EXPECT_EQ(services.notifications().Now(), 42);
  pw::PlatformServices::UseClock(te.engine(), [] { return int64_t{43}; });
  services.analytics().CustomEvent("after");
  EXPECT_EQ(services.notifications().Now(), 43);
  std::ifstream in(te.dataDir() / "analytics.jsonl");
  std::vector<int64_t> stamps;
  for (std::string l; std::getline(in, l);) stamps.push_back(nlohmann::json::parse(l)["time"].get<int64_t>());
  // An event keeps the time at which it was sent: the first stays at 42 after the clock moves to
  // 43.
  EXPECT_EQ(stamps, (std::vector<int64_t>{42, 43}));
}
