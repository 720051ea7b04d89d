// The Zeri: layout, stars and qualification, group slots, the knock-out draw and the results.
#include "game/progress/CopaProgress.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <filesystem>
#include <set>

#include "SaveTree.h"
#include "engine/storage/Prefs.h"
#include "game/content/DefaultTeamGroups.h"
#include "game/core/GameData.h"
#include "game/progress/CupDraw.h"
#include "game/progress/SeasonScheduleGame.h"
#include "support/TestEngine.h"

namespace {

int Prefs(const char* key) { return pw::Prefs::Current().GetInt(key, -1); }

CopaProgress Fresh() {
  CopaProgress p;
  p.Create();
  return p;
}

// Completes path nodes in slot order with the given stars.
void Complete(CopaProgress& p, std::initializer_list<int> stars) {
  auto nodes = p.Save()->Items();
  size_t i = 1;  // slot 0 is the team pick
  for (int s : stars) {
    nodes[i]->Open(true);
    nodes[i]->Completed(true);
    nodes[i++]->SetStars(s);
  }
}

// A group table row with a given record.
std::shared_ptr<SeasonProgressTeam> Row(int id, int group, int wins, int goals) {
  auto r = std::make_shared<SeasonProgressTeam>(id);
  r->SetGroup(group);
  for (int i = 0; i < wins; ++i) {
    SeasonScheduleGame g(1, id, 999);
    g.SetScore(goals, 0);
    r->ApplyGame(g);
  }
  return r;
}

std::vector<int> Enemies(const CopaProgress& p) {
  std::vector<int> out;
  for (int i = 0; i < 7; ++i) out.push_back(p.Save()->GetMatch(i)->EnemyTeamId());
  return out;
}

}  // namespace

TEST(Zeri, AFreshRecordHasThePathOpenAtItsStartAndClosedSlots) {
  pwtest::TestEngine e;
  CopaProgress p = Fresh();
  auto nodes = p.Save()->Items();
  ASSERT_EQ(nodes.size(), 10u);
  std::vector<int> levels;
  for (auto* n : nodes) levels.push_back(n->LevelId());
  EXPECT_EQ(levels, (std::vector{1, 7, 19, 20, 9, 23, 22, 18, 21, 10}));
  EXPECT_TRUE(nodes[0]->Open());
  for (size_t i = 1; i < nodes.size(); ++i) EXPECT_FALSE(nodes[i]->Open());
  ASSERT_EQ(p.Save()->NumMatches(), 7);
  std::vector<int> matchLevels;
  for (auto* m : p.Save()->Matches()) {
    matchLevels.push_back(m->LevelId());
    EXPECT_FALSE(m->Open());
    EXPECT_EQ(m->EnemyTeamId(), 0);
  }
  EXPECT_EQ(matchLevels, (std::vector{11, 12, 13, 14, 15, 16, 17}));
  EXPECT_EQ(p.Save()->GetMatch(6)->GetStage(), CopaMatchStage::Trophy);
  EXPECT_EQ(p.TotalStars(), 0);
  EXPECT_EQ(p.MaxStars(), 24);
  EXPECT_FALSE(p.HasEnoughStars());
  EXPECT_FALSE(p.IsQualified());
  EXPECT_FALSE(p.PromoteToTournament());
  EXPECT_FALSE(p.Save()->GetMatch(7));
}

TEST(Zeri, StarsDecideTheQualification) {
  pwtest::TestEngine e;
  CopaProgress p = Fresh();
  Complete(p, {3, 3, 3, 3, 2, 1});  // 15
  EXPECT_FALSE(p.HasEnoughStars());
  EXPECT_EQ(p.TotalStarsOld(), 14);
  Complete(p, {3, 3, 3, 3, 2, 2});  // 16
  EXPECT_TRUE(p.HasEnoughStars());
  EXPECT_FALSE(p.CanQualify());  // the qualification node is still closed
  CopaProgress q = Fresh();
  Complete(q, {3, 2, 1});
  EXPECT_EQ(q.TotalStars(), 6);
  EXPECT_EQ(q.TotalStarsOld(), 5);
}

