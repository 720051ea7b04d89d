// The region overlay: a tile per cell showing one footballer's weights and levels.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/players/ai/AIDoubles.h"
#include "game/players/ai/RegionUI.h"
#include "game/players/ai/RegionsUI.h"

using doubles::AIPitch;

namespace {

// Index 1032 is column 0 of the last row, a corner well away from the cells examined below.
constexpr int kFar = 24 * 43 + 0;

TEST(RegionsUI, TilesShowTheShownFootballersWeightsAndLevels) {
  AIPitch pitch;
  pitch.settings->useMovementBoundaryRegions = true;
  SoccerPlayer* me = pitch.Player(pitch.left, 10, 12, pitch.Cell(10, 5), pitch.Cell(10, 5), pitch.Cell(10, 6),
                                  pitch.Cell(10, 8));
  SoccerPlayer* plain = pitch.Player(pitch.left, 20, 12, kFar, kFar, kFar, kFar, PlayerRolePosition::Midfielder, false);
  pitch.Player(pitch.right, 40, 0, kFar, kFar, kFar, kFar);
  pitch.Bind();
  pitch.LooseBall(35, 0);
  RegionsUI* overlay = CreateRegionsOverlay(pitch.factory);
  ASSERT_NE(overlay->Tile(43 * 25 - 1), nullptr) << "one tile per cell";
  EXPECT_EQ(overlay->Tile(43 * 25), nullptr);

  me->StartPlaying();
  // The order matters: DoWeights fills the weights and the best cells, and DoUsingWeights then
  // acts on them. The next cell is read only after both.
  me->AI()->DoWeights();
  me->AI()->DoUsingWeights();
  overlay->SelectPlayer(me);
  EXPECT_TRUE(me->IsSelected());
  Region* next = me->NextRegion();
  ASSERT_NE(next, nullptr);
  RegionUI* nextTile = overlay->Tile(next->Index);
  EXPECT_EQ(nextTile->Level(), RegionLevel::VeryHigh) << "his next cell, also one of the best";
  EXPECT_EQ(nextTile->Weight(), next->Weight);
  int high = 0;
  // His next cell is itself one of the best, but VeryHigh takes precedence over High there, so it
  // is left out of the count. Three best cells less that one make the 2 expected below.
  for (Region* b : me->AI()->BestRegions())
    if (b && !(*b == *next)) {
      EXPECT_EQ(overlay->Tile(b->Index)->Level(), RegionLevel::High);
      ++high;
    }
  EXPECT_EQ(high, 2);
  EXPECT_EQ(overlay->Tile(pitch.Cell(0, 0))->Level(), RegionLevel::Low);

  // A footballer without a brain: only Low and Medium.
  plain->Regions()->SetRegionWeight(RegionWeightType::All, 21, 12, 40, false);
  // Choosing another footballer redraws tiles from his own grid: the weight of 40 set beforehand
  // shows as Medium, and the tile that was VeryHigh for the first one falls back to Low.
  overlay->SelectPlayer(plain);
  EXPECT_FALSE(me->IsSelected());
  EXPECT_EQ(overlay->Tile(pitch.Cell(21, 12))->Level(), RegionLevel::Medium);
  EXPECT_EQ(overlay->Tile(next->Index)->Level(), RegionLevel::Low);
  // A brain's turn of somebody else leaves the tiles alone.
  me->AI()->DoWeights();
  me->AI()->DoWeightsFinished();
  EXPECT_EQ(overlay->Tile(pitch.Cell(21, 12))->Weight(), 40);

  // Nobody without a grid.
  overlay->SelectPlayer(nullptr);
  EXPECT_EQ(overlay->Shown(), nullptr);
  EXPECT_FALSE(plain->IsSelected());
}

// One scratch string is passed through all the calls, so digits left by an earlier weight must not
// leak into a later text. The sign has to survive at both lengths.
TEST(RegionsUI, WeightsBeyondTheCacheAreFormattedOnTheFly) {
  std::string scratch;
  EXPECT_EQ(RegionUI::WeightText(-999, scratch), "-999");
  EXPECT_EQ(RegionUI::WeightText(999, scratch), "999");
  EXPECT_EQ(RegionUI::WeightText(1000, scratch), "1000");
  EXPECT_EQ(RegionUI::WeightText(-12345, scratch), "-12345");
}

}  // namespace
