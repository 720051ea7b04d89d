// The practice table's edge cases: defaults of a bare row, first-row lookups, categories and the
// long description's fallback.
#include "game/content/PratciseDatabase.h"

#include <gtest/gtest.h>

#include "game/content/CareerDatabase.h"
#include "game/content/Database.h"
#include "game/services/Vud.h"
#include "support/TestEngine.h"

namespace {

PratciseDatabase Table(const char* json) {
  PratciseDatabase db;
  ContentReader r("Databases/careerPratcises");
  db.Read(r, nlohmann::json::parse(json));
  EXPECT_TRUE(r.ok());
  return db;
}

TEST(PratciseDatabase, ABareRowHasThreeObjectivesTenAttemptsAndNoMatch) {
  pwtest::TestEngine te;
  PratciseDatabase db = Table(R"({"pratcises": [{"id": 7}]})");
  const PratciseDefinition* p = db.GetPratciseById(7);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->NumObjectives(), 3);
  EXPECT_EQ(p->NumAttempts(), 10);
  EXPECT_EQ(p->Name(), "");
  EXPECT_EQ(p->MatchId(), 0);
  EXPECT_EQ(p->Data(), "");
  PratciseDefinition fresh;
  EXPECT_EQ(fresh.NumObjectives(), 3);
  EXPECT_EQ(fresh.NumAttempts(), 10);
  // Stated values win, 0 included (a level without an attempt limit).
  PratciseDatabase stated = Table(R"({"pratcises": [{"id": 1, "numObjectives": 1, "numAttempts": 0}]})");
  EXPECT_EQ(stated.GetPratciseById(1)->NumObjectives(), 1);
  EXPECT_EQ(stated.GetPratciseById(1)->NumAttempts(), 0);
}

TEST(PratciseDatabase, LookupsTakeTheFirstRowAndCategoriesKeepTableOrder) {
  pwtest::TestEngine te;
  PratciseDatabase db = Table(R"({"pratcises": [
      {"id": 5, "name": "first", "categoryId": 2}, {"id": 6, "categoryId": 1},
      {"id": 5, "name": "second", "categoryId": 2}, {"id": 8, "categoryId": 2}],
    "pratciseMatches": [{"id": 3, "awayTeam": 4}, {"id": 3, "awayTeam": 9}]})");
  EXPECT_EQ(db.GetPratciseById(5)->Name(), "first");
  EXPECT_EQ(db.GetPratciseById(99), nullptr);
  EXPECT_EQ(db.GetPratciseMatchById(3)->AwayTeam(), 4);
  EXPECT_EQ(db.GetPratciseMatchById(0), nullptr);
  EXPECT_EQ(db.GetNumberOfPratcises(), 4);
  EXPECT_EQ(db.GetPratcisesCountInCategory(2), 3);
  EXPECT_EQ(db.GetPratcisesCountInCategory(4), 0);
  std::vector<std::string> order;
  auto seq = db.GetPratcisesByCategory(2);
  for (int pass = 0; pass < 2; ++pass) {  // each enumeration starts over
    order.clear();
    for (const PratciseDefinition& p : seq) order.push_back(std::to_string(p.Id()) + p.Name());
    EXPECT_EQ(order, (std::vector<std::string>{"5first", "5second", "8"}));
  }
}

TEST(PratciseDatabase, TextsByKeyAndTheLongDescriptionOfTheCareerRowThatUsesIt) {
  pwtest::TestEngine te;
  // Practice 1 is played by a career node: its long description is the node's.
  const PratciseDefinition* used = Database::Pratcises()->GetPratciseById(1);
  ASSERT_NE(used, nullptr);
  const CareerDefinition* node = Database::Career()->GetCareerByPratcise(1);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(used->DescriptionLong(), node->LocalizedLongDescription());
  // One no node plays falls back to its own key, here untranslated.
  PratciseDefinition lone;
  lone.id = 987;
  EXPECT_EQ(Database::Career()->GetCareerByPratcise(987), nullptr);
  EXPECT_EQ(lone.DescriptionLong(), Vud::NotTranslated);
  EXPECT_EQ(lone.Title(), Vud::NotTranslated);
  EXPECT_EQ(lone.Description(), Vud::NotTranslated);
  PratciseDefinition none;  // id 0: no node, whatever a row with PratciseId 0 says
  EXPECT_EQ(none.DescriptionLong(), Vud::NotTranslated);
}

}  // namespace
