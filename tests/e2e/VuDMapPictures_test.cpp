// The VuD map in a window (under Xvfb in the suite) at 1280x720: the first visit with its ring,
// a practice level's panel, the meter's three looks, a played tie, a match panel in Russian and
// the trophy's panel. Each run goes from the splash through home, the career section and the
// VuD card, as a player does; its picture is saved beside the tests and checked for the colours
// it must show.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/Prefs.h"
#include "game/devtools/DevProfiles.h"
#include "game/progress/VuDProgress.h"
#include "support/GameRun.h"
#include "game/services/Vud.h"
#include "game/services/VudLanguage.h"
#include "support/Pictures.h"
#include "support/TestEngine.h"

namespace {
using nlohmann::json;
using pwtest::FrameArea;
using pwtest::Rgb;

// The career colour of the rings and the won numbers, as it comes out of the renderer.
bool IsCareerCyan(const Rgb& c) { return c.r > 90 && c.r < 180 && c.g > 220 && c.b > 200; }
bool IsGold(const Rgb& c) { return c.r > 220 && c.g > 170 && c.g < 225 && c.b < 110; }
bool IsLight(const Rgb& c) { return c.r > 200 && c.g > 200 && c.b > 200; }

struct Check {
  std::function<bool(const Rgb&)> is;
  FrameArea area;
  int least;
};

// One picture of a run: the steps before it, and the colours it must show.
struct Shot {
  const char* name;
  json steps;
  std::vector<Check> checks;
};

struct PictureRun {
  const char* name;
  const char* profile;
  std::function<void()> seed;  // more progress on top of the profile
  std::vector<Shot> shots;
};

const FrameArea Panel{0.62f, 0.22f, 0.96f, 0.95f};

json Tap(const char* object) { return json::array({{{"after", 1.5}, {"tapObject", object}}}); }

const std::vector<PictureRun>& Runs() {
  static const std::vector<PictureRun> r = {
      // The team pick burst open: its ring in the career colour round the node, the panel in.
      {"first_visit", "career-complete", nullptr,
       {{"first_visit",
         json::array({{{"after", 0}, {"waitFor", "cupmap_select"}, {"with", {{"level", 1}}}, {"timeout", 10}}}),
         {{IsCareerCyan, {0.04f, 0.38f, 0.22f, 0.70f}, 800}, {IsLight, Panel, 2000}}}}},
      // 13 stars with the last level open: the star requirement and the lock; then a level won
      // with two stars, whose panel offers the replay after a video (orange button).
      {"path_end", "vud-path-end", nullptr,
       {{"meter_not_qualified", json::array(), {{IsGold, {0.5f, 0.3f, 0.9f, 0.8f}, 1500}}},
        {"practice_panel", Tap("Level5Holder"), {{pwtest::IsOrange, Panel, 3000}, {IsGold, {0.0f, 0.2f, 0.6f, 0.9f}, 2000}}}}},
      // 14 stars with the last level still open: the not-finished look.
      {"not_finished", "vud-path-end",
       [] {
         VuDProgress vud;
         vud.LoadProgress(false);
         vud.RecordPractice(6, true, 3);
       },
       {{"meter_not_finished", json::array(), {{IsGold, {0.5f, 0.3f, 0.9f, 0.8f}, 2500}}}}},
      // Qualified: the emblem.
      {"qualified", "vud-qualified", nullptr, {{"meter_emblem", json::array(), {{IsGold, {0.0f, 0.3f, 0.5f, 0.8f}, 4000}}}}},
      // In Russian: the first leg won 1:0 at home, the card's score in the career colour; then
      // the second leg's panel.
      {"second_leg_ru", "vud-second-leg", [] { Vud::ChangeLanguage(SystemLanguage::Russian, true); },
       {{"played_tie_ru", json::array(), {{IsCareerCyan, {0.3f, 0.45f, 0.7f, 0.7f}, 150}}},
        {"match_panel_ru", Tap("Match10Holder"), {{IsLight, Panel, 3000}}}}},
      // The trophy ready to claim: the gold cup in the panel.
      {"trophy", "vud-trophy", nullptr, {{"trophy_panel", Tap("TrophyHolder"), {{IsGold, Panel, 4000}}}}},
  };
  return r;
}

std::string ShotFile(const Shot& s) { return std::string("vud_") + s.name + ".png"; }

json Script(const PictureRun& run) {
  json s = json::array({
      {{"frame", 30}, {"tap", {640, 360}}},
      {{"after", 0}, {"waitFor", "scene_loaded"}, {"with", {{"index", 1}}}, {"timeout", 30}},
      {{"after", 0}, {"waitFor", "menu_onboarding"}, {"with", {{"step", 0}}}, {"timeout", 10}},
      {{"after", 0.5}, {"tapObject", "OnboardingCover"}},
      {{"after", 0.5}, {"tapObject", "OnboardingCover"}},
      {{"after", 0.5}, {"tapObject", "OnboardingCover"}},
      {{"after", 0}, {"waitFor", "menu_onboarding"}, {"with", {{"step", "end"}}}, {"timeout", 5}},
      {{"after", 1.0}, {"tapObject", "Career"}},
      {{"after", 2.5}, {"tapObject", "Card_vud"}},
      {{"after", 0}, {"waitFor", "cupmap_setup"}, {"timeout", 30}},
  });
  for (const Shot& shot : run.shots) {
    for (const auto& step : shot.steps) s.push_back(step);
    s.push_back({{"after", 2.0}, {"screenshot", ShotFile(shot)}});
  }
  s.push_back({{"after", 0.2}, {"quit", true}});
  return s;
}

std::string RunName(const testing::TestParamInfo<int>& i) { return Runs()[static_cast<size_t>(i.param)].name; }
}  // namespace

class VuDMapPicture : public testing::TestWithParam<int> {};

TEST_P(VuDMapPicture, ShowWhatThePlayerShouldSee) {
  pwtest::PrivateDisplay display;
  if (!display.ok()) GTEST_SKIP() << "needs Xvfb or a display";
  const PictureRun& p = Runs()[static_cast<size_t>(GetParam())];
  pwtest::TempDir dir;
  GameOptions opt;
  opt.headless = false;
  opt.fixedStep = true;
  opt.seed = 1;
  opt.frames = 6000;
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  std::filesystem::create_directories(opt.dataDir);
  {
    pwtest::TestEngine te(1, opt.dataDir);
    std::string error;
    ASSERT_TRUE(DevProfiles::Seed(p.profile, opt.dataDir, error)) << error;
    if (p.seed) p.seed();
    pw::Prefs::Current().Flush();
  }
  opt.script = (dir.path() / "script.json").string();
  std::ofstream(opt.script) << Script(p).dump(1);
  ASSERT_EQ(pwtest::RunGame(opt), 0);
  for (const Shot& shot : p.shots) {
    const std::filesystem::path file = dir.path() / ShotFile(shot);
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    const std::filesystem::path kept = std::filesystem::current_path() / file.filename();
    std::filesystem::copy_file(file, kept, std::filesystem::copy_options::overwrite_existing);
    for (const Check& c : shot.checks) EXPECT_GE(pwtest::CountPixels(kept.string(), c.is, c.area), c.least) << kept;
  }
}

INSTANTIATE_TEST_SUITE_P(Looks, VuDMapPicture, testing::Range(0, static_cast<int>(Runs().size())), RunName);
