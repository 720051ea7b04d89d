// The daily challenges in a window at 1280x720, saved beside the test binary for a person to
// judge: the name entry, the map after the first line, a won cycle's map, both panels and the
// rewards tab in Russian. Each picture is a real frame (not blank).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/GameRun.h"
#include "support/Pictures.h"
#include "support/TestEngine.h"

namespace {
namespace fs = std::filesystem;

// A window run of `script` over a folder seeded with `profile` at the first instant; the
// pictures land in `out`.
void RunWindow(const std::string& profile, const char* script, int64_t now, const std::string& language, const fs::path& out) {
  pwtest::TempDir dir;
  const std::string data = (dir.path() / "data").string();
  fs::create_directories(data);
  GameOptions seed;
  seed.headless = true;
  seed.frames = 5;
  seed.now = 1700000000;
  seed.dataDir = data;
  seed.profile = profile;
  ASSERT_EQ(pwtest::RunGame(seed), 0);
  if (!language.empty()) {
    nlohmann::json prefs;
    std::ifstream(fs::path(data) / "prefs.json") >> prefs;
    prefs["strings"]["app_language"] = language;
    std::ofstream(fs::path(data) / "prefs.json") << prefs.dump();
  }
  fs::create_directories(out);
  GameOptions opt;
  opt.fixedStep = true;
  opt.frames = 8000;
  opt.seed = 1;
  opt.now = now;
  opt.script = script;
  opt.dataDir = data;
  opt.practiceMinigame = "harness";
  opt.trace = (out / "trace.jsonl").string();
  ASSERT_EQ(pwtest::RunGame(opt), 0) << script;
}

TEST(DailyChallengesPictures, NameEntryAndMapInEnglishWonCyclePanelsAndRewardsInRussian) {
  pwtest::PrivateDisplay display;
  if (!display.ok()) GTEST_SKIP() << "needs Xvfb or a display";
  const fs::path out = fs::current_path() / "daily_pictures";
  fs::remove_all(out);
  RunWindow("career-complete", PW_SOURCE_DIR "/tests/e2e/daily_pictures_first.json", 1700000000, "", out / "en");
  RunWindow("daily-cycle-won", PW_SOURCE_DIR "/tests/e2e/daily_pictures_won.json", 1700003600, "ru", out / "ru");
  for (const char* name : {"en/daily_name.png", "en/daily_map.png", "ru/daily_won.png", "ru/daily_challenge_panel.png",
                           "ru/daily_special_panel.png", "ru/daily_rewards.png"}) {
    const fs::path png = out / name;
    ASSERT_TRUE(fs::exists(png)) << png;
    EXPECT_GT(fs::file_size(png), 20000u) << png;
    // White text on the dark blue screen: a real frame, not a blank one.
    EXPECT_GT(pwtest::CountPixels(png.string(), [](const pwtest::Rgb& c) { return c.r > 220 && c.g > 220 && c.b > 220; }), 2000)
        << png;
  }
}
}  // namespace
