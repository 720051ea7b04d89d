// The round-robin generator: listings, the user's sides, and the computer's fixtures around
// the user's.
#include "game/progress/SeasonScheduler.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

// Club ids 100 + slot, so a fixture's slots read back from its ids.
SeasonScheduler Make(int n, int mutual) {
  SeasonScheduler s(n, mutual);
  // AddTeam fills the slots in call order, so this ascending loop is what puts club 103 in slot 3.
  // The pair lists and side patterns below depend on it.
  for (int slot = 0; slot < n; ++slot) s.AddTeam(100 + slot);
  return s;
}

// Turns fixtures back into (home slot, away slot) pairs in listing order. It is only meaningful
// for schedulers built by Make, because it undoes the 100 offset.
std::vector<std::pair<int, int>> Slots(const SeasonScheduler::GameList& games) {
  std::vector<std::pair<int, int>> out;
  for (const auto& g : games) out.push_back({g->HomeTeamId() - 100, g->AwayTeamId() - 100});
  return out;
}

}  // namespace

TEST(SeasonScheduler, ListsTheCircleMethodRounds) {
  const SeasonScheduler s = Make(10, 1);
  using P = std::vector<std::pair<int, int>>;
  // Slot 0 stays put while the other slots move round by one place per round: it meets slot 9 in
  // round 1, slot 1 in round 2 and slot 8 in round 9. Both the order of the pairs and the home
  // side within a pair are compared, so reordering the listing breaks this test.
  const std::pair<int, P> rounds[] = {
      {1, {{0, 9}, {1, 8}, {2, 7}, {3, 6}, {4, 5}}},
      {2, {{0, 1}, {2, 9}, {3, 8}, {4, 7}, {5, 6}}},
      {3, {{0, 2}, {3, 1}, {4, 9}, {5, 8}, {6, 7}}},
      {9, {{0, 8}, {9, 7}, {1, 6}, {2, 5}, {3, 4}}},
  };
  for (const auto& [round, pairs] : rounds) EXPECT_EQ(Slots(s.GetGamesPerRound(round)), pairs) << "round " << round;
}

TEST(SeasonScheduler, SingleRoundRobinMeetsEveryPairOnce) {
  const SeasonScheduler s = Make(10, 1);
  const auto all = s.GetAllGamesUntil(9);
  ASSERT_EQ(all.size(), 45u);
  std::set<std::pair<int, int>> pairs;
  // Sorting the two ids makes A-B and B-A the same key, so a repeated meeting shrinks the set
  // below 10 * 9 / 2 = 45. std::minmax returns references to its arguments, so the pair has to be
  // copied within this statement.
  for (const auto& g : all) pairs.insert(std::minmax(g->HomeTeamId(), g->AwayTeamId()));
  EXPECT_EQ(pairs.size(), 45u);
}

TEST(SeasonScheduler, UserSidesFollowTheRoundParityInEverySlot) {
  const SeasonScheduler s = Make(10, 1);
  // One letter per round, H for home and A for away. GetGameForRound keeps the listed sides in
  // even rounds and swaps them in odd ones: round 1 lists slot 0 at home to slot 9, yet slot 0
  // starts with A and slot 9 with H.
  const char* patterns[10] = {"AHAHAHAHA", "AAHAHAAHA", "AHHAHAHHA", "AHAAHAHAA", "AHAHHAHAH",
                              "HHAHAAHAH", "HAAHAHHAH", "HAHHAHAAH", "HAHAAHAHH", "HAHAHHAHA"};
  for (int slot = 0; slot < 10; ++slot) {
    std::string seen;
    for (int r = 1; r <= 9; ++r) {
      auto g = s.GetGameForRound(100 + slot, r);
      ASSERT_TRUE(g);
      EXPECT_EQ(g->Round(), r);
      EXPECT_FALSE(g->WasPlayed());
      seen += g->HomeTeamId() == 100 + slot ? 'H' : 'A';
    }
    EXPECT_EQ(seen, patterns[slot]) << "slot " << slot;
  }
}

TEST(SeasonScheduler, DoubleRoundRobinRepeatsTheFirstHalf) {
  const SeasonScheduler s = Make(4, 2);
  EXPECT_EQ(s.NumRounds(), 6);
  // Four clubs play 2 fixtures in each of 6 rounds, which makes 12. Round 99 lies past the end and
  // counts as the last round.
  EXPECT_EQ(s.GetAllGamesUntil(99).size(), 12u);
  EXPECT_EQ(Slots(s.GetGamesPerRound(4)), Slots(s.GetGamesPerRound(1)));
  std::map<std::pair<int, int>, int> meetings;
  for (const auto& g : s.GetAllGamesUntil(6)) ++meetings[std::minmax(g->HomeTeamId(), g->AwayTeamId())];
  EXPECT_EQ(meetings.size(), 6u);
  for (const auto& [pair, n] : meetings) EXPECT_EQ(n, 2);
}

