/*
 * Drives a challenge's result bar through set-up and fill, and reads back its target, marker
 * texts, lights and icon sizes. A test gives the level its ranks, calls Setup, which works out the
 * target and draws the resting state, then starts the fill and lets frames pass. Three equal
 * segments stand for three ranks, so markers 0 to 3 sit at 0, 1/3, 2/3 and 1 of the bar and light
 * up as the fill gets to them.
 */
#include "game/practice/ChallengeBar.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/content/BaseChallengeDefinition.h"
#include "game/practice/PracticeFixtures.h"
#include "game/practice/PracticePrefabs.h"

namespace {

struct RankBarTest : pktest::PracticeTest {
  ChallengeBar* bar = PracticePrefabs::RankBar();
  BaseChallengeDefinition level;
  // Replaces the level's ranks. Setup takes its thresholds from them, so this has to come first.
  void Ranks(std::vector<std::pair<int, int>> thresholdAndReward) {
    level.ranks.clear();
    for (auto [t, r] : thresholdAndReward) {
      auto rank = std::make_unique<LevelChallengeRank>();
      rank->threshold = t;
      rank->reward = r;
      level.ranks.push_back(std::move(rank));
    }
  }
  std::vector<std::string> Scores() const {
    std::vector<std::string> out;
    for (auto& t : bar->scoreTexts) out.push_back(t->text());
    return out;
  }
  std::vector<bool> LitMarkers() const {
    std::vector<bool> out;
    for (int i = 0; i < ChallengeBar::Markers; ++i) out.push_back(bar->Lit(i));
    return out;
  }
  void RunFill(int frames = 90) { te.Frames(frames); }
};

TEST_F(RankBarTest, FillsToTheResultsShareOfTheNextRankOnRealTime) {
  Ranks({{100, 0}, {200, 0}, {300, 0}});
  bar->Setup(&level, GameType::DailyChallenge, 0, 1, 150, false);
  // Rank 1 starts at 100 and rank 2 at 200, so 150 is half a segment past the first marker: 1/3 +
  // 0.5 * 1/3 = 0.5.
  EXPECT_NEAR(bar->NewValue(), 0.5f, 1e-6f);
  EXPECT_NEAR(bar->LerpSpeed(), 1.375f, 1e-6f);
  // The ranks above all carry a reward of 0, so these figures do not come from that field.
  EXPECT_EQ(Scores(), (std::vector<std::string>{"10", "80", "160", "240"}));
  EXPECT_EQ(bar->thresholdTexts[0]->text(), "");
  EXPECT_EQ(bar->thresholdTexts[2]->text(), "200");
  EXPECT_EQ(bar->rankIcons[1]->color().a, 0.4f);
  pw::Time::SetTimeScale(0.0f);  // the result screen pauses the game
  bar->StartLerp();
  EXPECT_TRUE(bar->psSlider->isPlaying());
  // A third of a second with the time scale at 0: the bar is under way but not there yet, which
  // game time could not give.
  te.Frames(20);
  EXPECT_GT(bar->bar->value(), 0.1f);
  EXPECT_LT(bar->bar->value(), 0.5f);
  RunFill();
  EXPECT_FALSE(bar->Filling());
  EXPECT_NEAR(bar->bar->value(), 0.5f, 1e-6f);
  // The fill ends at 0.5, past the marker at 1/3 and short of the one at 2/3.
  EXPECT_EQ(LitMarkers(), (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(bar->rankIcons[1]->color().a, 1.0f);
  EXPECT_FALSE(bar->psSlider->isEmitting());
}

TEST_F(RankBarTest, FailedAttemptLightsOnlyTheFirstMarkerAndDoubleRewardsDouble) {
  Ranks({{100, 0}, {200, 0}, {300, 0}});
  bar->Setup(&level, GameType::DailyChallenge, 0, 0, 20, true);
  // With no rank reached the target is 0, not the 20/100 of a segment that the result would make.
  EXPECT_EQ(bar->NewValue(), 0.0f);
  // Doubling turns 80, 160 and 240 into 160, 320 and 480, while the first marker's 10 stays.
  EXPECT_EQ(Scores(), (std::vector<std::string>{"10", "160", "320", "480"}));
  bar->StartLerp();
  // There is no way to go, so the fill is over at once and the particles never start.
  EXPECT_FALSE(bar->Filling());
  EXPECT_FALSE(bar->psSlider->isPlaying());
  EXPECT_EQ(LitMarkers(), (std::vector<bool>{true, false, false, false}));

  // A full bar for the top rank; the old rank shows behind.
  bar->Setup(&level, GameType::DailyChallenge, 2, 3, 999, false);
  EXPECT_EQ(bar->NewValue(), 1.0f);
  EXPECT_NEAR(bar->oldBar->value(), 2 / 3.0f, 1e-6f);
  EXPECT_EQ(bar->bar->value(), 0.0f);
  bar->test = true;  // a developer's switch starts the fill
  RunFill();
  EXPECT_EQ(LitMarkers(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(RankBarTest, BarWithFewerThanThreeRanksIsLeftAlone) {
  Ranks({{100, 0}, {200, 0}});
  // A text of the test's own, so that a Setup which wrote anything here would show.
  bar->scoreTexts[1]->SetText("keep");
  bar->Setup(&level, GameType::DailyChallenge, 0, 1, 150, false);
  EXPECT_EQ(bar->scoreTexts[1]->text(), "keep");
  EXPECT_EQ(bar->NewValue(), 0.0f);
}

// Equal thresholds would divide by zero, so such a segment counts as whole: 1/3 + 1/3 = 2/3. The
// limit holds for the whole bar and not for the segment: -500 at rank 1 ends at 0, not at the 1/3
// where its segment begins.
TEST_F(RankBarTest, EqualThresholdsCountAsAFullSegmentAndTheFillStaysInTheBar) {
  struct Case {
    std::vector<std::pair<int, int>> ranks;
    int newRank, result;
    float want;
  } cases[] = {
      {{{100, 0}, {100, 0}, {300, 0}}, 1, 100, 2 / 3.0f},  // no way between them: full segment
      {{{100, 0}, {200, 0}, {200, 0}}, 2, 200, 1.0f},
      {{{100, 0}, {200, 0}, {300, 0}}, 2, 900, 1.0f},  // a result past the next rank stays in the bar
      {{{100, 0}, {200, 0}, {300, 0}}, 1, -500, 0.0f},
  };
  for (const auto& c : cases) {
    Ranks(c.ranks);
    bar->Setup(&level, GameType::DailyChallenge, 0, c.newRank, c.result, false);
    EXPECT_NEAR(bar->NewValue(), c.want, 1e-6f) << c.result;
    EXPECT_TRUE(std::isfinite(bar->LerpSpeed()));
  }
}

TEST_F(RankBarTest, CupMarkersShowStarsAndANewRankPopsUp) {
  Ranks({{100, 0}, {200, 0}, {300, 0}});
  bar->Setup(&level, GameType::Zeri, 1, 3, 320, false);
  EXPECT_FALSE(bar->ranks[0]->gameObject()->activeSelf());
  EXPECT_EQ(Scores(), (std::vector<std::string>{"0", "1", "2", "3"}));
  EXPECT_EQ(bar->rankIcons[1]->sprite(), bar->icons[1]);
  EXPECT_EQ(bar->rankIcons[1]->transform().localScale().x, 1.5f);  // the rank held
  EXPECT_EQ(bar->rankIcons[2]->color().a, 0.4f);
  bar->StartLerp();
  // Passing 0.33 (the rank already held) changes nothing; passing 0.66 pops rank 2.
  bool popped2 = false;
  // Goes frame by frame because the pop is brief; the count of 120 only keeps a fill that never
  // ends from hanging the test.
  for (int f = 0; f < 120 && bar->Filling(); ++f) {
    te.Frames(1);
    if (bar->bar->value() > 0.34f && bar->bar->value() < 0.66f) {
      EXPECT_EQ(bar->rankIcons[1]->transform().localScale().x, 1.5f);
    }
    if (bar->Lit(2) && !bar->Lit(3) && bar->rankIcons[2]->transform().localScale().x > 1.0f) popped2 = true;
  }
  EXPECT_TRUE(popped2);
  te.Frames(30);
  // Rank 3 reached last: its marker ends at 1.5, the one before shrinks back and dims.
  EXPECT_NEAR(bar->rankIcons[3]->transform().localScale().x, 1.5f, 1e-4f);
  EXPECT_NEAR(bar->rankIcons[3]->color().a, 1.0f, 1e-4f);
  EXPECT_NEAR(bar->rankIcons[2]->transform().localScale().x, 1.0f, 1e-4f);
  EXPECT_NEAR(bar->rankIcons[2]->color().a, 0.4f, 1e-4f);
  EXPECT_TRUE(bar->psExplosions[3]->isAlive());
  // The markers spread along the bar.
  const float W = 600;
  // The outer markers sit 10 inside each end: 580 / 3 is a step of 193.33, which gives -290,
  // -96.67, 96.67 and 290.
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(bar->ranks[i]->transform().localPosition().x, (W - 20) / 3 * i - (W - 20) / 2, 1e-3f);
}

}  // namespace
