/*
 * Checks the developer profiles that fill an empty data folder with a ready-made state of
 * progress. The first three tests seed a profile by name and read it back through the progress
 * classes and GameData keys, so the seeded values have to pass the integrity checks as well. The
 * last test covers refusals, which come back as false with a reason in the error text. Seed won't
 * write over existing saves, so each profile needs a folder of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Trace.h"
#include "game/content/Database.h"
#include "game/core/Core.h"
#include "game/core/GameClock.h"
#include "game/core/GameData.h"
#include "game/devtools/DevProfiles.h"
#include "game/progress/AchievementProgress.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/DailyChallengeProgress.h"
#include "support/TestEngine.h"

namespace fs = std::filesystem;

namespace {

// A node has to be found, open and completed; one marked completed but left closed counts as not
// done.
bool Completed(const CareerProgress& p, int id) {
  std::shared_ptr<CareerProgressNode> n;
  return p.GetProgressById(id, n) && n->Open() && n->Completed();
}

// Turns an absent or failing value into -1, which the level-up test uses to show that the claimed
// points were never written.
int StoredInt(const char* key) {
  int v = -1;
  return GameData::GetInt(key, v) ? v : -1;
}

}  // namespace

TEST(DevProfiles, CareerCompleteLeavesAFinishedCareer) {
  pwtest::TestEngine te;
  std::string error;
  ASSERT_TRUE(DevProfiles::Seed("career-complete", te.dataDir().string(), error)) << error;
  // The list must be known to hold a line first, since calling back() on an empty container is
  // undefined.
  ASSERT_FALSE(te->trace().lines().empty());
  EXPECT_EQ(te->trace().lines().back()["event"], "profile_seeded");
  te.Restart();  // a new run over the same folder

  CareerProgress career;
  ASSERT_TRUE(career.LoadProgress(false));
  EXPECT_TRUE(career.LastTrophyIsClaimed());
  EXPECT_TRUE(Completed(career, Core::BasicsLastTrophyNodeId));
  // Rows that aren't in use are skipped, so a finished career doesn't need progress for them.
  for (const CareerDefinition& row : Database::Career()->AllLevels())
    if (row.IsUsed()) {
      EXPECT_TRUE(Completed(career, row.Id())) << "node " << row.Id();
    }
  EXPECT_FALSE(career.AnyTrophyUnseen());
  int total = 0, done = 0;
  EXPECT_TRUE(career.GetStats(total, done));

  int practice = 0;
  for (const CareerDefinition& row : Database::Career()->AllLevels())
    practice += row.Type() == CareerNodeType::Pratcise;
  // Each practice row is worth one point. Claimed equals current, so this profile leaves no points
  // waiting, unlike career-levelup.
  EXPECT_EQ(StoredInt(Core::LevelUpXPCurrent), practice);
  EXPECT_EQ(StoredInt(Core::LevelUpXPClaimed), practice);
  auto clubs = Database::Teams()->GetTeamsByType(TeamType::Club);
  // The iterator is dereferenced below, so an empty club list has to stop the test here. The
  // profile selects the first club in the table.
  ASSERT_NE(clubs.begin(), clubs.end());
  EXPECT_EQ(StoredInt(Core::SelectedCareerTeamIDKey), (*clubs.begin()).ID());
  AchievementProgress achievements;
  ASSERT_TRUE(achievements.LoadProgress(false));
  EXPECT_FALSE(achievements.Progress()->empty());
}

TEST(DevProfiles, CareerLevelUpLeavesItsPracticesPointsUnclaimed) {
  pwtest::TestEngine te;
  std::string error;
  ASSERT_TRUE(DevProfiles::Seed("career-levelup", te.dataDir().string(), error)) << error;
  CareerProgress career;
  ASSERT_TRUE(career.LoadProgress(false));
  // Ids don't follow the order of play: 32 and 33 come between 3 and 4. The five before 4 are the
  // practices that give the five points checked below, and 5 is the next node to play.
  for (int id : {1, 2, 3, 32, 33, 4}) EXPECT_TRUE(Completed(career, id)) << id;
  std::shared_ptr<CareerProgressNode> next;
  ASSERT_TRUE(career.GetProgressById(5, next));
  EXPECT_TRUE(next->Open());
  EXPECT_FALSE(next->Completed());
  EXPECT_EQ(StoredInt(Core::LevelUpXPCurrent), 5);  // one for each of the five practices before node 4
  EXPECT_EQ(StoredInt(Core::LevelUpXPClaimed), -1);  // never claimed
}

TEST(DevProfiles, DailyMidCycleWinsTwoChallengesAtTheMiddleRank) {
  pwtest::TestEngine te;
  // The clock is fixed because the cycle's deadline is worked out from it and compared as exact
  // text.
  GameClock::StartAt(1'700'000'000);
  std::string error;
  ASSERT_TRUE(DevProfiles::Seed("daily-midcycle", te.dataDir().string(), error)) << error;
  std::string deadline;
  ASSERT_TRUE(GameData::GetString(Core::DailyChallengeCycleTimeoutKey, deadline));
  // The text counts 100 ns ticks since 1601. The start time is (1700000000 + 11644473600) *
  // 10000000 = 133444736000000000, and the deadline is 864000000000 ticks later, which is 86400
  // seconds or one day.
  EXPECT_EQ(deadline, "133445600000000000");
  DailyChallengeProgress daily;
  ASSERT_TRUE(daily.LoadProgress(false));
  const auto& save = *daily.Save();
  EXPECT_EQ(save.PlayerName(), "Tester");
  EXPECT_EQ(save.CycleNum(), 1);
  auto items = save.Cycle()->Items();
  ASSERT_EQ(items.size(), 5u);
  int i = 0;
  for (const DailyChallengeDefinition& level : Database::DailyChallenges()->AllLevels()) {
    // The cycle takes the table's first five levels in order, so i indexes both lists. Stopping at
    // 5 keeps items[i] in range when the table is longer.
    if (i == 5) break;
    EXPECT_EQ(items[i]->LevelId(), level.Id());
    if (i < 2) {
      EXPECT_TRUE(items[i]->Completed());
      EXPECT_EQ(items[i]->MaxScore(), BaseChallengeDefinition::GetRankScore(level, 1));
    }
    ++i;
  }
  // Two wins open the third challenge and leave the fourth closed, so challenges open one after
  // another. The player's round number of 2 below matches those two wins.
  EXPECT_TRUE(items[2]->Open());
  EXPECT_FALSE(items[2]->Completed());
  EXPECT_FALSE(items[3]->Open());
  EXPECT_EQ(save.Ladder()->Items().size(), 11u);
  EXPECT_EQ(save.Ladder()->GetPcPlayer()->RoundNum(), 2);
  ASSERT_TRUE(save.Cycle()->SpecialMode());
}

TEST(DevProfiles, RefusesWithoutAnEmptyFolderOrAKnownName) {
  pwtest::TestEngine te;
  std::string error;
  EXPECT_FALSE(DevProfiles::Seed("career-complete", "", error));
  EXPECT_NE(error.find("--data-dir"), std::string::npos);
  EXPECT_FALSE(DevProfiles::Seed("no-such-profile", te.dataDir().string(), error));
  // The error for an unknown name lists the names that can be used, so a new profile should show
  // up in that text too.
  for (const char* name : {"career-complete", "career-levelup", "daily-midcycle"})
    EXPECT_NE(error.find(name), std::string::npos) << error;
  // Any one of these files is enough for a refusal, even a .bad copy, and the content "x" is no
  // valid save, so presence alone decides. A fresh folder for each makes sure that the error names
  // that very file.
  for (const char* file : {"prefs.json", "careerProgress.save", "vudProgress.save.bad"}) {
    pwtest::TempDir dir;
    std::ofstream(dir.path() / file) << "x";
    EXPECT_FALSE(DevProfiles::Seed("career-levelup", dir.path().string(), error)) << file;
    EXPECT_NE(error.find(file), std::string::npos) << error;
  }
  // This succeeds only if the refused calls above wrote nothing into the folder.
  EXPECT_TRUE(DevProfiles::Seed("career-levelup", te.dataDir().string(), error)) << error;
  EXPECT_FALSE(DevProfiles::Seed("career-levelup", te.dataDir().string(), error));  // now it holds saves
}
