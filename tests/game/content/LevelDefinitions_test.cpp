/*
 * Checks the level rows and their tables: points per rank, which text keys a row asks for, and how
 * lookups choose between rows. KeysOf records the keys requested from Vud while a text is
 * produced, so the tests pin the choice of key and do not depend on the translated wording. Rows
 * are built by hand, and the one test that installs tables in Database removes them at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/content/Database.h"
#include "game/services/Vud.h"
#include "support/TestEngine.h"

namespace {

// Every key the row asks Vud for while producing one text.
template <class F>
std::vector<std::string> KeysOf(F&& text) {
  std::vector<std::string> keys;
  Vud::SetKeyObserver([&](std::string_view k) { keys.emplace_back(k); });
  text();
  // The observer is shared state and refers to the local vector, so it must be cleared before
  // returning; a later text request would otherwise write to a destroyed object.
  Vud::SetKeyObserver(nullptr);
  return keys;
}

std::unique_ptr<LevelChallengeRank> Rank(int reward, int threshold = 0) {
  auto r = std::make_unique<LevelChallengeRank>();
  r->reward = reward;
  r->threshold = threshold;
  return r;
}

TEST(BaseChallengeDefinition, RankPoints) {
  DailyChallengeDefinition level;
  level.ranks.push_back(Rank(0));
  level.ranks.push_back(Rank(0));
  level.ranks.push_back(Rank(100));
  EXPECT_EQ(BaseChallengeDefinition::GetBaseReward(3), 0);
  EXPECT_EQ(BaseChallengeDefinition::GetBaseFailReward(), 10);
  // Indices 0 and 1 store 0 and get the defaults 80 and 160, while index 2 stores 100, which is
  // used as it is. Index 3 does not exist and gives 0.
  EXPECT_EQ(BaseChallengeDefinition::GetRankScore(level, 0), 80);
  EXPECT_EQ(BaseChallengeDefinition::GetRankScore(level, 1), 160);
  EXPECT_EQ(BaseChallengeDefinition::GetRankScore(level, 2), 100);
  EXPECT_EQ(BaseChallengeDefinition::GetRankScore(level, 3), 0);
  // The answer counts from 1, with 0 for no rank, so index 1 comes back as 2. The score must match
  // exactly: 90 lies between 80 and 100 and earns nothing.
  EXPECT_EQ(BaseChallengeDefinition::GetRankByScore(level, 160), 2);
  EXPECT_EQ(BaseChallengeDefinition::GetRankByScore(level, 100), 3);
  EXPECT_EQ(BaseChallengeDefinition::GetRankByScore(level, 90), 0);
  // A failed attempt's 0 points is no rank, though ranks store 0 for "the default".
  EXPECT_EQ(BaseChallengeDefinition::GetRankByScore(level, 0), 0);
  level.ranks[0]->reward = 160;  // rank 0 stored as another rank's default
  // Indices 0 and 1 are now both worth 160, and the earlier one wins.
  EXPECT_EQ(BaseChallengeDefinition::GetRankByScore(level, 160), 1);
  EXPECT_EQ(level.GetRank(-1), nullptr);
  EXPECT_EQ(level.GetRank(3), nullptr);
  EXPECT_EQ(DailyChallengeDefinition().NumRanks(), 0);
}

TEST(BaseChallengeDefinition, HasTypeNeedsEveryBit) {
  DailyChallengeDefinition level;
  level.typeFlag = LevelChallengeTypeFlag::Attempts;
  // None has no bits that could be missing, so it always matches; asking for two bits fails when
  // the row holds one of them.
  EXPECT_TRUE(level.HasType(LevelChallengeTypeFlag::None));
  EXPECT_TRUE(level.HasType(LevelChallengeTypeFlag::Attempts));
  EXPECT_FALSE(level.HasType(LevelChallengeTypeFlag::Objectives | LevelChallengeTypeFlag::Attempts));
}

TEST(LevelTexts, KeysFollowTheStoredTextRule) {
  pwtest::TestEngine engine;
  VuDDefinition vud;
  vud.id = 1;
  vud.isLocalized = true;
  // This key counts from 0, so id 1 asks for champions_0. The career, special and daily rows below
  // put their id in unchanged.
  EXPECT_EQ(KeysOf([&] { vud.LocalizedTitle(); }), std::vector<std::string>{"champions_0_title"});
  EXPECT_EQ(KeysOf([&] { vud.LocalizedLongDescription(); }), std::vector<std::string>{"champions_0_long"});
  CareerDefinition c;
  c.id = 7;
  c.isLocalized = true;
  EXPECT_EQ(KeysOf([&] { c.LocalizedTitle(); }), std::vector<std::string>{"career_7_title"});
  EXPECT_EQ(KeysOf([&] { c.LocalizedLabel(); }), std::vector<std::string>{"career_7_label"});
  EXPECT_EQ(KeysOf([&] { c.LocalizedDescription(); }), std::vector<std::string>{"career_7_short"});
  // On a localised career row a stored title is itself the key and replaces the one built from the
  // id.
  c.title = "custom_key";
  EXPECT_EQ(KeysOf([&] { c.LocalizedTitle(); }), std::vector<std::string>{"custom_key"});
  // The locked text asks for two keys that do not contain the row's id; comparing vectors also
  // fixes their order.
  EXPECT_EQ(KeysOf([&] { c.LocalizedDescriptionLocked(); }), (std::vector<std::string>{"menu_unlock_num", "menu_unlock"}));
  DailyChallengeSpecialDefinition s;
  s.id = 4;
  s.isLocalized = true;
  EXPECT_EQ(KeysOf([&] { s.LocalizedTitle(); }), std::vector<std::string>{"specialchallenge_4_title"});
  DailyChallengeDefinition d;
  d.id = 9;
  d.isLocalized = true;
  EXPECT_EQ(KeysOf([&] { d.LocalizedLongDescription(); }), std::vector<std::string>{"challenge_9_long"});
  // Rows that are not localised never ask: capitals of the stored text, or nothing.
  CareerDefinition plain;
  plain.id = 3;
  plain.title = "Dribble éclair";
  // The inner check covers the text and the outer one that no key was asked for. The accented
  // letter shows that capitals must work beyond ASCII.
  EXPECT_TRUE(KeysOf([&] { EXPECT_EQ(plain.LocalizedTitle(), "DRIBBLE ÉCLAIR"); }).empty());
  plain.title.clear();
  EXPECT_EQ(plain.LocalizedTitle(), "");
  EXPECT_EQ(plain.LocalizedLongDescription(), "");
  EXPECT_EQ(plain.LocalizedDescriptionLocked(), "");
}

TEST(LevelTexts, ZeriTakesTextsFromItsSourceLevel) {
  pwtest::TestEngine engine;
  auto tables = std::make_unique<ContentTables>();
  tables->dailyChallenges = std::make_unique<DailyChallengeDatabase>();
  auto src = std::make_unique<DailyChallengeDefinition>();
  src->id = 5;
  src->isLocalized = true;
  tables->dailyChallenges->levels.push_back(std::move(src));
  // The Zeri row holds only the type and id of its source, so the source level has to be reachable
  // through Database.
  Database::Use(std::move(tables));
  CopaDefinition zeri;
  zeri.isLocalized = true;
  zeri.title = "Stored title";
  zeri.sourceType = LevelSourceType::DailyChallenge;
  zeri.sourceId = 5;
  // The key is built from the source's id and type, and the row's own stored title is passed over.
  EXPECT_EQ(KeysOf([&] { zeri.LocalizedTitle(); }), std::vector<std::string>{"challenge_5_title"});
  EXPECT_EQ(KeysOf([&] { zeri.LocalizedLongDescription(); }), std::vector<std::string>{"challenge_5_long"});
  zeri.sourceId = 6;  // missing source: the stored title as it is
  EXPECT_EQ(zeri.LocalizedTitle(), "Stored title");
  EXPECT_EQ(zeri.LocalizedLongDescription(), "");
  // Based on no level: its own texts.
  zeri.sourceType = LevelSourceType::None;
  zeri.id = 20;
  // The stored title is still set but is not used as a key here, unlike on the career row in the
  // test above.
  EXPECT_EQ(KeysOf([&] { zeri.LocalizedTitle(); }), std::vector<std::string>{"copa_20_title"});
  EXPECT_EQ(KeysOf([&] { zeri.LocalizedLongDescription(); }), std::vector<std::string>{"copa_20_long"});
  zeri.isLocalized = false;
  // The stored title comes back unchanged, whereas a career row would turn it into capitals.
  EXPECT_EQ(zeri.LocalizedTitle(), "Stored title");
  Database::Use(nullptr);
}

TEST(LevelDatabases, LookupsScanInTableOrder) {
  CareerDatabase career;
  EXPECT_EQ(career.Size(), 0);
  EXPECT_TRUE(career.AllLevels().empty());
  for (auto [id, practice, type] : {std::tuple{4, 0, BasicsPracticeType::Pass}, {4, 9, BasicsPracticeType::Shoot},
                                    {5, 9, BasicsPracticeType::Pass}}) {
    auto c = std::make_unique<CareerDefinition>();
    c->id = id;
    c->pratciseId = practice;
    c->pratciseType = type;
    career.levels.push_back(std::move(c));
  }
  EXPECT_EQ(career.GetLevelDataById(4)->PratciseId(), 0);  // the earlier of two rows with one id
  EXPECT_EQ(career.GetLevelDataById(0), nullptr);
  // The first row stores practice 0, yet 0 finds nothing: it means that a row has no practice.
  EXPECT_EQ(career.GetCareerByPratcise(0), nullptr);
  EXPECT_EQ(career.GetCareerByPratcise(9)->Id(), 4);
  int passes = 0;
  for (auto& c : career.AllPratcisesOfTypeComplete(BasicsPracticeType::Pass)) passes += c.Id();
  // Rows 4 and 5 are of type Pass, 4 + 5 = 9; the second row with id 4 is Shoot and is left out.
  EXPECT_EQ(passes, 9);
  EXPECT_FALSE(career.levels[0]->IsUsed());
  // A row counts as used once it has previous nodes; with none it did not, although its id was
  // set.
  career.levels[0]->previousNodes = {0, 3};
  EXPECT_TRUE(career.levels[0]->IsUsed());

  DailyChallengeDatabase dc;
  for (auto [id, mode, division] : {std::tuple{1, SpecialMode::MaxPower, 0}, {2, SpecialMode::BouncyBall, 1},
                                    {3, SpecialMode::NoGoalies, 1}}) {
    auto s = std::make_unique<DailyChallengeSpecialDefinition>();
    s->id = id;
    s->modeType = mode;
    s->division = division;
    dc.specialModes.push_back(std::move(s));
  }
  int all = 0;
  for (auto& s : dc.SpecialModesByDivision(-1)) all += s.Id();
  // Division -1 selects every row: 1 + 2 + 3 = 6.
  EXPECT_EQ(all, 6);
  // Rows 2 and 3 both have division 1, and the earlier one is returned.
  EXPECT_EQ(dc.SpecialModeByDivision(1)->Id(), 2);
  EXPECT_EQ(dc.SpecialModeByDivision(5), nullptr);
  EXPECT_EQ(dc.GetSpecialModeByType(SpecialMode::NoGoalies)->Id(), 3);
  EXPECT_EQ(dc.GetSpecialModeById(9), nullptr);
}

}  // namespace
