/*
 * Checks the catalog from two sides: which challenge rows it accepts for a named game, and whether
 * the templates it builds pass their own checks. Row tests pair a made-up challenge row with a
 * definition whose data names the game, then read the returned list of problems, where empty means
 * accepted. The template test builds the entries inside an engine and then damages two of them to
 * show that the checks notice.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/content/DailyChallengeDefinition.h"
#include "game/content/PratciseDatabase.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/career/MovementPratcise.h"
#include "game/minigames/challenge/ObstacleRunCareer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "support/TestEngine.h"

using LT = LevelChallengeType;
using LF = LevelChallengeTypeFlag;

namespace {
// Builds a row with one rank for each threshold, in the given order. The id is 8 unless the caller
// changes it, and the messages checked below contain that number.
std::unique_ptr<DailyChallengeDefinition> Row(LT type, LF flags, std::vector<int> ranks) {
  auto r = std::make_unique<DailyChallengeDefinition>();
  r->id = 8;
  r->type = type;
  r->typeFlag = flags;
  for (int t : ranks) {
    r->ranks.push_back(std::make_unique<LevelChallengeRank>());
    r->ranks.back()->threshold = t;
  }
  return r;
}
}  // namespace

TEST(MiniGameCatalog, RefusedRowsNameTheirFileRowAndField) {
  MiniGameCatalog::RegisterAll();
  struct Case {
    const char* game;
    LT type;
    LF flags;
    std::vector<int> ranks;
    const char* field;  // nullptr: accepted
  };
  // The refused rows each break one rule. ObstacleRunCareer takes Attempts only when the Goals
  // flag is there too, ObstacleFieldRun takes Time but not Attempts, and ObstacleRunCareer2
  // refuses a row with no ranks.
  const Case cases[] = {
      {"ObstacleRunCareer", LT::Attempts, LF::Goals | LF::Attempts, {3, 5, 7}, nullptr},
      {"ObstacleRunCareer", LT::Time, LF::Time, {70, 55, 45}, "field type"},
      {"ObstacleRunCareer", LT::Attempts, LF::Attempts, {3, 5, 7}, "field typeFlag"},
      {"ObstacleFieldRun", LT::Time, LF::Time, {60, 45, 30}, nullptr},
      {"ObstacleFieldRun", LT::Attempts, LF::Attempts, {1, 2, 3}, "field type"},
      {"ObstacleRunCareer2", LT::Time, LF::Time, {}, "field ranks"},
      {"ObstacleRunCareer2", LT::Score, LF::Score, {100, 200, 300}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.game) + " " + std::to_string(static_cast<int>(c.type)));
    PratciseDefinition def;
    def.data = c.game;
    auto row = Row(c.type, c.flags, c.ranks);
    const auto problems = MiniGameCatalog::CheckChallengeRow("Databases/dailyChallenges", *row, &def);
    if (!c.field) {
      // The streamed message is evaluated only when the check fails, so front is never called on
      // an empty list.
      EXPECT_TRUE(problems.empty()) << problems.front();
      continue;
    }
    // One fault must give exactly one problem, and the next line reads the first entry.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Databases/dailyChallenges: row 8, " + std::string(c.field)), std::string::npos) << problems[0];
  }
}

TEST(MiniGameCatalog, NoChallengeRowMayPlayACareerDrillAndTheFreeKicksRankOnlyAttempts) {
  MiniGameCatalog::RegisterAll();
  PratciseDefinition def;
  def.data = "KicksCareer1";
  // The type, flag and ranks agree with each other, so the one problem reported in each table
  // comes from the choice of game.
  auto row = Row(LT::Score, LF::Score, {100, 200, 300});
  row->id = 4;
  EXPECT_EQ(MiniGameCatalog::CheckChallengeRow("Databases/VudLevels", *row, &def).size(), 1u);
  EXPECT_EQ(MiniGameCatalog::CheckChallengeRow("Databases/dailyChallenges", *row, &def).size(), 1u);
  // The free kicks keep no time and no score.
  def.data = "FreeKickMovingGK";
  EXPECT_EQ(MiniGameCatalog::CheckChallengeRow("Databases/VudLevels", *row, &def).size(), 1u);
  auto attempts = Row(LT::Attempts, LF::Attempts, {2, 4, 6});
  attempts->id = 4;
  // The same free kick game is accepted once the row ranks by attempts, which shows that the type
  // was the cause above.
  EXPECT_TRUE(MiniGameCatalog::CheckChallengeRow("Databases/VudLevels", *attempts, &def).empty());
}

TEST(MiniGameCatalog, EveryTemplateBuildsAndPassesItsCheckAndABrokenOneFails) {
  pwtest::TestEngine te;
  MiniGameCatalog::RegisterAll();
  // An empty catalog would pass the loop below without checking a single template.
  ASSERT_GE(MiniGameCatalog::All().size(), 4u);
  for (const MiniGameEntry& e : MiniGameCatalog::All()) {
    SCOPED_TRACE(e.name);
    PratciseData* d = e.build(pw::GameObject::Create("MiniGame"));
    ASSERT_NE(d, nullptr);
    const auto problems = e.check(d);
    EXPECT_TRUE(problems.empty()) << problems.front();
  }
  const MiniGameEntry* movement = MiniGameCatalog::Find(MovementPratcise::Name);
  auto* m = dynamic_cast<MovementPratcise*>(movement->build(pw::GameObject::Create("MiniGame")));
  // Swapping two checkpoints keeps their number the same, so only a check of their order or
  // identity can notice it.
  std::swap(m->checkpoints[1], m->checkpoints[2]);
  EXPECT_FALSE(movement->check(m).empty());
  const MiniGameEntry* run = MiniGameCatalog::Find(ObstacleRunCareer::Name);
  auto* r = dynamic_cast<ObstacleRunCareer*>(run->build(pw::GameObject::Create("MiniGame")));
  r->gateTopLines.pop_back();
  std::swap(r->checkpoints.front(), r->checkpoints.back());
  // Two separate faults, a missing gate line and swapped end checkpoints, must give two problems,
  // so the check may not stop at the first.
  EXPECT_EQ(run->check(r).size(), 2u);
}
