// The VuD: layout, the draw at qualification, two-legged ties and the loss record.
#include "game/progress/VuDProgress.h"

#include <gtest/gtest.h>

#include <set>

#include "SaveTree.h"
#include "engine/storage/Prefs.h"
#include "game/content/DefaultTeamGroups.h"
#include "game/core/GameData.h"
#include "support/TestEngine.h"

namespace {

// Gives -1 for a key that was never written, which keeps unset apart from a stored 0.
int Prefs(const char* key) { return pw::Prefs::Current().GetInt(key, -1); }

// Qualified with club 101 and the competition drawn, as the map's team pick leaves it.
VuDProgress Qualified() {
  VuDProgress p;
  p.Create();
  // Completing the whole path has to come before PickTeam, because a pick before qualification
  // leaves the match slots without opponents.
  for (auto* n : p.Save()->Items()) {
    n->Open(true);
    n->Completed(true);
    n->SetStars(3);
  }
  p.PickTeam(101);
  return p;
}

// Opponent ids by match slot. Slots 0-1, 2-3 and 4-5 are the two legs of a tie, slot 6 is the
// final and slot 7 the trophy; 0 means no opponent.
std::vector<int> Enemies(const VuDProgress& p) {
  std::vector<int> out;
  for (int i = 0; i < 8; ++i) out.push_back(p.Save()->GetMatch(i)->EnemyTeamId());
  return out;
}

std::shared_ptr<SeasonProgressTeam> Club(int id, int group) {
  auto r = std::make_shared<SeasonProgressTeam>(id);
  r->SetGroup(group);
  return r;
}

}  // namespace

TEST(VuD, AFreshRecordHasEightPathNodesAndEightSlots) {
  pwtest::TestEngine e;
  VuDProgress p;
  p.Create();
  // NumItems counts the ten stored places, while Items leaves out the last two, which are empty.
  EXPECT_EQ(p.Save()->NumItems(), 10);
  EXPECT_EQ(p.Save()->Items().size(), 8u);
  EXPECT_TRUE(p.Save()->GetItem(1)->Open());
  EXPECT_FALSE(p.Save()->GetItem(2)->Open());
  EXPECT_EQ(Enemies(p), std::vector<int>(8, 0));
  EXPECT_EQ(p.Save()->GetMatch(7)->LevelId(), 16);
  EXPECT_EQ(p.Save()->GetMatch(7)->GetStage(), VuDMatchStage::Trophy);
  EXPECT_FALSE(p.PromoteToTournament());
  EXPECT_EQ(p.MaxStars(), 18);
  // Before qualifying a team pick changes no match slot.
  p.PickTeam(101);
  EXPECT_EQ(Enemies(p), std::vector<int>(8, 0));
}

TEST(VuD, TheUsersGroupIsWonWithSixThreeNilWins) {
  pwtest::TestEngine e;
  league::Rows table = {Club(101, 1), Club(103, 1), Club(105, 1), Club(107, 1)};
  // Sorts the table in place: club 105 goes in third and comes out first. Three opponents met
  // twice make 6 matches, and 6 wins by 3-0 make 18 goals. The other rows are filled as well, so
  // they also reach 6 matches.
  VuDProgress::GroupStage(105, table);
  EXPECT_EQ(table[0]->ClubId(), 105);
  EXPECT_EQ(table[0]->NumWins(), 6);
  EXPECT_EQ(table[0]->GoalsForward(), 18);
  EXPECT_EQ(table[0]->GoalsAgainst(), 0);
  for (const auto& r : table) EXPECT_EQ(r->NumMatches(), 6);
}

