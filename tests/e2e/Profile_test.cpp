#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/progress/CareerProgress.h"
#include "support/GameRun.h"
#include "support/TestEngine.h"

// The game run with a profile: seeded before the first scene, the run goes on, and the next run
// finds the progress.
TEST(ProfileRun, SeededFolderServesTheNextRun) {
  pwtest::TempDir dir;
  const auto trace = dir.path() / "trace.jsonl";
  GameOptions opt;
  opt.headless = true;
  opt.frames = 3;
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = trace.string();
  opt.profile = "career-complete";
  opt.now = 1'700'000'000;
  ASSERT_EQ(pwtest::RunGame(opt), 0);
  std::ifstream in(trace);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("\"event\":\"profile_seeded\""), std::string::npos);

  {
    pwtest::TestEngine te(1, opt.dataDir);
    CareerProgress career;
    ASSERT_TRUE(career.LoadProgress(false));
    EXPECT_TRUE(career.LastTrophyIsClaimed());
  }
  EXPECT_EQ(pwtest::RunGame(opt), 2);  // the folder holds saves now
}
