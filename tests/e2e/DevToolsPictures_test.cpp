// The developer tools in a window (under Xvfb in the suite) at 1280x720: the levels-debug map
// with a level's panel, the frame-time line over a match, the labels over the team sandbox, the
// steering harness running, and each prototype scene with its controls. Every picture is saved
// beside the tests and checked for the colours it must show.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameRun.h"
#include "support/Pictures.h"
#include "support/TestEngine.h"

namespace {
using nlohmann::json;
using pwtest::FrameArea;
using pwtest::Rgb;

// These colour tests reach CountPixels through Check::is. The bounds are strict, so (201, 201,
// 201) counts as light and (200, 255, 255) does not.
bool IsLight(const Rgb& c) { return c.r > 200 && c.g > 200 && c.b > 200; }
bool IsMarkerBlue(const Rgb& c) { return c.r < 100 && c.g > 90 && c.g < 140 && c.b > 210; }
// The blue band of 91 to 129 keeps this apart from IsLabelGreen, which needs blue under 80, so no
// pixel passes both.
bool IsPlayGreen(const Rgb& c) { return c.r < 40 && c.g > 150 && c.b > 90 && c.b < 130; }
// Green is bounded on both sides: pure red (255, 0, 0) and yellow (255, 255, 0) both fail.
bool IsNodeOrange(const Rgb& c) { return c.r > 240 && c.g > 130 && c.g < 170 && c.b < 80; }
// The status mark of a footballer's label: far greener than the grass.
bool IsLabelGreen(const Rgb& c) { return c.r < 60 && c.g > 210 && c.b < 80; }
// The caps on red and green shut out white text, though a pale pixel such as (210, 215, 225)
// passes both this and IsLight.
bool IsBoxLavender(const Rgb& c) { return c.r > 180 && c.r < 225 && c.g > 185 && c.g < 230 && c.b > 215; }
// The last term matters for the less saturated blues: (70, 100, 120) meets the three ranges but
// fails, because blue leads red by just 50.
bool IsImGuiButton(const Rgb& c) { return c.r < 80 && c.g > 60 && c.g < 170 && c.b > 110 && c.b - c.r > 60; }

// One colour count over part of a picture. The count may equal least, and what appears only in the
// failure message.
struct Check {
  const char* what;
  std::function<bool(const Rgb&)> is;
  FrameArea area;
  int least;
};

struct Picture {
  // Serves as both the test's name suffix and part of the PNG's file name, so keep it unique and
  // to letters, digits and underscores.
  const char* name;
  // Runs after the shared defaults are set, so a picture can override them, but the script path is
  // assigned later and would replace one set here.
  std::function<void(GameOptions&)> options;
  json steps;  // up to the picture
  std::vector<Check> checks;
};

// Areas are fractions of the frame as left, top, right, bottom. At 1280x720 this one covers about
// 460 by 180 pixels from the top left corner.
const FrameArea TopLeftWindow{0.0f, 0.0f, 0.36f, 0.25f};
const FrameArea FpsLine{0.0f, 0.94f, 0.21f, 1.0f};

// The levels-debug journey's steps up to the tapped level's panel.
json LevelsMapSteps() {
  json out = json::array();
  for (const json& step : json::parse(std::ifstream(PW_SOURCE_DIR "/tests/e2e/levels_debug.json"))) {
    // Pushed before the test below, so the waitFor step itself is kept. If no step waits for
    // cupmap_select, the whole journey is copied.
    out.push_back(step);
    if (step.value("waitFor", "") == "cupmap_select") break;
  }
  // Being last, this wait is the step that receives the screenshot, which gives the panel time to
  // settle after the selection.
  out.push_back({{"after", 1.5}});
  return out;
}

const std::vector<Picture>& Pictures() {
  // Built on the first call and kept, so an index means the same picture to the name generator and
  // to the test. Test registration makes that first call, so levels_debug.json is parsed before
  // any test runs.
  static const std::vector<Picture> p = {
      {"levels_map_panel",
       [](GameOptions& o) {
         o.profile = "career-complete";
         o.devtools = {"levels"};
       },
       LevelsMapSteps(),
       {{"node rims left of the panel", IsNodeOrange, {0.0f, 0.15f, 0.6f, 0.85f}, 3000},
        {"the panel's play button", IsPlayGreen, {0.62f, 0.8f, 0.95f, 0.95f}, 8000},
        {"the panel's rank rewards", pwtest::IsYellow, {0.62f, 0.6f, 0.96f, 0.8f}, 150}}},
      {"match_fps",
       [](GameOptions& o) {
         o.quickMatch = true;
         o.weather = 1;
         o.devtools = {"fps"};
       },
       // Past the line-up (its last row would sit under the line) and the board; Pass kicks off.
       json::array({{{"at", 4.0}, {"tap", {640, 400}}}, {{"after", 1.5}, {"tap", {640, 400}}},
                    {{"after", 5.0}, {"keyDown", "Space"}}, {{"after", 0.1}, {"keyUp", "Space"}}, {{"after", 3.0}}}),
       {{"the frame-time line", IsLight, FpsLine, 150}}},
      {"sandbox_labels",
       [](GameOptions& o) {
         o.startScene = "TeamSandbox";
         o.weather = 1;
         // Two tools at once let a single picture serve both checks, the green marks and the
         // frame-time line.
         o.devtools = {"labels", "fps"};
       },
       json::array({{{"at", 9.0}}}),
       {{"labels' status marks", IsLabelGreen, {0.0f, 0.15f, 1.0f, 1.0f}, 40},
        {"the frame-time line", IsLight, FpsLine, 150}}},
      {"harness_running",
       [](GameOptions& o) { o.startScene = "AiTest"; },
       json::array({{{"at", 0.5}, {"key", "Space"}}, {{"after", 3.0}}}),
       {{"red markers", pwtest::IsRed, {0.12f, 0.09f, 0.88f, 0.96f}, 2000},
        {"blue markers", IsMarkerBlue, {0.12f, 0.09f, 0.88f, 0.96f}, 1000},
        {"the state line", IsLight, TopLeftWindow, 300}}},
      {"locomotion_running",
       [](GameOptions& o) { o.startScene = "LocomotionTest"; },
       json::array({{{"at", 1.0}, {"keyDown", "Up"}}, {{"after", 1.5}}}),
       {{"the figures' shirts", pwtest::IsRed, {0.25f, 0.25f, 0.75f, 0.75f}, 800},
        {"the stick", IsLight, {0.05f, 0.6f, 0.3f, 0.95f}, 2000},
        {"the readout", IsLight, TopLeftWindow, 300}}},
      {"anim_preview",
       [](GameOptions& o) { o.startScene = "AnimPreview"; },
       json::array({{{"at", 2.0}}}),
       {{"the figures' shirts", pwtest::IsRed, {0.25f, 0.2f, 0.8f, 0.8f}, 800},
        {"the overlay's buttons", IsImGuiButton, TopLeftWindow, 1500}}},
      {"nav_agent_running",
       [](GameOptions& o) { o.startScene = "NavAgentTest"; },
       json::array({{{"at", 1.0}, {"tap", {700, 620}}}, {{"after", 0.8}}}),
       {{"the boxes", IsBoxLavender, {0.0f, 0.15f, 1.0f, 0.85f}, 20000},
        {"the footballer", pwtest::IsRed, {0.3f, 0.3f, 0.8f, 0.95f}, 100},
        {"the readout", IsLight, TopLeftWindow, 300}}},
      {"shot_bench_charging",
       [](GameOptions& o) { o.startScene = "ShotBench"; },
       json::array({{{"at", 1.0}, {"down", {640, 500}}}, {{"after", 0.5}}}),
       {{"the power bar", pwtest::IsYellow, TopLeftWindow, 1000},
        {"the keeper", [](const Rgb& c) { return c.r > 90 && c.r > c.g + 25 && c.g > c.b + 25; }, {0.45f, 0.4f, 0.55f, 0.6f}, 150}}},
  };
  return p;
}

// Turns the index into a readable test name: parameter 1 gives the suffix match_fps.
std::string PictureName(const testing::TestParamInfo<int>& i) { return Pictures()[static_cast<size_t>(i.param)].name; }
}  // namespace