TEST(Zeri, TheChainOpensOnlyOnceAndAQualifyingPathEndsInTheCup) {
  pwtest::TestEngine e;
  CopaProgress p = Fresh();
  EXPECT_EQ(p.NextNodeIds(1).Drain(), (std::vector{7}));
  {
    auto undrained = p.ContinueProgress(1);  // opens nothing until pulled
  }
  EXPECT_FALSE(p.Save()->GetItem(7)->Open());
  EXPECT_EQ(p.ContinueProgress(1).Drain(), (std::vector{7}));
  EXPECT_TRUE(p.ContinueProgress(1).Drain().empty());
  // Picking a team completes the pick node and gives the group's three opponents.
  CopaProgress q = Fresh();
  ASSERT_TRUE(q.PickTeam(32));
  EXPECT_TRUE(q.Save()->GetItem(1)->Completed());
  EXPECT_TRUE(q.Save()->GetItem(7)->Open());
  EXPECT_EQ(Enemies(q), (std::vector{29, 25, 21, 0, 0, 0, 0}));
  EXPECT_FALSE(q.Save()->FirstMatch()->Open());
  int stored = 0;
  EXPECT_TRUE(GameData::GetInt(Core::SelectedCopaTeamIDKey, stored));
  EXPECT_EQ(stored, 32);
  for (int level : {7, 19, 20, 9, 23, 22, 18}) EXPECT_EQ(q.RecordPractice(level, true, 2), CupPracticeResult::Recorded);
  EXPECT_EQ(q.RecordPractice(18, true, 1), CupPracticeResult::Unchanged);  // fewer stars
  EXPECT_EQ(q.RecordPractice(10, true, 3), CupPracticeResult::Ignored);    // still closed
  EXPECT_EQ(q.RecordPractice(21, true, 2), CupPracticeResult::Qualified);  // 16 stars, node 10 open
  EXPECT_TRUE(q.IsQualified());
  EXPECT_EQ(Prefs(Core::FinishedKey), Core::TypeCopaQualify);
  EXPECT_TRUE(q.Save()->FirstMatch()->Open());
  EXPECT_FALSE(q.Save()->FirstMatch()->Seen());
  // A team change after qualifying restarts the cup at group match 1, open and seen.
  q.Save()->FirstMatch()->SetScore(0, 1, false);
  ASSERT_TRUE(q.PickTeam(31));
  EXPECT_EQ(Enemies(q), (std::vector{28, 24, 22, 0, 0, 0, 0}));
  EXPECT_TRUE(q.Save()->FirstMatch()->Open());
  EXPECT_TRUE(q.Save()->FirstMatch()->Seen());
  EXPECT_FALSE(q.Save()->FirstMatch()->WasPlayed());
  // A team in no default group leaves no slot 0 to open.
  q.CreateGroupStage(77);
  EXPECT_FALSE(q.PromoteToTournament());
}

TEST(Zeri, AGroupOfFiveIsCappedAtThreeAndKnockOutLevelsFollowTheRefusal) {
  pwtest::TestEngine e;
  auto tables = std::make_unique<ContentTables>();
  tables->copaGroups = std::make_unique<DefaultTeamGroups>();
  auto five = std::make_unique<DefaultTeamGroup>();
  five->teamIds = {1, 2, 3, 4, 5};
  tables->copaGroups->groups.push_back(std::move(five));
  Database::Use(std::move(tables));
  CopaProgress p = Fresh();
  p.CreateGroupStage(1, true);
  std::vector<int> levels, enemies;
  for (auto* m : p.Save()->Matches()) {
    levels.push_back(m->LevelId());
    enemies.push_back(m->EnemyTeamId());
  }
  EXPECT_EQ(levels, (std::vector{11, 12, 13, 14, 15, 16, 17}));
  EXPECT_EQ(enemies, (std::vector{2, 3, 4, 0, 0, 0, 0}));
  EXPECT_TRUE(p.Save()->FirstMatch()->Open());
  EXPECT_TRUE(p.Save()->FirstMatch()->Seen());
  // A team in no group gets no slot at all.
  p.CreateGroupStage(77);
  EXPECT_TRUE(p.Save()->Matches().empty());
  Database::Use(nullptr);
}

TEST(Zeri, QuarterFinalPattern) {
  pwtest::TestEngine e;
  // Winners 11/21/31, runners-up 12/22/32, thirds 13/23/33 ranked by their wins.
  auto groups = [](int w1, int w2, int w3) {
    std::array<league::Rows, 3> g;
    const int wins[3] = {w1, w2, w3};
    for (int i = 0; i < 3; ++i)
      g[static_cast<size_t>(i)] = {Row(11 + 10 * i, i + 1, 3, 1), Row(12 + 10 * i, i + 1, 2, 1),
                                   Row(13 + 10 * i, i + 1, wins[i], 1)};
    return g;
  };
  using Pairs = std::array<std::pair<int, int>, 4>;
  // Thirds ranked G2, G3, G1: QF1 takes the G2 third, QF4 cannot take its own group's and takes G1's.
  auto a = groups(0, 2, 1);
  EXPECT_EQ(CopaProgress::QuarterFinalPairs(a[0], a[1], a[2]), (Pairs{{{11, 23}, {12, 22}, {21, 32}, {31, 13}}}));
  // Thirds ranked G1, G2, G3: QF1 the G2 third (the first not of group 1), QF4 the G1 third.
  auto b = groups(2, 1, 0);
  EXPECT_EQ(CopaProgress::QuarterFinalPairs(b[0], b[1], b[2]), (Pairs{{{11, 23}, {12, 22}, {21, 32}, {31, 13}}}));
}

