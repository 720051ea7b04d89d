// A new tournament as a player starts it, headless, by the committed scripts: home, the career
// section's tournament card, a nation tapped in the picker, accept, the knock-out tree, the
// previewed first leg (started at full time, both sides on the computer), back to the tree with
// the second-leg tip, then home; and the same start from the home screen's tournament tile.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/match/Game.h"
#include "game/progress/TournamentProgress.h"
#include "support/GameRun.h"
#include "support/TestEngine.h"
#include "support/JsonLines.h"

namespace {
constexpr auto Lines = &pwtest::JsonLinesOf;
}  // namespace

TEST(TournamentJourney, APickedNationPlaysItsFirstLegAndTheTreeOffersTheSecond) {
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
  opt.script = PW_SOURCE_DIR "/tests/e2e/tournament_start.json";
  ASSERT_EQ(pwtest::RunGame(opt), 0) << "the script ran to its end";

  // The picker was opened by the card, in the career section, not by the home tile.
  const auto sections = Lines(opt.trace, "menu_section");
  const auto career = std::find_if(sections.begin(), sections.end(), [](const auto& j) { return j["context"] == "Career"; });
  ASSERT_NE(career, sections.end()) << "the career section was opened";
  ASSERT_NE(career + 1, sections.end());
  EXPECT_EQ((*(career + 1))["mode"], "tournament") << "the tournament opened from the career section";
  EXPECT_TRUE(Lines(opt.trace, "menu_card_locked").empty()) << "the tournament card is open on a finished career";
  EXPECT_EQ(sections.back()["context"], "None") << "home at the end";

  const auto picked = Lines(opt.trace, "team_picked");
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0]["id"], 2);
  EXPECT_EQ(picked[0]["context"], "Tournament");
  ASSERT_EQ(Lines(opt.trace, "competition_created").size(), 1u);
  const auto previews = Lines(opt.trace, "menu_preview");
  ASSERT_FALSE(previews.empty());
  EXPECT_EQ(previews[0]["type"], 3);
  const auto trees = Lines(opt.trace, "tournament_tree");
  ASSERT_GE(trees.size(), 2u);
  EXPECT_EQ(trees.front()["bubble"], 1);
  EXPECT_EQ(trees.front()["bubble_x"], 450);
  EXPECT_EQ(trees.back()["bubble"], 2);
  EXPECT_EQ(trees.back()["bubble_x"], 530);
  EXPECT_EQ(trees.back()["page"], 0);
  EXPECT_EQ(trees.back()["height"], 1555);
  // The second leg at the other ground.
  EXPECT_EQ(trees.back()["next_home"], trees.front()["next_away"]);
  EXPECT_EQ(trees.back()["next_away"], trees.front()["next_home"]);

  for (const char* f : {"tournamentProgress.save", "tournamentTeamStats.save"})
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(opt.dataDir) / f)) << f;
  pwtest::TestEngine te(1, opt.dataDir);
  int nation = 0;
  EXPECT_TRUE(GameData::GetInt(Core::SelectedTournamentTeamIDKey, nation));
  EXPECT_EQ(nation, 2);
  TournamentProgress cup;
  ASSERT_TRUE(cup.LoadProgress());
  EXPECT_EQ(cup.GetRound(2), 2) << "the first leg is stored";
  bool sent = false;
  for (const auto& a : Lines((std::filesystem::path(opt.dataDir) / "analytics.jsonl").string(), "tournament_start"))
    sent = sent || a.dump().find("\"id\":2") != std::string::npos;
  EXPECT_TRUE(sent) << "tournament_start with the nation's id";
}

TEST(TournamentJourney, TheHomeTileStartsTheSameTournament) {
  pwtest::TempDir dir;
  GameOptions opt;
  opt.headless = true;
  opt.frames = 6000;
  opt.seed = 1;
  opt.autoplay = true;
  opt.profile = "career-complete";
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  opt.script = PW_SOURCE_DIR "/tests/e2e/tournament_tile.json";
  ASSERT_EQ(pwtest::RunGame(opt), 0) << "the script ran to its end";

  const auto sections = Lines(opt.trace, "menu_section");
  EXPECT_TRUE(std::none_of(sections.begin(), sections.end(), [](const auto& j) { return j["context"] == "Career"; }))
      << "straight from home, past the career section";
  const auto picked = Lines(opt.trace, "team_picked");
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0]["id"], 2);
  EXPECT_EQ(picked[0]["context"], "Tournament");
  ASSERT_EQ(Lines(opt.trace, "competition_created").size(), 1u);
  const auto trees = Lines(opt.trace, "tournament_tree");
  ASSERT_FALSE(trees.empty());
  EXPECT_EQ(trees.back()["bubble"], 1);
  EXPECT_EQ(trees.back()["next_leg"], 1);
  EXPECT_EQ(sections.back()["context"], "None");
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(opt.dataDir) / "tournamentProgress.save"));
}
