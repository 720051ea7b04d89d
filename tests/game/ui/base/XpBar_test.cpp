/*
 * Checks how the bar turns a total of XP into a level shield, a fill from 0 to 1 and a text, and
 * how it animates from one total to the next. A leveling component with a small table supplies the
 * thresholds. Setup shows a total at once; StartLerp then moves the fill over the following frames
 * and changes the numbers only when it arrives. The last test covers the shield sprites that the
 * bar checks compare against.
 */
#include "game/ui/base/XpBar.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/progress/Leveling.h"
#include "game/ui/base/LevelShieldArt.h"
#include "support/TestEngine.h"

namespace {

// Levels needing 10 and 15 XP and a top row needing none.
std::shared_ptr<LevelingSettings> Table() {
  auto t = std::make_shared<LevelingSettings>();
  // Each number is the XP spent inside that level, not a running total: level 2 begins at 10 and
  // level 3 at 10 + 15 = 25.
  for (auto [level, xp] : {std::pair{1, 10}, {2, 15}, {3, 0}}) {
    auto row = std::make_unique<LevelInfo>();
    row->levelNum = level;
    row->xpNeeded = xp;
    row->shieldSprite = "level/shield/" + std::to_string(level);
    t->levels.push_back(std::move(row));
  }
  return t;
}

class XpBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The leveling is never passed to the bar, so it must exist with its table before a test calls
    // Setup.
    leveling = pw::GameObject::Create("Leveling")->AddComponent<Leveling>();
    leveling->SetSettings(Table());
    bar = XpBar::Create(pw::ui::CreateCanvas("Canvas")->gameObject());
  }
  std::string Text() const { return bar->text->text(); }
  const pw::ui::Sprite* Shield(const pw::Ref<pw::ui::Image>& i) const { return i->sprite().get(); }

  pwtest::TestEngine te;
  Leveling* leveling = nullptr;
  XpBar* bar = nullptr;
};

TEST_F(XpBarTest, SetupShowsTheLevelReachedAndTheXpInsideIt) {
  struct Case {
    int xp;
    int level;     // the current shield's level
    float fill;
    const char* text;
    bool next;     // the next shield shown
  };
  const Case cases[] = {
      {0, 1, 0.0f, "0<color=grey>/10</color>", true},    {9, 1, 0.9f, "9<color=grey>/10</color>", true},
      {10, 2, 0.0f, "0<color=grey>/15</color>", true},   {24, 2, 14.0f / 15, "14<color=grey>/15</color>", true},
      {25, 3, 1.0f, "15<color=grey>/15</color>", false}, {90, 3, 1.0f, "15<color=grey>/15</color>", false},
  };
  for (const Case& c : cases) {
    // A total of 24 is level 2 with 24 - 10 = 14 of 15. From 25 on the top row has no need of its
    // own, so the bar stays full with the 15 of the level before, however large the total.
    bar->Setup(c.xp, true);
    EXPECT_NEAR(bar->Fill(), c.fill, 1e-5f) << c.xp;
    EXPECT_EQ(Text(), c.text) << c.xp;
    EXPECT_EQ(Shield(bar->currentLvl), LevelShieldArt::Sprite("level/shield/" + std::to_string(c.level)).get()) << c.xp;
    EXPECT_EQ(bar->nextLvl->enabled(), c.next) << c.xp;
    if (c.next) {
      EXPECT_EQ(Shield(bar->nextLvl), LevelShieldArt::Sprite("level/shield/" + std::to_string(c.level + 1)).get());
    }
  }
  // Back from the top level, the next shield comes back.
  bar->Setup(3, true);
  EXPECT_TRUE(bar->nextLvl->enabled());
}

TEST_F(XpBarTest, SetupWithZeroShowsTheUsersXpUnlessAnimating) {
  for (int i = 0; i < 12; ++i) leveling->AddXp();
  // The user has 12 XP, which is 2 inside level 2. Zero alone means "use the user's total"; with
  // true it is taken literally as an empty bar.
  bar->Setup(0);
  EXPECT_EQ(Text(), "2<color=grey>/15</color>");
  bar->Setup(0, true);
  EXPECT_EQ(Text(), "0<color=grey>/10</color>");
}