TEST(SeasonScheduler, RoundsOutsideTheScheduleAreClampedOrEmpty) {
  const SeasonScheduler s = Make(10, 1);
  // GetAllGamesUntil pulls its round into the range 1 to 9, so 0 and -3 both give the 5 fixtures
  // of round 1. The lookups for a single round do not clamp; they return an empty list or a null
  // game.
  EXPECT_EQ(s.GetAllGamesUntil(0).size(), 5u);
  EXPECT_EQ(s.GetAllGamesUntil(-3).size(), 5u);
  EXPECT_EQ(s.GetAllGamesUntil(10).size(), 45u);
  EXPECT_TRUE(s.GetGamesPerRound(0).empty());
  EXPECT_TRUE(s.GetGamesPerRound(10).empty());
  EXPECT_FALSE(s.GetGameForRound(100, 0));
  EXPECT_FALSE(s.GetGameForRound(100, 10));
  EXPECT_FALSE(s.GetGameForRound(999, 1));  // no slot
  EXPECT_FALSE(SeasonScheduler(1, 1).GetGameForRound(100, 1));
}

TEST(SeasonScheduler, ComputerFixturesAroundTheUsersAreEachListedOnce) {
  const SeasonScheduler s = Make(10, 1);
  for (int slot : {0, 4, 5, 9}) {
    const int me = 100 + slot;
    // A multiset keeps duplicates, so its size shows a fixture listed twice, and the set built
    // from it below shows whether 36 different ones were found. 45 fixtures less the user's own 9
    // leave 36.
    std::multiset<std::pair<int, int>> seen;
    auto take = [&](const SeasonScheduler::GameList& games) {
      for (const auto& g : games) {
        EXPECT_FALSE(g->Holds(me));
        // Packs the two ids into one order-free number: clubs 108 and 101 give 101108. This needs
        // ids below 1000.
        seen.insert({g->Round(), std::min(g->HomeTeamId(), g->AwayTeamId()) * 1000 + std::max(g->HomeTeamId(), g->AwayTeamId())});
      }
    };
    // A null first game means from the start of the season. The game returned by GetGameForRound
    // lives until the end of the statement, so its raw pointer stays valid while take runs.
    take(s.GetAllGamesUntil(nullptr, s.GetGameForRound(me, 1).get(), me));
    for (int r = 1; r <= 9; ++r) {
      // In the last pass r + 1 is 10, so next is null and the listing runs on to the end of the
      // season.
      auto next = s.GetGameForRound(me, r + 1);
      take(s.GetAllGamesUntil(s.GetGameForRound(me, r).get(), next.get(), me));
    }
    EXPECT_EQ(seen.size(), 36u) << "slot " << slot;
    EXPECT_EQ(std::set(seen.begin(), seen.end()).size(), 36u) << "slot " << slot;
  }
  // Slot 0 is listed first in round 1, slot 5 last: none and four fixtures come before them.
  EXPECT_EQ(s.GetAllGamesUntil(nullptr, s.GetGameForRound(100, 1).get(), 100).size(), 0u);
  EXPECT_EQ(s.GetAllGamesUntil(nullptr, s.GetGameForRound(105, 1).get(), 105).size(), 4u);
}

TEST(SeasonScheduler, NextAvailableRoundSkipsByesAgainstTheFiller) {
  SeasonScheduler s(4, 1);
  for (int id : {101, 102, 103, 0}) s.AddTeam(id);
  // Slot 0 meets slot 3 (the filler) in round 1.
  EXPECT_EQ(s.NextAvailableRoundFor(101, 0), 2);
  // Round 3 is the last round for four teams, so nothing comes after it and the answer is 0.
  EXPECT_EQ(s.NextAvailableRoundFor(101, 3), 0);
}

TEST(SeasonScheduler, ValidationRefusesSchedulesTheListingsCannotWalk) {
  std::string why;
  EXPECT_TRUE(Make(10, 1).Validate(why)) << why;
  EXPECT_FALSE(Make(1, 1).Validate(why));
  EXPECT_FALSE(Make(65, 1).Validate(why));
  EXPECT_FALSE(Make(10, 3).Validate(why));
  // The number of clubs added has to match the size given to the constructor: one of ten is
  // refused, and so is none of four.
  SeasonScheduler partial(10, 1);
  partial.AddTeam(5);
  EXPECT_FALSE(partial.Validate(why));
  SeasonScheduler none(4, 1);
  EXPECT_FALSE(none.Validate(why));
}