TEST(Zeri, ProceedingToTheKnockOutNeedsTheGroupWonAndFillsTheUsersOpponents) {
  pwtest::TestEngine e(7);
  CopaProgress p = Fresh();
  p.PickTeam(31);  // group 2: 31, 28, 24, 22
  const auto before = Enemies(p);
  EXPECT_FALSE(p.ProceedToPlayoff(31));
  EXPECT_EQ(Enemies(p), before);
  for (auto* m : p.Save()->Matches())
    if (m->GetStage() == CopaMatchStage::Group) {
      m->Open(true);
      m->SetScore(2, 0, false);
      m->Completed(true);
    }
  ASSERT_TRUE(p.ProceedToPlayoff(31));
  // The G2 winner meets the G3 runner-up; slots 4 and 5 get opponents but stay closed.
  const std::set<int> group3 = {30, 27, 26, 23};
  EXPECT_TRUE(group3.count(p.Save()->GetMatch(3)->EnemyTeamId()));
  EXPECT_TRUE(p.Save()->GetMatch(3)->Open());
  for (int s : {4, 5}) {
    EXPECT_NE(p.Save()->GetMatch(s)->EnemyTeamId(), 0);
    EXPECT_NE(p.Save()->GetMatch(s)->EnemyTeamId(), 31);
    EXPECT_FALSE(p.Save()->GetMatch(s)->Open());
  }
  EXPECT_TRUE(p.IsInPlayoff());
}

TEST(Zeri, MatchResultsCompleteWonSlotsAndTheFinalFinishesTheCup) {
  pwtest::TestEngine e(3);
  CopaProgress p = Fresh();
  p.PickTeam(32);
  p.Save()->FirstMatch()->Open(true);
  p.SaveProgress();
  // A draw leaves the group match open for a replay; a win opens the next.
  auto r = p.RecordMatch(11, 1, 1, false);
  EXPECT_TRUE(r.recorded && r.lost && !r.won);
  EXPECT_EQ(Prefs(Core::CopaMatchLostKey), 1);
  r = p.RecordMatch(11, 2, 1, false);
  EXPECT_TRUE(r.won && r.firstCompletion && !r.lost);
  EXPECT_TRUE(p.Save()->GetItem(12)->Open());
  EXPECT_FALSE(p.RecordMatch(13, 1, 0, false).recorded);  // still closed
  p.RecordMatch(12, 1, 0, false);
  p.RecordMatch(13, 1, 0, false);  // the last group win draws the knock-out
  EXPECT_TRUE(p.IsInPlayoff());
  EXPECT_NE(p.Save()->GetMatch(3)->EnemyTeamId(), 0);
  EXPECT_TRUE(CopaProgress::NeedsShootout(14, 1, 1));
  EXPECT_FALSE(CopaProgress::NeedsShootout(12, 1, 1));
  EXPECT_FALSE(CopaProgress::NeedsShootout(14, 2, 1));
  p.RecordMatch(14, 2, 1, true);
  EXPECT_TRUE(p.Save()->GetMatch(3)->WasShootout());
  p.RecordMatch(15, 1, 0, false);
  EXPECT_EQ(Prefs(Core::FinishedKey), -1);
  r = p.RecordMatch(16, 3, 0, false);
  EXPECT_TRUE(r.trophy);
  EXPECT_EQ(Prefs(Core::FinishedKey), Core::TypeCopaPlayoff);
  EXPECT_TRUE(p.TrophyIsOpenNotClaimed());
  EXPECT_FALSE(p.RecordMatch(17, 1, 0, false).recorded);  // the trophy is claimed, not played
  auto shared = std::make_shared<CopaProgress>(p);
  CopaReminderSource reminder(shared);
  EXPECT_TRUE(reminder.FirstNodeCompleted());
  EXPECT_FALSE(reminder.TrophyIsClaimed());
  // Claiming completes the slot 0-0 and the trophy's career node; a second claim is refused.
  CareerProgress career;
  EXPECT_TRUE(shared->ClaimTrophy(career));
  EXPECT_TRUE(reminder.TrophyIsClaimed());
  EXPECT_TRUE(shared->Save()->GetMatch(6)->WasPlayed());
  EXPECT_EQ(shared->Save()->GetMatch(6)->MyScore(), 0);
  std::shared_ptr<CareerProgressNode> node;
  CareerProgress reloaded;
  ASSERT_TRUE(reloaded.LoadProgress(true));
  ASSERT_TRUE(reloaded.GetProgressById(1217, node));
  EXPECT_TRUE(node->Completed());
  EXPECT_FALSE(shared->ClaimTrophy(career));
  CopaProgress fresh = Fresh();
  EXPECT_FALSE(fresh.ClaimTrophy(career));
}

