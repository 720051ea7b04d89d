/*
 * Exercises the player table on small hand-built squads: free shirt numbers, lookups by team,
 * random picks and players left without a team. Squads fills the footballers and the rows that tie
 * them to team 1, and the tests then remove or add rows to reach the edge cases. The orphan test
 * also needs a team table, so it installs both through the global Database and takes them out
 * again at the end.
 */
#include <gtest/gtest.h>

#include "game/content/Database.h"
#include "support/TestEngine.h"

namespace {

// Team 1 with the given shirt numbers (player ids 100 + i), team 2 with eight rows.
std::unique_ptr<PlayerDatabase> Squads(const std::vector<int>& shirts) {
  // Footballer and team row are linked by id alone, so a test can erase one and keep the other.
  // With shirts {1, 2} the result is players 100 and 101, surnamed L0 and L1.
  auto db = std::make_unique<PlayerDatabase>();
  for (size_t i = 0; i < shirts.size(); ++i) {
    db->players.push_back(std::make_unique<PlayerDefinition>(
        100 + static_cast<int>(i), std::make_unique<PlayerDefinitionName>("F", "L" + std::to_string(i), 3), 0));
    db->playersToTeams.push_back(std::make_unique<TeamPlayerDefinition>(100 + static_cast<int>(i), 1, shirts[i]));
  }
  return db;
}

TEST(PlayerDatabase, FreeJerseyFollowsTheSlotOrderThenCountsUp) {
  struct Case {
    std::vector<int> used;
    int expected;
  };
  std::vector<int> oneToEleven, oneToNinetyEight;
  for (int i = 1; i <= 11; ++i) oneToEleven.push_back(i);
  for (int i = 1; i <= 98; ++i) oneToNinetyEight.push_back(i);
  // With 1 to 4 taken the answer is 6 although 5 is free, and 5 comes up once 6 and 11 are gone
  // too: the slot order is not numeric. After 1 to 11 the search counts on from 12. Shirt 0 and
  // repeated numbers do not disturb it.
  const Case cases[] = {{{}, 1}, {{1, 2, 3, 4}, 6}, {{1, 2, 3, 4, 6, 11}, 5}, {oneToEleven, 12},
                        {oneToNinetyEight, 99}, {{0, 0, 1}, 2}};
  for (const auto& c : cases) {
    auto db = Squads(c.used);
    EXPECT_EQ(db->GetFreeJersey(1), c.expected);
    // Team 2 has no rows, so any number but 1 would mean that team 1's used shirts had leaked into
    // this call.
    EXPECT_EQ(db->GetFreeJersey(2), 1);  // scratch state is empty between calls
  }
}

TEST(PlayerDatabase, SquadLookupsSkipMissingPlayersAndLinkRows) {
  pwtest::TestEngine engine;
  auto db = Squads({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  db->players.erase(db->players.begin() + 2);  // the third row's footballer is gone
  int n = 0;
  for (auto& tp : db->GetPlayersByTeamId(1)) {
    EXPECT_NE(tp.PlayerId(), 102);
    EXPECT_EQ(tp.RefPlayer()->ID(), tp.PlayerId());
    ++n;
  }
  EXPECT_EQ(n, 10);
  EXPECT_EQ(db->GetTeamPlayersCount(1), 11);  // counts rows, player or not
  // The place counts from 1 here: place 2 is the second row, player 101.
  EXPECT_EQ(db->GetRandomPlayerByTeamId(1, 2)->PlayerId(), 101);
  EXPECT_EQ(db->GetRandomPlayerByTeamId(1, 3)->PlayerId(), 103);  // the next row stands in
  EXPECT_EQ(db->LastLookup()->ID(), 103);
  EXPECT_EQ(db->GetRandomPlayerByTeamId(1, 3)->LastName(), "L3");
}

TEST(PlayerDatabase, RandomPlaceBeyondAShortSquadFindsNobody) {
  pwtest::TestEngine engine;
  auto db = Squads({1, 2, 3, 4, 5, 6, 7, 8});
  int nulls = 0;
  for (int i = 0; i < 400; ++i)
    if (!db->GetRandomPlayerByTeamId(1)) ++nulls;
  // Places 8, 9 and 10 of 0..10 miss: about 3/11 of the draws.
  EXPECT_GT(nulls, 60);
  // 400 draws give about 109 misses with a standard deviation near 9, so both bounds lie more than
  // five deviations away.
  EXPECT_LT(nulls, 160);
}

TEST(PlayerDatabase, TeamPlayerByIdLooksOnlyAtTheNamedTeams) {
  auto db = Squads({1, 2});
  // Player 100 now has two rows, shirt 1 in team 1 and shirt 10 in team 7, so the shirt number
  // tells which row was found.
  db->playersToTeams.push_back(std::make_unique<TeamPlayerDefinition>(100, 7, 10));
  EXPECT_EQ(db->GetTeamPlayerById(100, 3), nullptr);
  EXPECT_EQ(db->GetTeamPlayerById(100, 3, 7)->JerseyNumber(), 10);
  EXPECT_EQ(db->GetTeamPlayerById(100, 1, 7)->JerseyNumber(), 1);
  EXPECT_EQ(db->GetTeamPlayerById(100, 3, 0), nullptr);
}

TEST(PlayerDatabase, OrphansDependOnTheKindOfTeamThatExists) {
  pwtest::TestEngine engine;
  auto tables = std::make_unique<ContentTables>();
  tables->teams = std::make_unique<TeamDatabase>();
  auto nation = std::make_unique<TeamDefinition>();
  nation->id = 3;
  nation->type = TeamType::Nation;
  tables->teams->teams.push_back(std::move(nation));
  tables->players = Squads({1});
  auto& players = *tables->players;
  players.playersToTeams[0]->teamId = 3;                                            // in his nation
  players.playersToTeams.push_back(std::make_unique<TeamPlayerDefinition>(100, 50, 9));  // club 50 has no row
  // The orphan checks need players and teams together, so both tables go into Database first;
  // tables is empty after the move.
  Database::Use(std::move(tables));
  PlayerDatabase& db = *Database::Players();
  EXPECT_EQ(db.GetOrphanedPlayer(0), 100);   // no existing club
  EXPECT_EQ(db.GetOrphanedPlayer(3), 0);     // his nation exists
  EXPECT_EQ(db.GetOrphanedPlayer(4), 0);     // another nationality
  EXPECT_EQ(db.GetRandomOrphanedPlayer(0), 100);
  EXPECT_EQ(db.GetRandomOrphanedPlayer(3), 0);
  EXPECT_EQ(db.MaxPlayedID(), 100);
  // The size is asserted first because the next line indexes the second entry, which is null for a
  // team without a row.
  ASSERT_EQ(db.GetPlayerTeams(100).size(), 2u);
  EXPECT_EQ(db.GetPlayerTeams(100)[1], nullptr);
  PlayerDefinition renamed(100, std::make_unique<PlayerDefinitionName>("New", "Name", 3), 4);
  EXPECT_TRUE(db.UpdateExistingPlayer(renamed));
  EXPECT_EQ(db.GetPlayerById(100)->FirstName(), "New");
  EXPECT_FALSE(db.UpdateExistingPlayer(PlayerDefinition(555, nullptr, 0)));
  // Nationality 3 agrees with the 3 passed to the name, not with the 4 passed to the player.
  EXPECT_EQ(db.GetPlayerById(100)->Nationality(), 3);
  EXPECT_EQ(PlayerDefinition(1, nullptr, 0).LastName(), "");
  // Takes the hand-made tables out of the global Database so that later tests do not read them.
  Database::Use(nullptr);
}

}  // namespace
