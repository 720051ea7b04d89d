// The level-up overlay's set-up from the shipped level table, and the division-up's two variants.
#include <gtest/gtest.h>

#include "game/content/LevelingSettings.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Core.h"
#include "game/progress/Leveling.h"
#include "game/services/Vud.h"
#include "game/ui/screens/DivisionUp.h"
#include "game/ui/screens/LevelUp.h"
#include "game/ui/screens/OverlayPrefabs.h"
#include "support/TestEngine.h"

namespace {

// Supplies what both overlays rely on: a running engine and a Leveling component. The engine is a
// member, so it already exists when SetUp creates the object, and each test gets a fresh one.
class Overlay : public ::testing::Test {
 protected:
  void SetUp() override { pw::GameObject::Create("Leveling")->AddComponent<Leveling>(); }
  pwtest::TestEngine te;
};

// Calls Setup repeatedly on one window, so each call must also undo what the previous pair of
// levels left behind.
TEST_F(Overlay, LevelUpSetUpFillsShieldsAndTheRewardPanel) {
  LevelUp* w = OverlayPrefabs::BuildLevelUp();
  te.Frames(1);
  // Level 0 has no shield, so both sprites stay null and nothing may rely on them.
  w->Setup(0, 0);
  EXPECT_FALSE(w->OldSprite());
  EXPECT_FALSE(w->NewSprite());
  w->Setup(2, 3);
  // The old shield is what shows first; the new one is held ready until EventSpriteSwap.
  EXPECT_EQ(w->levelSprite->sprite(), w->OldSprite());
  ASSERT_TRUE(w->NewSprite());
  EXPECT_TRUE(w->rewardObj->activeSelf());
  EXPECT_TRUE(w->circle->enabled());
  EXPECT_FLOAT_EQ(w->icon->transform().localScale().x, 1.0f);
  // The reward belongs to the level reached: going from 2 to 3 shows level 3's text under the
  // heading.
  EXPECT_EQ(w->rewardText->text(), Vud::Get("levelup_unlocked") + "\n" + Vud::Get("level_3_reward"));
  // Level 2's reward is shown big, without ring and glow.
  w->Setup(1, 2);
  EXPECT_FALSE(w->circle->enabled());
  EXPECT_FALSE(w->circleGlow->enabled());
  EXPECT_FLOAT_EQ(w->icon->transform().localScale().x, 2.0f);
  // A level past the table has no reward: no panel.
  const int top = LevelingSettings::Load(LevelingSettings::ResourcePath)->MaxLevel();
  // The top level is read from the table, so the check still holds when levels are added.
  w->Setup(top, top + 1);
  EXPECT_FALSE(w->rewardObj->activeSelf());
  w->Show();
  // A second Show must leave the trigger as it was.
  w->Show();
  EXPECT_EQ(w->LastTrigger(), "show");
  // Called by hand here; this is the step that puts the new shield in place of the old.
  w->EventSpriteSwap();
  EXPECT_EQ(w->levelSprite->sprite(), w->NewSprite());
}

// The first argument picks the variant: false plays the new cycle and hides the division logo,
// true plays a promotion from the second argument to the third.
TEST_F(Overlay, DivisionUpShowsAPromotionOrANewCycle) {
  DivisionUp* w = OverlayPrefabs::BuildDivisionUp();
  te.Frames(1);
  w->Setup(false, 0, 0, true);
  w->Show();
  EXPECT_EQ(w->LastTrigger(), "showCycle");
  EXPECT_TRUE(w->newCycleObj->activeSelf());
  EXPECT_FALSE(w->divisionLogoObj->activeSelf());
  EXPECT_EQ(w->doubleRewardsText->color(), Core::TournamentColor);
  EXPECT_EQ(w->doubleRewardsText->text(), Vud::Get("challenge_bonus_active"));
  w->Hide();
  w->Setup(true, 3, 4, false);
  w->Show();
  EXPECT_EQ(w->LastTrigger(), "show");
  // Sprites and name keys are indexed by the division number itself: 3 gives divisionSprites[3]
  // and "division_3".
  EXPECT_EQ(w->divisionSprite->sprite(), w->divisionSprites[3]);
  EXPECT_EQ(w->NewSprite(), w->divisionSprites[4]);
  EXPECT_EQ(w->divisionNameOld->text(), Vud::Get("division_3"));
  EXPECT_EQ(w->divisionNameNew->text(), Vud::Get("division_4"));
  EXPECT_EQ(w->doubleRewardsText->color(), pw::Color(1, 0, 0, 1));
  // Numbers just outside the divisions give 0 in place of an achievement id.
  for (int d : {0, 5}) EXPECT_EQ(DivisionUp::DivisionAchievement(d), 0);
  EXPECT_EQ(DivisionUp::DivisionAchievement(4), Core::AchievementDailyChallengeDiamondId);
}

}  // namespace
