// Role settings: the asset's fields, loading, and which entry a role gets.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/players/ai/AI.h"
#include "support/TestEngine.h"

namespace {

TEST(AISettings, AFreshAssetHasMovementWeightsOffAndGoalCellsOn) {
  AISettings s;
  EXPECT_FALSE(s.UseMovementBoundaryRegions());
  EXPECT_TRUE(s.UseGoalRegions());
  EXPECT_EQ(s.EnemyActualRegionWeightAttacking(), -10);
  EXPECT_EQ(s.IsNeighbourRange(), 2);
  // Counting the JSON keys catches a field left out of ToJson, and also two fields written under
  // one name, since they would collapse into a single key.
  const nlohmann::json j = s.ToJson();
  EXPECT_EQ(j.size(), static_cast<size_t>(AISettings::FieldCount));
}

// Booleans are flipped and the other values raised by 3, so a field that Read passes over still
// holds its default and breaks the comparison with j. TeamFovRange, for one, has to come back as
// 5, up from 2.
TEST(AISettings, ReadKeepsEveryFieldAndReportsWrongTypes) {
  AISettings s;
  nlohmann::json j = s.ToJson();
  // Every field round-trips, including the ones no turn reads.
  for (auto& [k, v] : j.items()) v = v.is_boolean() ? nlohmann::json(!v.get<bool>()) : nlohmann::json(v.get<int>() + 3);
  AISettings t;
  std::vector<std::string> errors;
  t.Read(j, errors);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(t.ToJson(), j);
  EXPECT_TRUE(t.UseMovementBoundaryRegions());
  EXPECT_EQ(t.TeamFovRange(), 5);

  AISettings u;
  // The errors list is the one already checked as empty above, so the two entries come from this
  // call. An integer 1 is not taken for a boolean, an unknown key is no error, and a good value is
  // still read beside bad ones. A json object keeps its keys sorted, with fovRange ahead of
  // useGoalRegions, so the order expected below is not that of the keys.
  u.Read({{"useGoalRegions", 1}, {"fovRange", "wide"}, {"unknownKey", true}, {"goalWeightWBall1", 7}}, errors);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("useGoalRegions"), std::string::npos);
  EXPECT_NE(errors[1].find("fovRange"), std::string::npos);
  EXPECT_TRUE(u.UseGoalRegions()) << "a wrong type keeps the value";
  EXPECT_EQ(u.FovRange(), 2);
  EXPECT_EQ(u.GoalWeightWBall1(), 7);
}

TEST(AISettings, ShippedAssetsLoadAndMissingOnesDoNot) {
  pwtest::TestEngine engine;
  auto d = AISettings::Load("Default");
  ASSERT_TRUE(d);
  EXPECT_FALSE(AISettings::Load("NoSuchRole"));
  AI* ai = CreateMatchAI();
  EXPECT_EQ(ai->UpdateFrameTimeout(), 1);
  EXPECT_FALSE(ai->UseSkipUpdateBall());
  EXPECT_EQ(ai->SkipUpdateBallDistance(), 7);
  EXPECT_EQ(ai->NumBestRegions(), 3);
  ASSERT_TRUE(ai->defaultSettings);
  EXPECT_EQ(ai->settings.size(), 10u) << "one asset per role and side of the formations";
}

TEST(AI, SettingsForPositionTakeTheFirstEntryWithSettings) {
  pwtest::TestEngine engine;
  AI* ai = pw::GameObject::Create("AI")->AddComponent<AI>();
  auto first = std::make_shared<AISettings>(), second = std::make_shared<AISettings>(),
       fallback = std::make_shared<AISettings>();
  using P = PlayerRolePosition;
  using S = PlayerRoleSide;
  ai->settings = {{P::Defender, S::Left, nullptr}, {P::Defender, S::Left, first}, {P::Defender, S::Left, second},
                  {P::Attacker, S::Right, nullptr}};
  EXPECT_EQ(ai->GetSettingsForPosition(P::Defender, S::Left), first.get()) << "missing settings passed over";
  EXPECT_EQ(ai->GetSettingsForPosition(P::Defender, S::Right), nullptr) << "no entry and no default";
  EXPECT_EQ(ai->GetSettingsForPosition(P::Attacker, S::Right), nullptr);
  // The default is set only after the null checks, because with it in place the Attacker lookup
  // answers with the fallback. An entry whose settings are null counts as no entry at all.
  ai->defaultSettings = fallback;
  EXPECT_EQ(ai->GetSettingsForPosition(P::Attacker, S::Right), fallback.get());
  EXPECT_EQ(ai->GetSettingsForPosition(P::Defender, S::Left), first.get());
}

}  // namespace
