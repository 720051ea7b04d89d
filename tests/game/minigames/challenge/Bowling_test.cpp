#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/match/Ball.h"
#include "game/minigames/challenge/BowlingCareer.h"
#include "game/practice/PratciseGame.h"
#include "game/practice/Target.h"
#include "support/MiniGameRig.h"

using pwtest::MiniGameRig;
using pwtest::RigLevel;

namespace {
struct BowlingLevel {
  BowlingLevel(LevelChallengeType type, LevelChallengeTypeFlag flags, int shots, std::vector<int> ranks)
      : rig(MiniGameRig::Options{5, {}, {}, false}) {
    RigLevel l;
    l.challenge = type;
    l.flags = flags;
    l.attempts = shots;
    l.ranks = std::move(ranks);
    l.data = BowlingCareer::Name;
    rig.Start(l);
    rig.RunUntil([this] { return rig.MiniGame() != nullptr; }, 300);
    g = rig.As<BowlingCareer>();
  }
  // The kick, rolled wide of the rack so it knocks nothing by itself; `down` pins knocked.
  void Shot(int down) {
    g->Next();
    MiniGameRig::RollBallOff({-10.0f, 0.0f, 25.0f});
    for (const auto& t : g->Targets())
      if (down > 0 && t && !t->IsMarked() && t->gameObject()->activeInHierarchy()) {
        t->ForceUpdateCounter();
        --down;
      }
  }
  // Frames until a new report (or the level's own next shot) after a shot; the frames it took.
  int Settle(size_t reportsBefore, int shotBefore) {
    int frames = 0;
    while (frames < 600 && rig.Reports().size() == reportsBefore && g->NumberOfResets() == shotBefore) {
      rig.Frame();
      ++frames;
    }
    return frames;
  }
  void Tap() {
    rig.Tap();
    rig.Frames(2);
  }
  MiniGameRig rig;
  BowlingCareer* g = nullptr;
};
}  // namespace

TEST(BowlingCareer, AScoreSeriesCountsFourShotsThenEndsOnTheFifthEachAtAFreshRackInItsBand) {
  BowlingLevel level(LevelChallengeType::Score, LevelChallengeTypeFlag::Score, 5, {200, 350, 450});
  ASSERT_NE(level.g, nullptr);
  ASSERT_EQ(level.g->Targets().size(), 10u);
  EXPECT_EQ(level.g->MaxNumberOfResets(), 5);
  level.Tap();
  for (int shot = 1; shot <= 5; ++shot) {
    SCOPED_TRACE(shot);
    const size_t before = level.rig.Reports().size();
    level.Shot(8);
    const int frames = level.Settle(before, shot);
    // Nothing moves after the knocked pins are counted: the shot settles just past 1.5 s.
    EXPECT_NEAR(frames, 91, 2);
    ASSERT_EQ(level.rig.Reports().size(), before + 1);
    EXPECT_EQ(level.rig.Reports().back().checkpoint, shot < 5);
    EXPECT_FLOAT_EQ(level.rig.Reports().back().value, 80.0f * shot);
  }
  for (const auto& rack : level.rig.TraceOf("minigame_layout")) {
    if (rack.value("what", "") != "rack") continue;
    EXPECT_GE(rack["x"].get<float>(), 25.0f);
    EXPECT_LE(rack["x"].get<float>(), 30.0f);
    EXPECT_LE(std::abs(rack["z"].get<float>()), 3.0f);
  }
  ASSERT_TRUE(level.rig.End().has_value());
  EXPECT_EQ(level.rig.End()->rank, 2);  // 400 points over 200 and 350, short of 450
}

TEST(BowlingCareer, AttemptsCountTheShotsToClearOneRackAndFailWithPinsLeftAfterTheLast) {
  struct Case {
    std::vector<int> downPerShot;
    bool success;
    float value;
  } cases[] = {{{4, 3, 3}, true, 3.0f}, {{1, 1, 1, 1, 1}, false, 5.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    BowlingLevel level(LevelChallengeType::Attempts, LevelChallengeTypeFlag::Attempts, 5, {5, 4, 3});
    ASSERT_NE(level.g, nullptr);
    level.Tap();
    int shot = 1;
    for (int down : c.downPerShot) {
      const size_t before = level.rig.Reports().size();
      level.Shot(down);
      level.Settle(before, shot++);
      // Knocked pins are gone from the next shot; the standing ones stay where they were.
      if (!level.g->Blocked())
        for (const auto& t : level.g->Targets()) EXPECT_EQ(t->gameObject()->activeSelf(), !t->IsMarked());
    }
    ASSERT_FALSE(level.rig.Reports().empty());
    const auto& last = level.rig.Reports().back();
    EXPECT_FALSE(last.checkpoint);
    EXPECT_EQ(last.success, c.success);
    EXPECT_FLOAT_EQ(last.value, c.value);
    EXPECT_EQ(level.rig.Reports().size(), c.downPerShot.size());  // counted steps before the last
  }
}

TEST(BowlingCareer, TimeRunsUnreportedUntilEveryPinIsDownAndATimeOutReportsOnce) {
  {
    BowlingLevel level(LevelChallengeType::Time, LevelChallengeTypeFlag::Time, 0, {60, 40, 20});
    ASSERT_NE(level.g, nullptr);
    level.Tap();
    level.Shot(6);
    level.Settle(0, 1);
    EXPECT_TRUE(level.rig.Reports().empty());  // the next shot at once, unreported
    EXPECT_EQ(level.g->NumberOfResets(), 2);
    level.Shot(4);
    level.Settle(0, 2);
    ASSERT_EQ(level.rig.Reports().size(), 1u);
    EXPECT_TRUE(level.rig.Reports()[0].success);
    EXPECT_GT(level.rig.Reports()[0].value, 3.0f);  // the time used
  }
  {
    BowlingLevel level(LevelChallengeType::Time, LevelChallengeTypeFlag::Time, 0, {2, 1, 1});
    ASSERT_NE(level.g, nullptr);
    level.Tap();
    level.Shot(2);  // under way at the limit: 2 s of grace, then one failure
    level.rig.Frames(400);
    ASSERT_EQ(level.rig.Reports().size(), 1u);
    EXPECT_FALSE(level.rig.Reports()[0].success);
  }
}
