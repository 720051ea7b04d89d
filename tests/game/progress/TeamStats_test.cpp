/*
 * Pins the saved form of a team's statistics and the rules for accepting and searching a list of
 * them. A record is encoded to bytes, parsed as a raw tree to check names, values and table size,
 * then decoded and encoded again to show that nothing changes. The later tests work on objects in
 * memory: adding a player twice, validating whole lists and finding a team's record.
 */
#include <gtest/gtest.h>

#include "SaveTree.h"
#include "game/core/Core.h"
#include "game/progress/ContentProgress.h"
#include "game/progress/ProgressFile.h"
#include "support/TestEngine.h"

namespace {

// Uses EXPECT because the ASSERT macros return without a value and cannot be used in a function
// that returns a string. After a failure the caller gets whatever bytes were written.
std::string Encode(const std::shared_ptr<TeamStats>& s) {
  std::string bytes, error;
  EXPECT_TRUE(pw::nrbf::Encode(s, Core::SaveLibraryName, bytes, &error)) << error;
  return bytes;
}

}  // namespace

// The table is made with room for a full side: the stored hash size stays 11 up to 11 players
// (even while empty) and grows as the standard table does past that.
TEST(TeamStats, LayoutAndHashSizeByPlayerCount) {
  struct Case {
    int players;
    int64_t hashSize;
  };
  // The twelfth player outgrows 11 places: doubling gives 22, and the next prime in the standard
  // table is 23.
  for (const Case& c : {Case{0, 11}, Case{1, 11}, Case{11, 11}, Case{12, 23}}) {
    auto stats = std::make_shared<TeamStats>(42, GameType::Season);
    for (int i = 0; i < c.players; ++i) stats->AddPlayer(100 + i);
    const std::string bytes = Encode(stats);
    savetree::Tree tree;
    ASSERT_TRUE(pw::nrbf::ParseDocument(bytes, tree.doc));
    const auto* root = tree.Root();
    EXPECT_EQ(savetree::Tree::ClassName(root), "TeamStats");
    EXPECT_EQ(savetree::Tree::Members(root), (std::vector<std::string>{"teamId", "gameType", "playerStats"}));
    EXPECT_EQ(savetree::Tree::Int(root, "teamId"), 42);
    const auto* type = tree.Object(root, "gameType");
    EXPECT_EQ(savetree::Tree::ClassName(type), "GameType");
    // The enum is stored as an object of its own holding its number, and Season is 2. Renumbering
    // GameType would change what existing files mean.
    EXPECT_EQ(savetree::Tree::Int(type, "value__"), 2);
    const auto* dict = tree.Object(root, "playerStats");
    EXPECT_EQ(savetree::Tree::Int(dict, "HashSize"), c.hashSize) << c.players << " players";
    const auto pairs = tree.Pairs(dict);
    // Has to stop the test on a mismatch, since pairs[0] is read just below.
    ASSERT_EQ(static_cast<int>(pairs.size()), c.players);
    if (c.players > 0) {
      EXPECT_EQ(savetree::Tree::ClassName(pairs[0].second), "PlayerStats");
      EXPECT_EQ(savetree::Tree::Members(pairs[0].second),
                (std::vector<std::string>{"playerId", "matchesPlayed", "goals", "assists"}));
    }
    // Read back and written again, the stream is the same byte for byte.
    std::shared_ptr<TeamStats> back;
    std::string error;
    ASSERT_TRUE(pw::nrbf::Decode(std::string_view(bytes), Core::SaveLibraryName, back, &error)) << error;
    EXPECT_EQ(static_cast<int>(back->Players().size()), c.players);
    // The table size is part of these bytes, so decoding must restore it too: an empty record has
    // to come back with 11 places, not with the smallest table.
    EXPECT_EQ(Encode(back), bytes);
  }
}

TEST(TeamStats, AddPlayerKeepsAnExistingRecord) {
  TeamStats stats(7, GameType::Tournament);
  stats.AddPlayer(5);
  stats.GetPlayer(5)->AddMatchStats(2, 1, true);
  // The second call must leave the record alone. If it put in a new one, the 2 goals would be
  // lost.
  stats.AddPlayer(5);
  ASSERT_NE(stats.GetPlayer(5), nullptr);
  EXPECT_EQ(stats.GetPlayer(5)->Goals(), 2);
  EXPECT_EQ(stats.GetPlayer(6), nullptr);
  EXPECT_EQ(stats.TeamId(), 7);
}

TEST(ContentProgress, ValidationRefusesWhatTheCompetitionsCouldNotUse) {
  auto good = std::make_shared<TeamStats>(1, GameType::Season);
  good->AddPlayer(3);
  auto badType = std::make_shared<TeamStats>(2, static_cast<GameType>(9));
  auto nullPlayer = std::make_shared<TeamStats>(3, GameType::Season);
  // Written straight into the map to get an id whose record is null, which validation has to
  // refuse.
  nullPlayer->playerStats[4] = nullptr;
  struct Case {
    // The list is optional, and the two empty forms differ: a list without records is valid, a
    // missing list is not.
    ContentProgress::Stats stats;
    bool valid;
  };
  const Case cases[] = {
      {std::vector<std::shared_ptr<TeamStats>>{good}, true},
      {std::vector<std::shared_ptr<TeamStats>>{}, true},
      {std::nullopt, false},
      {std::vector<std::shared_ptr<TeamStats>>{good, nullptr}, false},
      {std::vector<std::shared_ptr<TeamStats>>{badType}, false},
      {std::vector<std::shared_ptr<TeamStats>>{nullPlayer}, false},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(ContentProgress::ValidateStats(c.stats, why), c.valid) << why;
    if (!c.valid) {
      // A refusal has to come with a reason in why.
      EXPECT_FALSE(why.empty());
    }
  }
}

TEST(ContentProgress, StatsForTeamFindsTheFirstRecord) {
  // Derives from ContentProgress to fill its list directly, without a file.
  struct Probe : ContentProgress {
    void Fill() {
      // The null entry comes first, so the search has to step over it to reach team 4.
      stats = std::vector<std::shared_ptr<TeamStats>>{nullptr, std::make_shared<TeamStats>(4, GameType::Season)};
    }
  } p;
  EXPECT_EQ(p.GetStatsForTeam(4), nullptr);
  p.Fill();
  ASSERT_NE(p.GetStatsForTeam(4), nullptr);
  EXPECT_EQ(p.GetStatsForTeam(4)->TeamId(), 4);
  EXPECT_EQ(p.GetStatsForTeam(5), nullptr);
}