// The parameter is an index into Pictures().
class DevToolsPicture : public testing::TestWithParam<int> {};

// Completes the picture's steps into a script, plays it in a windowed run, then counts colours in
// the PNG that run saved.
TEST_P(DevToolsPicture, ShowsWhatTheDeveloperShouldSee) {
  pwtest::PrivateDisplay display;
  if (!display.ok()) GTEST_SKIP() << "needs Xvfb or a display";
  const Picture& p = Pictures()[static_cast<size_t>(GetParam())];
  pwtest::TempDir dir;
  GameOptions opt;
  opt.headless = false;
  opt.fixedStep = true;
  opt.seed = 1;
  opt.now = 1700000000;
  opt.frames = 6000;
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  std::filesystem::create_directories(opt.dataDir);
  p.options(opt);
  const std::string file = std::string("devtools_") + p.name + ".png";
  // A copy, because the list is shared and const while the next lines add to the steps.
  json script = p.steps;
  // The picture belongs to the last step, so steps must not be empty. For match_fps the closing
  // wait becomes {"after": 3.0, "screenshot": "devtools_match_fps.png"}. This has to precede the
  // push below, or the quit step would get the key.
  script.back()["screenshot"] = file;
  script.push_back({{"after", 0.2}, {"quit", true}});
  opt.script = (dir.path() / "script.json").string();
  // The temporary stream closes at the end of this statement, so the script is fully on disk
  // before RunGame reads it.
  std::ofstream(opt.script) << script.dump(1);
  ASSERT_EQ(pwtest::RunGame(opt), 0);
  const std::filesystem::path shot = dir.path() / file;
  ASSERT_TRUE(std::filesystem::exists(shot)) << shot;
  const std::filesystem::path kept = std::filesystem::current_path() / file;
  // The picture leaves the temporary folder for the working directory. Without overwrite_existing
  // the copy would throw when an earlier run had left its picture there.
  std::filesystem::copy_file(shot, kept, std::filesystem::copy_options::overwrite_existing);
  // EXPECT rather than ASSERT, so one missing colour does not hide the results of the remaining
  // checks.
  for (const Check& c : p.checks) EXPECT_GE(pwtest::CountPixels(kept.string(), c.is, c.area), c.least) << c.what << " in " << kept;
}

// Range leaves out its upper end, so eight pictures give the parameters 0 to 7. The cast makes
// both ends int, the fixture's parameter type.
INSTANTIATE_TEST_SUITE_P(Looks, DevToolsPicture, testing::Range(0, static_cast<int>(Pictures().size())), PictureName);
