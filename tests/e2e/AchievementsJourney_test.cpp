// The achievements window as a player meets it after the career, by the committed script: the
// career's end, home, the achievements tile, six categories unlocking one after another, the
// Basics card and the claim of its first achievement, which lands in the save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/Prefs.h"
#include "game/progress/AchievementProgress.h"
#include "support/GameRun.h"
#include "support/TestEngine.h"
#include "support/JsonLines.h"

namespace {
constexpr auto Lines = &pwtest::JsonLinesOf;
}  // namespace

TEST(AchievementsJourney, AfterTheCareerSixCategoriesUnlockAndAClaimLandsInTheSave) {
  pwtest::TempDir dir;
  GameOptions opt;
  opt.headless = true;
  opt.frames = 6000;
  opt.seed = 1;
  opt.profile = "career-finished";
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  opt.script = PW_SOURCE_DIR "/tests/e2e/achievements.json";
  ASSERT_EQ(pwtest::RunGame(opt), 0) << "the script ran to its end";

  std::vector<int> unlocked;
  for (const auto& l : Lines(opt.trace, "achievement_category"))
    if (l["step"] == "unlock") unlocked.push_back(l["category"]);
  EXPECT_EQ(unlocked, (std::vector<int>{2, 3, 4, 5, 6, 7}));
  const auto claims = Lines(opt.trace, "achievement_claim");
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0]["id"], 1);

  pwtest::TestEngine te(1, opt.dataDir);
  EXPECT_EQ(pw::Prefs::Current().GetInt("achievementCategoriesLocked", -1), 2);
  AchievementProgress saved;
  ASSERT_TRUE(saved.LoadProgress(true));
  std::shared_ptr<AchievementProgressItem> item;
  ASSERT_TRUE(saved.GetProgressById(1, item) && item);
  EXPECT_EQ(item->ClaimedProgress(), 1);
  EXPECT_TRUE(item->Completed());
}

TEST(AchievementsJourney, TheClaimThatCompletesACategoryMovesItsCardBehindTheUnfinishedOnes) {
  pwtest::TempDir dir;
  GameOptions opt;
  opt.headless = true;
  opt.frames = 3000;
  opt.seed = 1;
  opt.profile = "achievements-zeri-last";
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  opt.script = PW_SOURCE_DIR "/tests/e2e/achievements_resort.json";
  ASSERT_EQ(pwtest::RunGame(opt), 0) << "the script ran to its end";
  const auto resorts = Lines(opt.trace, "achievement_resort");
  ASSERT_EQ(resorts.size(), 1u);
  // Unfinished in type order, then General and Zeri; Zeri stays open on its new card.
  EXPECT_EQ(resorts[0]["order"], nlohmann::json::parse("[1, 2, 4, 5, 6, 7, 0, 3]"));
  EXPECT_EQ(resorts[0]["open"], 7);
}
