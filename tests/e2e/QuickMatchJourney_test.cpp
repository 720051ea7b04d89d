// The quick match as a player goes through it, headless, by the committed script: from the
// splash to the quick-match screen, two clubs tapped, length and weather set, a whole match
// with the computer on both sides, and back to the reopened screen with the same choices.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/Core.h"
#include "game/match/Game.h"
#include "game/progress/AchievementProgress.h"
#include "game/progress/AchievementProgressItem.h"
#include "support/GameRun.h"
#include "support/TestEngine.h"
#include "support/JsonLines.h"

namespace {
constexpr auto Lines = &pwtest::JsonLinesOf;
}  // namespace

TEST(QuickMatchJourney, TappedClubsAndSettingsPlayAndComeBack) {
  pwtest::TempDir dir;
  GameOptions opt;
  opt.headless = true;
  opt.frames = 40000;
  opt.seed = 1;
  opt.autoplay = true;
  opt.profile = "career-complete";
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  opt.script = PW_SOURCE_DIR "/tests/e2e/quick_match.json";
  ASSERT_EQ(pwtest::RunGame(opt), 0) << "the script ran to its end";

  const auto opens = Lines(opt.trace, "quickmatch_open");
  const auto plays = Lines(opt.trace, "quickmatch_play");
  ASSERT_EQ(opens.size(), 2u);
  ASSERT_EQ(plays.size(), 1u);
  const nlohmann::json& play = plays[0];
  EXPECT_EQ(play["home"], 103);  // tapped in the home grid
  EXPECT_EQ(play["away"], 133);  // tapped after the away grid moved to America
  EXPECT_EQ(play["weather"], 2);
  EXPECT_EQ(play["length"], 1) << "one press up and one down";
  EXPECT_EQ(play["stadium"], 1);
  // The match played those teams in that weather.
  std::vector<int> created;
  for (const auto& t : Lines(opt.trace, "team_created")) created.push_back(t["teamId"]);
  EXPECT_EQ(created, (std::vector<int>{103, 133}));
  ASSERT_FALSE(Lines(opt.trace, "weather_set").empty());
  EXPECT_EQ(Lines(opt.trace, "weather_set").front()["type"], "Rain");
  EXPECT_FALSE(Lines(opt.trace, "match_phase").empty());
  // The reopened screen holds what was played.
  const nlohmann::json& back = opens[1];
  for (const char* field : {"home", "away", "homeKit", "awayKit", "weather", "length", "stadium", "special"})
    EXPECT_EQ(back[field], play[field]) << field;
  EXPECT_EQ(back["mode"], "quick");
  // The length presses reached the achievement store (its one stage is a single press).
  pwtest::TestEngine te(1, opt.dataDir);
  AchievementProgress progress;
  ASSERT_TRUE(progress.LoadProgress(false));
  std::shared_ptr<AchievementProgressItem> item;
  ASSERT_TRUE(progress.GetProgressById(Core::AchievementGeneralModifyMatchLengthId, item));
  EXPECT_GE(item->CurrentProgress(), 1);
}
