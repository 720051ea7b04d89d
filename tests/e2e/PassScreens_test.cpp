// The passing games in a window (under Xvfb in the suite): a frame mid-attempt of the dummy
// walls with the pass arrow, and of gate passing with its gate and aim line, saved beside the
// tests and checked for the yellow of the dummies and of the aim line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/GameRun.h"
#include "support/Pictures.h"
#include "support/TestEngine.h"


TEST(PassScreens, DummyWallsAndGatePassingMidAttempt) {
  pwtest::PrivateDisplay display;
  if (!display.ok()) GTEST_SKIP() << "needs Xvfb or a display";
  for (auto [practice, name] : {std::pair{"def:55", "dummy_walls"}, std::pair{"daily:16", "gate_passing"}}) {
    SCOPED_TRACE(name);
    pwtest::TempDir dir;
    const auto script = dir.path() / "tap.json";
    std::ofstream(script) << R"([{"frame": 20, "tap": [640, 360]}])";
    GameOptions opt;
    opt.headless = false;
    opt.fixedStep = true;
    opt.seed = 3;
    opt.frames = 40;
    opt.script = script.string();
    opt.dataDir = (dir.path() / "data").string();
    opt.practice = practice;
    std::filesystem::create_directories(opt.dataDir);
    opt.screenshot = (std::filesystem::current_path() / (std::string("pass_") + name + ".png")).string();
    ASSERT_EQ(pwtest::RunGame(opt), 0);
    ASSERT_GT(std::filesystem::file_size(opt.screenshot), 10000u);
    EXPECT_GT(pwtest::CountPixels(opt.screenshot, pwtest::IsYellow), 150);  // dummies 1/0.82/0.1, aim line 1/0.9/0.2
  }
}