TEST(Zeri, AKnockOutGameWithAnUnknownTeamStillHasAWinner) {
  pwtest::TestEngine e;
  int h = 0, a = 0;
  cupdraw::PlayUntilDecided(5000, 5001, h, a);  // the simulation only draws 0 : 0 for them
  EXPECT_NE(h, a);
  EXPECT_EQ(h + a, 1);
  // Without an opponent the team goes through: a bye, never a winner of id 0.
  for (auto [home, away] : {std::pair{5, 0}, std::pair{0, 5}}) {
    cupdraw::PlayUntilDecided(home, away, h, a);
    EXPECT_EQ(cupdraw::Winner(home, away, h, a), 5);
  }
}

TEST(Zeri, TheFileHoldsTheFixedLayoutAndDamagedOnesAreRefused) {
  pwtest::TestEngine e;
  CopaProgress p;
  p.LoadOrCreate(true);
  EXPECT_EQ(Prefs(Core::UnlockCopaKey), 1);
  savetree::Tree tree;
  ASSERT_TRUE(tree.Read(Core::CopaProgressSaveFile()));
  EXPECT_EQ(savetree::Tree::ClassName(tree.Root()), "CopaProgressSave");
  const auto nodes = tree.Elements(tree.Object(tree.Root(), "nodes"));
  const auto matches = tree.Elements(tree.Object(tree.Root(), "matchNodes"));
  ASSERT_EQ(nodes.size(), 10u);
  ASSERT_EQ(matches.size(), 7u);
  EXPECT_EQ(savetree::Tree::Members(nodes[0]), (std::vector<std::string>{"stars", "levelId", "open", "completed", "seen"}));
  EXPECT_EQ(savetree::Tree::ClassName(matches[0]), "CopaMatchProgressNode");
  EXPECT_EQ(savetree::Tree::Members(matches[0]),
            (std::vector<std::string>{"stage", "enemyTeamId", "myScore", "theirScore", "wasShootout", "wasPlayed", "stars",
                                      "levelId", "open", "completed", "seen"}));
  EXPECT_EQ(savetree::Tree::ClassName(tree.Object(matches[6], "stage")), "CopaMatchStage");
  EXPECT_EQ(savetree::Tree::Int(tree.Object(matches[6], "stage"), "value__"), 3);

  // A second load succeeds without touching the flag; a shorter path is a failed load.
  CopaProgress again;
  EXPECT_TRUE(again.LoadProgress());
  auto shorter = std::make_shared<CopaProgressSave>(9);
  shorter->CreateOrClearMatches(6);
  std::string why;
  EXPECT_FALSE(CopaProgress::Validate(shorter, why));
  auto noMatches = std::make_shared<CopaProgressSave>(10);
  EXPECT_FALSE(CopaProgress::Validate(noMatches, why));
  auto badStage = std::make_shared<CopaProgressSave>(10);
  badStage->CreateOrClearMatches(6);
  badStage->AddTournamentMatch(11, 0, static_cast<CopaMatchStage>(9), 3);
  EXPECT_FALSE(CopaProgress::Validate(badStage, why));
  // Written to disk it is set aside at the next load, and a fresh record is made beside it.
  ASSERT_TRUE(ProgressFile::Save(Core::CopaProgressSaveFile(), badStage));
  CopaProgress menu;
  menu.LoadOrCreate(false);
  EXPECT_TRUE(std::filesystem::exists(Core::CopaProgressSaveFile() + ".bad"));
  EXPECT_EQ(menu.Save()->NumMatches(), 7);
  EXPECT_TRUE(CopaProgress().LoadProgress());
}

// A match result the file could not keep is not reported as recorded, and the file keeps the
// state before it.
TEST(Zeri, AMatchResultTheFileCannotKeepIsNotRecorded) {
  pwtest::TestEngine e(3);
  CopaProgress p = Fresh();
  p.PickTeam(32);
  p.Save()->FirstMatch()->Open(true);
  ASSERT_TRUE(p.SaveProgress());
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit none = old;
  none.rlim_cur = 0;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
  const bool recorded = p.RecordMatch(11, 2, 1, false).recorded;
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(recorded);
  CopaProgress reloaded;
  ASSERT_TRUE(reloaded.LoadProgress(false));
  EXPECT_FALSE(reloaded.Save()->GetItem(11)->Completed());
}
