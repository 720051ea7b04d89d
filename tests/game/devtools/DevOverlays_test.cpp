// The match overlays' own rules, on small fixtures.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/devtools/DebugAnimator.h"
#include "game/devtools/DebugMemory.h"
#include "game/devtools/GameStatsDebug.h"
#include "game/devtools/RegionFlagsInfoDebug.h"
#include "game/devtools/RegionWeightInfoDebug.h"
#include "game/players/NewPlayerController.h"
#include "game/players/PlayerController.h"
#include "game/players/ai/Region.h"
#include "support/TestEngine.h"

namespace {

TEST(DevOverlays, PossessionPercentagesRoundHalvesToEven) {
  struct Case { float home, away; int h, a; };
  // With no possession on either side the split is 50 to 50, which avoids dividing zero by zero.
  // One of eight is 12.5 percent and goes to the even 12, while 87.5 goes to 88, so the pair still
  // adds up to 100.
  for (const Case& c : {Case{0, 0, 50, 50}, Case{1, 2, 33, 67}, Case{1, 7, 12, 88}, Case{3, 0, 100, 0}}) {
    auto [h, a] = GameStatsDebug::PossessionPercent(c.home, c.away);
    EXPECT_EQ(h, c.h) << c.home << "/" << c.away;
    EXPECT_EQ(a, c.a) << c.home << "/" << c.away;
  }
}

TEST(DevOverlays, MemoryTextsChangeOnlyWithTheirShownValue) {
  pwtest::TestEngine te;
  DebugMemory m;
  constexpr int64_t MiB = 1048576;
  // The sizes are whole or half multiples of a MiB, so the two-decimal texts are exact: 1048576 *
  // 7 / 2 bytes is 3.50MB.
  m.Sample({MiB, MiB - 1, MiB * 7 / 2, 0});
  EXPECT_EQ(m.heapSize, "1.00MB");
  EXPECT_EQ(m.usedSize, "");  // below 1 MiB the value is 0 "B", the same as nothing shown yet
  EXPECT_EQ(m.totalAllocated, "3.50MB");
  int label = -1;
  EXPECT_EQ(DebugMemory::RoundSize(MiB - 1, label), 0.0f);
  EXPECT_EQ(label, 0);
  // The marker text reveals whether Sample writes a field again. An unchanged size leaves it
  // alone, while a single extra byte changes the value before it is printed, so the text is
  // rebuilt although it reads 3.50MB as before.
  m.heapSize = m.totalAllocated = "kept";
  m.Sample({MiB, MiB - 1, MiB * 7 / 2 + 1, 0});  // heap unchanged; allocated one byte more
  EXPECT_EQ(m.heapSize, "kept");
  EXPECT_EQ(m.totalAllocated, "3.50MB");
}

TEST(DevOverlays, FlagRowsShowWhetherAllTheirBitsAreSet) {
  pwtest::TestEngine te;
  auto* panel = pw::GameObject::Create("Flags")->AddComponent<RegionFlagsInfoDebug>();
  ASSERT_EQ(panel->rows.size(), 17u);
  panel->SetInfo(0);
  for (const auto& r : panel->rows) {
    EXPECT_EQ(r.val, "False") << r.label;
    EXPECT_EQ(r.color, RegionInfoDebugRow::Red);
  }
  // 65535 sets the lowest 16 bits. The one row that stays False needs a bit above them, so a
  // 16-bit flags value could never turn it on.
  panel->SetInfo(65535);
  for (const auto& r : panel->rows) EXPECT_EQ(r.val, r.label == "ENEMYTOBALL_FLAG" ? "False" : "True") << r.label;
  EXPECT_EQ(panel->rows.front().color, RegionInfoDebugRow::Green);
}

TEST(DevOverlays, WeightRowsAreGreenAboveZeroRedBelowAndPlainAtZero) {
  pwtest::TestEngine te;
  auto* panel = pw::GameObject::Create("Weights")->AddComponent<RegionWeightInfoDebug>();
  ASSERT_EQ(panel->rows.size(), 25u);
  Region r(3, 4, 7);
  // One weight of each sign is set and the others stay at 0, so the third row can show that a zero
  // value returns to the row's own base colour instead of keeping green or red.
  r.SetWeightTypeValue(RegionWeightType::CurrentRegion, 4, false);
  r.SetWeightTypeValue(RegionWeightType::ActualRotation, -2, false);
  panel->SetInfo(r);
  EXPECT_EQ(panel->rows[0].label, "CurrentRegion");
  EXPECT_EQ(panel->rows[0].val, "4");
  EXPECT_EQ(panel->rows[0].color, RegionInfoDebugRow::Green);
  EXPECT_EQ(panel->rows[1].val, "-2");
  EXPECT_EQ(panel->rows[1].color, RegionInfoDebugRow::Red);
  EXPECT_EQ(panel->rows[2].val, "0");
  EXPECT_EQ(panel->rows[2].color, panel->rows[2].baseColor);
  EXPECT_EQ(panel->rows.back().label, "EnemyToBallTrajectory");
}

TEST(DevOverlays, RegionPanelHidesAFifthOfASecondAfterShowFalseUnlessShownAgain) {
  pwtest::TestEngine te;
  auto* panel = pw::GameObject::Create("Flags")->AddComponent<RegionFlagsInfoDebug>();
  // Frames run at 60 a second, so the delay of 0.2 s is 12 frames. Six frames leave the panel up,
  // and the 13 at the end go just past the limit.
  panel->Show(false);
  te.Frames(6);  // 0.1 s
  EXPECT_TRUE(panel->Visible());
  // Showing again has to cancel the hide that is still waiting; the next 30 frames are half a
  // second, long enough for it to take effect if it were left running.
  panel->Show(true);
  te.Frames(30);
  EXPECT_TRUE(panel->Visible());
  panel->Show(false);
  te.Frames(13);
  EXPECT_FALSE(panel->Visible());
}

TEST(DevOverlays, AnimatorInspectsOnlySecondGenerationControllersAndIgnoresZUntilASwitch) {
  pwtest::TestEngine te;
  auto* inspector = pw::GameObject::Create("Inspector")->AddComponent<DebugAnimator>();
  // Z is pressed before there has been a switch, so there is nothing to move to; the inspector
  // must stay on its "None" header and zero values.
  te->input().FeedKeyDown("Z");
  // A frame has to run between key down and key up for the inspector to see the press.
  te.Frames(1);
  te->input().FeedKeyUp("Z");
  EXPECT_EQ(inspector->Inspected(), nullptr);
  EXPECT_EQ(inspector->header, "None");
  EXPECT_EQ(inspector->values.front().value, "0.00");

  auto* first = pw::GameObject::Create("First")->AddComponent<PlayerController>();
  // A PlayerController isn't the kind inspected here, so it isn't even remembered as current; a
  // later Z can't land on it.
  inspector->ControlSwitched(first);
  EXPECT_EQ(inspector->Current(), nullptr);
  EXPECT_EQ(inspector->header, "None");

  auto* second = pw::GameObject::Create("Second")->AddComponent<NewPlayerController>();
  // Nothing is inspected yet, so this controller is taken at once, without a key press.
  inspector->ControlSwitched(second);
  EXPECT_EQ(inspector->Inspected(), second);
  EXPECT_EQ(inspector->header, "Second");
  // A later switch keeps the first inspected until Z.
  auto* third = pw::GameObject::Create("Third")->AddComponent<NewPlayerController>();
  inspector->ControlSwitched(third);
  EXPECT_EQ(inspector->Inspected(), second);
  te->input().FeedKeyDown("Z");
  te.Frames(1);
  // The controller from the last switch was remembered, so the key press alone is enough to move
  // to it.
  EXPECT_EQ(inspector->Inspected(), third);
  EXPECT_EQ(inspector->header, "Third");
}

}  // namespace