TEST(VuD, GetEnemyPrefersAnotherGroupAndAssociationElseTheFirstLeft) {
  pwtest::TestEngine e;
  // 103 Ashbury (England, group 1), 104 Kingsmere (England, group 2), 106 Rheinhafen (Germany, group 1).
  league::Rows runners = {nullptr, Club(103, 1), Club(104, 2), Club(106, 1)};
  // Club 103 shares both group and association, 104 the association and 106 the group, so the
  // fallback takes the first row that is not null. The chosen row is emptied in the list, which
  // keeps a club from being drawn twice.
  auto first = VuDProgress::GetEnemy(1, FootballAssociation::England, runners);
  EXPECT_EQ(first->ClubId(), 103);  // nobody fits: the first left
  EXPECT_FALSE(runners[1]);
  auto second = VuDProgress::GetEnemy(3, FootballAssociation::Spain, runners);
  // For group 3 and Spain both remaining clubs fit, and the earlier one wins.
  EXPECT_EQ(second->ClubId(), 104);
  auto third = VuDProgress::GetEnemy(2, FootballAssociation::England, runners);
  EXPECT_EQ(third->ClubId(), 106);
  // With every row taken the result is null.
  EXPECT_FALSE(VuDProgress::GetEnemy(2, FootballAssociation::England, runners));
}

TEST(VuD, TheDrawGivesEachTieOneOpponentAndTheFinalTheOtherSemiFinalsWinner) {
  // The engine's seed drives the draw, so the rules are checked over several draws and not just
  // one.
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    pwtest::TestEngine e(seed);
    VuDProgress p = Qualified();
    const auto en = Enemies(p);
    EXPECT_EQ(en[0], en[1]);
    EXPECT_EQ(en[2], en[3]);
    EXPECT_EQ(en[4], en[5]);
    EXPECT_EQ(en[7], 0);
    // One slot from each tie plus the final: four different clubs, none of them the user's own and
    // none left at 0. The final's opponent is already known when the draw is made.
    const std::set<int> distinct = {en[0], en[2], en[4], en[6]};
    EXPECT_EQ(distinct.size(), 4u) << "seed " << seed;
    EXPECT_FALSE(distinct.count(101));
    EXPECT_FALSE(distinct.count(0));
    // The round-of-16 opponent is a runner-up of another group.
    const DefaultTeamGroup* mine = Database::VuDGroups()->GetGroupForTeam(101);
    EXPECT_FALSE(mine->HasTeam(en[0]));
    EXPECT_TRUE(p.Save()->GetMatch(0)->Open());
    EXPECT_TRUE(p.Save()->GetMatch(0)->Seen());
    // Only the first leg is open after the draw; the second opens once the first is recorded.
    EXPECT_FALSE(p.Save()->GetMatch(1)->Open());
  }
}

TEST(VuD, SecondLegsAfterANilTwoFirstLeg) {
  struct Case {
    int dayMine, dayTheirs;  // the second leg's score at full time
    bool shootoutDue;
    int mine, theirs;  // recorded, with a shoot-out's goal added to its winner
    bool shootout, completes;
  };
  // Each second leg follows a 0-2 defeat. 3-0 wins the tie 3:2. 2-0 levels it at 2:2 and calls for
  // a shoot-out, whose goal makes it 3:2 or 2:3. 1-0 leaves it at 1:2, out without a shoot-out.
  const Case cases[] = {
      {3, 0, false, 3, 0, false, true},
      {2, 0, true, 3, 0, true, true},
      {2, 0, true, 2, 1, true, false},  // the shoot-out lost: the tie is lost however the day ended
      {1, 0, false, 1, 0, false, false},
  };
  for (const Case& c : cases) {
    pwtest::TestEngine e;
    VuDProgress p = Qualified();
    auto first = p.RecordMatch(0, 0, 2, false);
    // A first leg completes even when it is lost, since only the second leg settles the tie. The
    // defeat still sets the lost-match preference.
    EXPECT_TRUE(first.recorded && first.firstCompletion && !first.won);
    EXPECT_EQ(Prefs(Core::VuDMatchLostKey), 1);
    EXPECT_TRUE(p.Save()->GetMatch(1)->Open());
    EXPECT_FALSE(p.NeedsShootout(0, 0, 0));  // never in a first leg
    EXPECT_EQ(p.NeedsShootout(1, c.dayMine, c.dayTheirs), c.shootoutDue);
    auto second = p.RecordMatch(1, c.mine, c.theirs, c.shootout);
    EXPECT_EQ(p.Save()->GetMatch(1)->Completed(), c.completes) << c.mine << "-" << c.theirs;
    // Here lost speaks of the tie and not of the day: the 1-0 and 2-1 second legs are wins, yet
    // both report lost because the aggregate is 1:2 and 2:3.
    EXPECT_EQ(second.lost, !c.completes);
    EXPECT_EQ(p.Save()->GetMatch(2)->Open(), c.completes);
  }
}

