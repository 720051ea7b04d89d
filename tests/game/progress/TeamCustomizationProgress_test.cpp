/*
 * Checks the store of edited players through its life in memory, on disk and as a shared instance.
 * An edit goes in as a roster line, is kept under the player's id and marks its team as edited.
 * Only the player records are written to the file; the edited teams are worked out again from them
 * on loading. The tests therefore compare the store before and after a save, and read the file
 * itself to pin its layout.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "SaveTree.h"
#include "game/core/Core.h"
#include "game/progress/TeamCustomizationProgress.h"
#include "support/TestEngine.h"

namespace {

// A roster line with fixed values, standing in for the interface SetPlayer reads from.
struct Line : IRosterLine {
  int id, jersey, team;
  std::string first, last;
  Line(int id, std::string first, std::string last, int jersey, int team)
      : id(id), jersey(jersey), team(team), first(std::move(first)), last(std::move(last)) {}
  int PlayerId() const override { return id; }
  std::string FirstName() const override { return first; }
  std::string Surname() const override { return last; }
  int JerseyNumber() const override { return jersey; }
  int TeamId() const override { return team; }
};

}  // namespace

TEST(TeamCustomizationProgress, EditsAndTheEditedTeamsAcrossRemoveAndReload) {
  pwtest::TestEngine te;
  TeamCustomizationProgress p;
  p.Create();
  p.SetPlayer(10, Line(10, "Ann", "Old", 7, 3));
  p.SetPlayer(10, Line(10, "Ann", "New", 9, 3));  // the second values, one record
  p.SetPlayer(20, Line(20, "Bo", "Keep", 1, 4));
  ASSERT_EQ(p.Progress()->size(), 2u);
  std::shared_ptr<TeamCustomizationPlayer> edit;
  ASSERT_TRUE(p.GetPlayerById(10, edit));
  EXPECT_EQ(edit->LastName(), "New");
  EXPECT_EQ(edit->JerseyNumber(), 9);
  EXPECT_TRUE(p.IsTeamEdited(3));

  EXPECT_TRUE(p.RemovePlayer(10));
  EXPECT_FALSE(p.RemovePlayer(10));
  // A miss also clears the output pointer: edit still held player 10 from the lookup above and is
  // null afterwards.
  EXPECT_FALSE(p.GetPlayerById(10, edit));
  EXPECT_EQ(edit, nullptr);
  EXPECT_TRUE(p.IsTeamEdited(3));  // until RemoveTeam or a reload
  p.SaveProgress();

  TeamCustomizationProgress back;
  back.Create();
  ASSERT_TRUE(back.LoadProgress(false));
  // The file holds only player 20 of team 4, so the reload marks team 4 and no longer team 3.
  EXPECT_FALSE(back.IsTeamEdited(3));
  EXPECT_TRUE(back.IsTeamEdited(4));
  back.RemoveTeam(4);
  EXPECT_FALSE(back.IsTeamEdited(4));
  ASSERT_TRUE(back.GetPlayerById(20, edit));  // the edit itself stays
  EXPECT_EQ(edit->FirstName(), "Bo");

  savetree::Tree tree;
  ASSERT_TRUE(tree.Read(Core::TeamCustomizationProgressSaveFile()));
  auto pairs = tree.Pairs(tree.Root());
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(pairs[0].first, 20);
  EXPECT_EQ(savetree::Tree::ClassName(pairs[0].second), "TeamCustomizationPlayer");
  EXPECT_EQ(savetree::Tree::Members(pairs[0].second),
            (std::vector<std::string>{"id", "firstName", "lastName", "jerseyNumber", "teamId"}));
  back.SaveProgress();
  savetree::Tree again;
  ASSERT_TRUE(again.Read(Core::TeamCustomizationProgressSaveFile()));
  // RemoveTeam(4) changed only the marks in memory, so saving again gives the same bytes.
  EXPECT_EQ(again.bytes, tree.bytes);
}

// The shared store belongs to one run: a new Engine over another data folder starts afresh.
TEST(TeamCustomizationProgress, SharedInstanceIsLoadedOnFirstUseAndResetWithTheEngine) {
  // Declared outside both blocks so that the folder outlives the first engine and the second one
  // finds the saved edit in it.
  pwtest::TempDir withEdit;
  {
    pwtest::TestEngine te(1, withEdit.path());
    TeamCustomizationProgress& p = TeamCustomizationProgress::Instance();
    EXPECT_EQ(&p, &TeamCustomizationProgress::Instance());
    p.SetPlayer(5, Line(5, "Cy", "Edited", 11, 2));
    p.SaveProgress();
  }
  {
    pwtest::TestEngine te(1, withEdit.path());
    std::shared_ptr<TeamCustomizationPlayer> edit;
    // No explicit load is needed: the first Instance call under the new engine reads the file and
    // marks team 2 from the stored player.
    EXPECT_TRUE(TeamCustomizationProgress::Instance().GetPlayerById(5, edit));
    EXPECT_TRUE(TeamCustomizationProgress::Instance().IsTeamEdited(2));
  }
  pwtest::TestEngine fresh;
  std::shared_ptr<TeamCustomizationPlayer> edit;
  EXPECT_FALSE(TeamCustomizationProgress::Instance().GetPlayerById(5, edit));
  ASSERT_TRUE(TeamCustomizationProgress::Instance().Progress().has_value());  // created, empty
}
