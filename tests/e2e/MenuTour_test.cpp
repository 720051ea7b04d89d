// The menu tour of a player with the career done: quick match from its tile and home, settings
// (sound off, Deutsch), home, Escape and Yes; and on a fresh folder the locked quick-match tile.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameRun.h"
#include "game/scenes/GameCommandLine.h"
#include "support/Pictures.h"
#include "support/TestEngine.h"
#include "support/JsonLines.h"

namespace {
constexpr auto Trace = &pwtest::ReadJsonLines;

GameOptions Options(const pwtest::TempDir& dir, const std::string& script) {
  GameOptions opt;
  opt.headless = true;
  opt.frames = 900;
  opt.script = script;
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  std::filesystem::create_directories(opt.dataDir);
  return opt;
}

std::vector<std::string> Sections(const std::vector<nlohmann::json>& trace) {
  std::vector<std::string> out;
  for (const auto& j : trace) {
    if (j["event"] == "menu_section") {
      std::string s = j["context"];
      if (!j["mode"].get<std::string>().empty()) s += ":" + j["mode"].get<std::string>();
      if (out.empty() || out.back() != s) out.push_back(s);
    }
    if (j["event"] == "menu_quit") out.push_back("quit");
  }
  return out;
}
}  // namespace

TEST(MenuTour, CareerDoneQuickMatchSettingsGermanAndQuitByEscape) {
  pwtest::TempDir dir;
  GameOptions opt = Options(dir, PW_SOURCE_DIR "/tests/e2e/menu_tour.json");
  opt.profile = "career-complete";
  ASSERT_EQ(pwtest::RunGame(opt), 0);

  std::ifstream prefsFile(std::filesystem::path(opt.dataDir) / "prefs.json");
  const nlohmann::json prefs = nlohmann::json::parse(prefsFile);
  EXPECT_EQ(prefs["ints"]["app_sounds"], 0);
  EXPECT_EQ(prefs["strings"]["app_language"], "de");
  const auto trace = Trace(opt.trace);
  EXPECT_EQ(Sections(trace), (std::vector<std::string>{"None", "GameMode:quick_match", "None", "Settings", "None", "quit"}));
  // The game ended on the quit, long before the script's last frame.
  int lastFrame = 0;
  for (const auto& j : trace)
    if (j.contains("frame")) lastFrame = std::max(lastFrame, j["frame"].get<int>());
  EXPECT_LT(lastFrame, 500);
  // Sound went off in the settings: no effect is played from then on.
  int offAt = -1, soundsAfter = 0;
  for (const auto& j : trace) {
    if (j["event"] == "menu_setting" && j["setting"] == "sound") offAt = j["frame"];
    if (j["event"] == "sound" && offAt >= 0 && j["frame"] > offAt) ++soundsAfter;
  }
  EXPECT_GT(offAt, 0);
  EXPECT_EQ(soundsAfter, 0);
}

TEST(MenuTour, OnAFreshFolderTheQuickMatchTileIsLockedAndATapOnlyShakesIt) {
  pwtest::TempDir dir;
  const std::filesystem::path script = dir.path() / "fresh.json";
  // Splash, three taps through the onboarding, then the quick-match tile.
  std::ofstream(script) << R"([{"frame": 30, "tap": [640, 360]}, {"frame": 90, "tap": [900, 660]},
    {"frame": 100, "tap": [900, 660]}, {"frame": 110, "tap": [900, 660]}, {"frame": 130, "tap": [500, 275]},
    {"frame": 200, "quit": true}])";
  GameOptions opt = Options(dir, script.string());
  ASSERT_EQ(pwtest::RunGame(opt), 0);
  int shakes = 0, loads = 0;
  std::vector<std::string> sections;
  for (const auto& j : Trace(opt.trace)) {
    if (j["event"] == "menu_tile_locked") {
      ++shakes;
      EXPECT_EQ(j["tile"], "QuickMatch");
    }
    if (j["event"] == "menu_mode_load") ++loads;
  }
  EXPECT_EQ(shakes, 1);
  EXPECT_EQ(loads, 0);
  // Nothing but home was ever opened.
  for (const auto& s : Sections(Trace(opt.trace))) EXPECT_EQ(s, "None");
}

// The same tour in a window (under Xvfb in the suite), stopped at the settings in German, at the
// German home and at the quit question, each last frame saved beside the tests.
TEST(MenuTour, ScreenshotsOfTheGermanSettingsHomeAndQuitQuestion) {
  pwtest::PrivateDisplay display;
  if (!display.ok()) GTEST_SKIP() << "needs Xvfb or a display";
  for (auto [frames, name] : {std::pair{330, "settings_de"}, std::pair{370, "home_de"}, std::pair{400, "quit_de"}}) {
    pwtest::TempDir dir;
    GameOptions opt = Options(dir, PW_SOURCE_DIR "/tests/e2e/menu_tour.json");
    opt.headless = false;
    opt.profile = "career-complete";
    opt.frames = frames;
    opt.screenshot = (std::filesystem::current_path() / (std::string("menu_tour_") + name + ".png")).string();
    ASSERT_EQ(pwtest::RunGame(opt), 0) << name;
    EXPECT_GT(std::filesystem::file_size(opt.screenshot), 10000u) << name;
  }
}