TEST(VuD, PlayerLostMatchLooksAtKnockOutLegsOnly) {
  pwtest::TestEngine e;
  VuDProgress p = Qualified();
  EXPECT_FALSE(p.PlayerLostMatch());
  // Three ties of two legs and the final, slots 0 to 6, all won. The order matters because each
  // result opens the next slot, and the trophy opens only after the final.
  for (int s = 0; s <= 6; ++s) ASSERT_TRUE(p.RecordMatch(s, 2, 0, false).recorded) << s;
  EXPECT_EQ(Prefs(Core::FinishedKey), Core::TypeVuDPlayoff);
  EXPECT_TRUE(p.TrophyIsOpenNotClaimed());
  // The claimed trophy is stored 0-0 and is no lost match.
  CareerProgress career;
  ASSERT_TRUE(p.ClaimTrophy(career));
  EXPECT_TRUE(p.Save()->GetMatch(7)->WasPlayed());
  EXPECT_FALSE(p.PlayerLostMatch());
  std::shared_ptr<CareerProgressNode> node;
  // Claiming the trophy also completes a node in the career passed in, not just the slot in this
  // competition.
  EXPECT_TRUE(career.GetProgressById(1316, node) && node->Completed());
  EXPECT_TRUE(p.TrophyIsClaimed());

  pwtest::TestEngine f;
  VuDProgress q = Qualified();
  q.RecordMatch(0, 1, 1, false);  // a drawn first leg completes and still counts
  EXPECT_TRUE(q.Save()->GetMatch(0)->Completed());
  // PlayerLostMatch is true for a played leg that was not won, so 1-1 counts although the leg is
  // completed.
  EXPECT_TRUE(q.PlayerLostMatch());
  EXPECT_EQ(Prefs(Core::VuDMatchLostKey), 0);  // the match end notes only a lost match
  q.NoteLostMatch();                            // the menu notes the draw
  EXPECT_EQ(Prefs(Core::VuDMatchLostKey), 1);
}

TEST(VuD, TheFileHoldsTenPathSlotsWithTheLastTwoEmpty) {
  pwtest::TestEngine e;
  VuDProgress p;
  // With no file yet, this both creates the record and writes it, so the tree below can be read
  // without a separate save.
  p.LoadOrCreate(false);
  // Creating the record leaves the unlock preference unset.
  EXPECT_EQ(Prefs(Core::UnlockVuDKey), -1);
  savetree::Tree tree;
  ASSERT_TRUE(tree.Read(Core::VuDProgressSaveFile()));
  EXPECT_EQ(savetree::Tree::ClassName(tree.Root()), "VuDProgressSave");
  // Elements keeps the null entries, so the array shows its full length of ten and the empty
  // places can be checked by index.
  const auto nodes = tree.Elements(tree.Object(tree.Root(), "nodes"));
  ASSERT_EQ(nodes.size(), 10u);
  EXPECT_EQ(savetree::Tree::ClassName(nodes[7]), "VuDProgressNode");
  EXPECT_FALSE(nodes[8] || nodes[9]);
  const auto matches = tree.Elements(tree.Object(tree.Root(), "matchNodes"));
  ASSERT_EQ(matches.size(), 8u);
  EXPECT_EQ(savetree::Tree::ClassName(tree.Object(matches[0], "stage")), "VuDMatchStage");
  VuDProgress again;
  EXPECT_TRUE(again.LoadProgress());
  VuDReminderSource reminder(std::make_shared<VuDProgress>(again));
  // The first path node of a fresh record is open but not completed, and the reminder sees the
  // same after a reload.
  EXPECT_FALSE(reminder.FirstNodeCompleted());
}
