// A new season as a player starts it, headless, by the committed script: home, the season tile,
// a club tapped in the picker, accept, the table, the previewed first match (started at full
// time, both sides on the computer) and back to the table at matchday 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/match/Game.h"
#include "support/GameRun.h"
#include "support/TestEngine.h"
#include "support/JsonLines.h"

namespace {
constexpr auto Lines = &pwtest::JsonLinesOf;
}  // namespace

TEST(SeasonJourney, APickedClubStartsTheSeasonAndItsFirstMatchCountsInTheTable) {
  pwtest::TempDir dir;
  GameOptions opt;
  opt.headless = true;
  opt.frames = 40000;
  opt.seed = 1;
  opt.autoplay = true;
  opt.startMinute = 90;
  opt.profile = "career-complete";
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  opt.script = PW_SOURCE_DIR "/tests/e2e/season_start.json";
  ASSERT_EQ(pwtest::RunGame(opt), 0) << "the script ran to its end";

  const auto picked = Lines(opt.trace, "team_picked");
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0]["id"], 103);
  EXPECT_EQ(picked[0]["context"], "Season");
  ASSERT_EQ(Lines(opt.trace, "competition_created").size(), 1u);
  const auto previews = Lines(opt.trace, "menu_preview");
  ASSERT_FALSE(previews.empty());
  EXPECT_EQ(previews[0]["type"], 2);
  EXPECT_EQ(Lines(opt.trace, "season_table").back()["next_round"], 2);

  for (const char* f : {"seasonProgress.save", "seasonSchedule.save", "seasonScheduler.save", "seasonTeamStats.save"})
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(opt.dataDir) / f)) << f;
  pwtest::TestEngine te(1, opt.dataDir);
  int club = 0, version = 0;
  EXPECT_TRUE(GameData::GetInt(Core::SelectedSeasonTeamIDKey, club));
  EXPECT_EQ(club, 103);
  EXPECT_TRUE(GameData::GetInt(Core::SeasonVersionKey, version));
  EXPECT_EQ(version, 2);
  bool sent = false;
  for (const auto& a : Lines((std::filesystem::path(opt.dataDir) / "analytics.jsonl").string(), "season_start"))
    sent = sent || a.dump().find("103") != std::string::npos;
  EXPECT_TRUE(sent) << "season_start with the club's id";
}