TEST_F(XpBarTest, StartLerpRunsTheFillInHalfASecondAndEndsFullAtALevelsEnd) {
  bar->Setup(9, false);
  // A total of 10 already belongs to level 2, but the animation ends at 10 of 10 in level 1 and
  // not at 0 of 15, so the player sees the level fill up.
  bar->StartLerp(10);
  ASSERT_TRUE(bar->IsLerping());
  EXPECT_TRUE(bar->psSlider->isPlaying());
  te.Frames(15);  // a quarter second at 60 frames a second
  // Half of the run from 0.9 to 1.0.
  EXPECT_NEAR(bar->Fill(), 0.95f, 0.01f);
  EXPECT_EQ(Text(), "9<color=grey>/10</color>");  // the numbers change when the fill arrives
  te.Frames(16);
  EXPECT_FALSE(bar->IsLerping());
  EXPECT_FLOAT_EQ(bar->Fill(), 1.0f);
  EXPECT_EQ(Text(), "10<color=grey>/10</color>");
  EXPECT_FALSE(bar->psSlider->isPlaying());
  EXPECT_TRUE(bar->psText->isPlaying());

  // Inside a level: 3 of 15 runs to 4 of 15.
  bar->Setup(13, true);
  bar->StartLerp(14);
  te.Frames(40);
  EXPECT_NEAR(bar->Fill(), 4.0f / 15, 1e-5f);
  EXPECT_EQ(Text(), "4<color=grey>/15</color>");
}

TEST_F(XpBarTest, StartLerpZeroStopsWhereTheFillIsAndANewOneRestartsFromThere) {
  bar->Setup(0, true);
  bar->StartLerp(5);
  te.Frames(15);
  const float at = bar->Fill();
  EXPECT_GT(at, 0.0f);
  EXPECT_LT(at, 0.5f);
  // Zero is a stop command here, not a target: the fill stays where it is and the text keeps its
  // old numbers.
  bar->StartLerp(0);
  EXPECT_FALSE(bar->IsLerping());
  te.Frames(30);
  EXPECT_FLOAT_EQ(bar->Fill(), at);
  EXPECT_EQ(Text(), "0<color=grey>/10</color>");
  bar->StartLerp(6);
  te.Frames(1);
  EXPECT_GT(bar->Fill(), at);  // from where it stopped, not from empty
  te.Frames(40);
  EXPECT_NEAR(bar->Fill(), 0.6f, 1e-5f);
}

// The top row needs no XP: StartLerp there keeps a full bar and animates nothing (no division by 0).
TEST_F(XpBarTest, StartLerpAtTheTopLevelShowsAFullBarWithoutAnimation) {
  bar->Setup(25, true);
  bar->StartLerp(26);
  EXPECT_FALSE(bar->IsLerping());
  te.Frames(40);
  EXPECT_FLOAT_EQ(bar->Fill(), 1.0f);
  EXPECT_EQ(Text(), "15<color=grey>/15</color>");
  EXPECT_FALSE(bar->psSlider->isPlaying());
}

TEST_F(XpBarTest, NothingHappensWithoutLevelingOrWithAHiddenShield) {
  bar->Setup(9, true);
  // A disabled current shield makes StartLerp do nothing.
  bar->currentLvl->SetEnabled(false);
  bar->StartLerp(10);
  EXPECT_FALSE(bar->IsLerping());

  // The object has to be gone at once, before the second bar is created and set up without any
  // leveling.
  pw::DestroyImmediate(leveling->gameObject());
  XpBar* lone = XpBar::Create(pw::ui::CreateCanvas("Other")->gameObject());
  lone->Setup(5, true);
  EXPECT_EQ(lone->XpNeeded(), 0);
  EXPECT_EQ(lone->text->text(), "");
  lone->StartLerp(6);
  EXPECT_FALSE(lone->IsLerping());
}

TEST(LevelShieldArt, DrawsLevelShieldsOnly) {
  pwtest::TestEngine te;
  EXPECT_NE(LevelShieldArt::Sprite("level/shield/1"), nullptr);
  EXPECT_NE(LevelShieldArt::Sprite("level/shield/12"), nullptr);
  // Repeated requests return the same sprite object; the pointer comparisons in the bar tests
  // depend on that.
  EXPECT_EQ(LevelShieldArt::Sprite("level/shield/1"), LevelShieldArt::Sprite("level/shield/1"));
  EXPECT_NE(LevelShieldArt::Sprite("level/shield/1"), LevelShieldArt::Sprite("level/shield/2"));
  for (const char* bad : {"level/shield/", "level/shield/x", "level/shield/0", "level/reward/1", ""})
    EXPECT_EQ(LevelShieldArt::Sprite(bad), nullptr) << bad;
}

}  // namespace
