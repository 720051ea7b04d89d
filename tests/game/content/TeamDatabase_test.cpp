/*
 * Checks the team table and its rows on teams built in memory: filtering by kind and group flags,
 * counts, lookups, ratings, kit choice and goalkeeper shirts. Tests push teams straight into the
 * public vector, so the cached counts and the nation and club lists are valid only after
 * UpdateCounts and SetIDs have run. Team builds a row and Ids flattens a sequence into plain
 * numbers that can be compared in order.
 */
#include <gtest/gtest.h>

#include "game/content/TeamDatabase.h"
#include "support/TestEngine.h"

namespace {

std::unique_ptr<TeamDefinition> Team(int id, TeamType type, TeamTypeFlag flags) {
  auto t = std::make_unique<TeamDefinition>();
  t->id = id;
  t->type = type;
  t->typeFlag = flags;
  t->name = "Team " + std::to_string(id);
  return t;
}

// Takes a temporary or a named sequence alike and walks it once, so passing the same sequence
// twice shows whether it can be iterated again.
std::vector<int> Ids(auto&& seq) {
  std::vector<int> ids;
  for (auto& t : seq) ids.push_back(t.ID());
  return ids;
}

TEST(TeamDatabase, TypeFilterLetsAnySharedBitThrough) {
  TeamDatabase db;
  db.teams.push_back(Team(1, TeamType::Nation, TeamTypeFlag::Europe));
  db.teams.push_back(Team(2, TeamType::Nation, TeamTypeFlag::America | TeamTypeFlag::Zeri));
  db.teams.push_back(nullptr);  // an empty slot is skipped
  db.teams.push_back(Team(3, TeamType::Nation, TeamTypeFlag::Other));
  db.teams.push_back(Team(4, TeamType::Club, TeamTypeFlag::Europe | TeamTypeFlag::VuD));
  // The counts do not follow push_back by themselves. The empty slot belongs to neither count, yet
  // Size below still includes it: 3 nations, 1 club, 5 slots.
  db.UpdateCounts();
  EXPECT_EQ(db.NumNations(), 3);
  EXPECT_EQ(db.NumClubs(), 1);
  // One common bit is enough: team 2 carries America and Zeri and passes on America alone, while
  // team 3 with Other shares nothing with the mask. Without a mask, as in the next line, team 3 is
  // let through.
  EXPECT_EQ(Ids(db.GetTeamsByType(TeamType::Nation, TeamTypeFlag::Europe | TeamTypeFlag::America)), (std::vector<int>{1, 2}));
  EXPECT_EQ(Ids(db.GetTeamsByType(TeamType::Nation)), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Ids(db.GetTeamsByType(TeamType::Club)), (std::vector<int>{4}));
  // Sequences start afresh on every iteration.
  auto seq = db.GetTeamsByType(TeamType::Nation);
  EXPECT_EQ(Ids(seq), Ids(seq));
  EXPECT_EQ(db.Size(), 5);
  EXPECT_EQ(db.GetTeamById(3)->ID(), 3);
  EXPECT_EQ(db.GetTeamById(99), nullptr);
}

TEST(TeamDatabase, SetIdsWithoutNationsLeavesNationsAbsent) {
  TeamDatabase db;
  db.teams.push_back(Team(7, TeamType::Club, TeamTypeFlag::None));
  db.teams.push_back(Team(8, TeamType::Club, TeamTypeFlag::None));
  db.UpdateCounts();
  db.SetIDs();
  // Nations is an optional, so having none is told apart from an empty list; callers must test it
  // before use.
  EXPECT_FALSE(db.Nations().has_value());
  ASSERT_EQ(db.Clubs().size(), 2u);
  EXPECT_EQ(db.Clubs()[1]->ID(), 8);
  TeamDatabase empty;
  EXPECT_EQ(empty.GetTeamById(1), nullptr);
  EXPECT_EQ(empty.Size(), 0);
}

TEST(TeamDefinition, RatingsAndGroupNames) {
  TeamAttributes a;
  a.attack = 80;
  a.midfield = 75;
  a.defense = 71;
  // (80 + 75 + 71) / 3 is 75.33, and the fraction is dropped. Untouched attributes also come to
  // 75.
  EXPECT_EQ(a.Overall(), 75);
  EXPECT_EQ(TeamAttributes().Overall(), 75);
  auto zeriOnly = Team(1, TeamType::Nation, TeamTypeFlag::Zeri);
  // Zeri on its own has no group name, so the fixed fallback text is returned.
  EXPECT_EQ(zeriOnly->GetTypeName(), "No group type!");
  EXPECT_TRUE(zeriOnly->HasType(TeamTypeFlag::Zeri | TeamTypeFlag::Europe));
  EXPECT_FALSE(zeriOnly->HasType(TeamTypeFlag::Europe));
  // A club without a short name shows its name.
  auto club = Team(5, TeamType::Club, TeamTypeFlag::Europe);
  EXPECT_EQ(club->ShortName(), "Team 5");
  club->shortName = "T5";
  EXPECT_EQ(club->ShortName(), "T5");
}

TEST(TeamDefinition, CorrectJerseyAvoidsTheOpponentsKitType) {
  TeamDefinition t;
  t.homeJersey.type = TeamJerseyType::Dark;
  t.homeJersey.texture = "home";
  t.awayJersey.type = TeamJerseyType::Light;
  t.awayJersey.texture = "away";
  // The argument is the opponent's kit type. Home is dark, so a dark opponent forces the away
  // shirt, and a light one leaves the home shirt.
  EXPECT_EQ(t.GetCorrectJersey(TeamJerseyType::Dark).Texture(), "away");
  EXPECT_EQ(t.GetCorrectJersey(TeamJerseyType::Light).Texture(), "home");
}

TEST(TeamDatabase, GoalieJerseyDraws) {
  pwtest::TestEngine engine;
  TeamDatabase db;
  db.goalieJerseys = {"only"};
  // Starts at a value no draw can give, so the 0 below must have been written by the call.
  int index = -5;
  // One shirt: excluding it still gives it (no endless redraw).
  EXPECT_EQ(db.GetRandomGoalieJersey(index, 0), "only");
  EXPECT_EQ(index, 0);
  db.goalieJerseys2ndGen = {"a", "b", "c"};
  // A draw that ignored the exclusion would miss index 1 fifty times running with a chance of
  // (2/3)^50, about two in a billion.
  for (int i = 0; i < 50; ++i) {
    db.GetRandomGoalieJersey(index, 1, PlayerGeneration::Second);
    EXPECT_NE(index, 1);
  }
  // An empty set is a content error, answered with nothing rather than a crash.
  db.goalieJerseys.clear();
  EXPECT_EQ(db.GetRandomGoalieJersey(index, -1), "");
  EXPECT_EQ(index, -1);
}

}  // namespace
