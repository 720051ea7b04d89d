#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match/Ball.h"
#include "game/minigames/career/PassCareer3.h"
#include "game/minigames/career/PassDrill.h"
#include "game/minigames/challenge/SaveTheBall.h"
#include "engine/core/Engine.h"
#include "game/match/Effects.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "support/PassRig.h"
#include "support/MiniGameRig.h"

using pwtest::MiniGameRig;
using pwtest::RigLevel;

namespace {
template <class T>
struct Drill : PassRig<T> {
  explicit Drill(int objectives = 4) : PassRig<T>(objectives) {}
  void Kick() { this->PassRig<T>::Kick({-45.0f, 0.0f, 28.0f}, {-45.0f, 0.0f, 18.0f}); }
  void Rest(SoccerPlayer* with) { this->PassRig<T>::Rest({-45.0f, 0.0f, 28.0f}, with); }
  // The receiver gets the pass, then the tap restarts.
  void Succeed() {
    Kick();
    Rest(this->game()->Footballer(this->game()->FirstPlayerBall() ? 1 : 0));
    this->rig.Tap();
    this->rig.Frames(2);
  }
  std::vector<float> WallXs() const {
    std::vector<float> out;
    for (auto& w : this->game()->walls) out.push_back(w->transform().localPosition().x);
    return out;
  }
};

bool IsRed(PratciseCheckpoint* z) { return z->Fill()->color.r == PratciseCheckpoint::Red.r && z->Fill()->color.g == PratciseCheckpoint::Red.g; }
}  // namespace

// A sliding wall wraps only strictly past its limit (50 in the pass games, 40 in save the
// ball), coming back in at -x with a fresh row of 3 to 6 dummies.
TEST(DummyWalls, AWallWrapsStrictlyPastItsLimitWithANewRow) {
  Drill<PassCareer3> d;
  PratciseCheckpoint* wall = d.game()->walls[0].Get();
  struct Case {
    float from, dt, limit, want;
    bool wraps;
  };
  for (Case c : {Case{50.0f, 0.04f, 50.0f, -50.2f, true}, Case{49.8f, 0.04f, 50.0f, 50.0f, false},
                 Case{40.0f, 0.02f, 40.0f, -40.1f, true}, Case{39.8f, 0.04f, 40.0f, 40.0f, false}}) {
    SCOPED_TRACE(c.from);
    wall->SetPanaci(1, true);
    wall->transform().SetLocalPosition({c.from, 0.0f, -4.0f});
    EXPECT_EQ(PassDrill::SlideWall("test", wall, c.dt, c.limit, true), c.wraps);
    EXPECT_NEAR(wall->transform().localPosition().x, c.want, 1e-4f);
    EXPECT_EQ(wall->transform().localPosition().z, -4.0f);
    if (c.wraps) {
      EXPECT_GE(wall->PanaciActive(), 3);
      EXPECT_LE(wall->PanaciActive(), 6);
    } else {
      EXPECT_EQ(wall->PanaciActive(), 1);
    }
  }
  // Every row size of 3..6 is drawn, and nothing else.
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    PassDrill::NewRow(wall, true);
    seen.insert(wall->PanaciActive());
  }
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
  int shown = 0;
  for (auto& dummy : wall->Panaci()) shown += dummy && dummy->activeSelf();
  EXPECT_EQ(shown, wall->PanaciActive());
}

TEST(DummyWalls, ARowCoversTheMiddleStrictlyInsideItsWidthPlusOneDummy) {
  struct Case {
    float x;
    int shown;
    bool covers;
  };
  for (Case c : {Case{1.79f, 1, true}, Case{-1.79f, 1, true}, Case{1.8f, 1, false}, Case{-1.8f, 1, false},
                 Case{6.29f, 6, true}, Case{6.3f, 6, false}, Case{-6.3f, 6, false}, Case{0.0f, 3, true}}) {
    SCOPED_TRACE(std::to_string(c.x) + " x" + std::to_string(c.shown));
    EXPECT_EQ(PassDrill::CoversMiddle(c.x, c.shown), c.covers);
  }
}

// The spots spread with the objectives reached (0/0, -5/5, 10/-10, 15/-15), and the rows
// are turned round only after exactly one.
TEST(PassCareer3, SpotsSpreadAndRowsTurnOnlyAfterOneObjective) {
  Drill<PassCareer3> d(5);
  d.Play();
  struct Case {
    int n;
    float x0, x1;
    bool rotationDown;
  };
  for (Case c : {Case{0, 0, 0, true}, Case{1, -5, 5, false}, Case{2, 10, -10, true}, Case{3, 15, -15, true}}) {
    SCOPED_TRACE(c.n);
    if (c.n > 0) d.Succeed();
    ASSERT_EQ(d.rig.Game()->ActualObjectives(), c.n) << [&] {
      std::string out;
      for (const auto& j : d.rig.Trace())
        if (j.value("event", "").rfind("minigame", 0) == 0 || j.value("event", "") == "practice_report") out += j.dump() + "\n";
      return out;
    }();
    EXPECT_FLOAT_EQ(PassCareer3::MarkerX(c.n, 0), c.x0);
    EXPECT_FLOAT_EQ(d.game()->playersPos[0]->transform().position().x, c.x0);
    EXPECT_FLOAT_EQ(d.game()->playersPos[1]->transform().position().x, c.x1);
    EXPECT_EQ(d.game()->RotationDown(), c.rotationDown);
    const auto layout = d.rig.TraceOf("minigame_layout").back();
    EXPECT_EQ(layout.value("rotationDown", !c.rotationDown), c.rotationDown);
    // The passer stands on his spot facing the receiver's.
    SoccerPlayer* p = d.game()->Footballer(d.game()->FirstPlayerBall() ? 0 : 1);
    EXPECT_NEAR(p->transform().position().x, d.game()->FirstPlayerBall() ? c.x0 : c.x1, 1e-3f);
    EXPECT_TRUE(p->HasBall());
  }
}

// A free ball has 3 s in all, rolling or not; it fails even while still moving.
TEST(PassCareer3, ThreeSecondsWithoutAnOwnerFailWhileRolling) {
  Drill<PassCareer3> d;
  d.Play();
  d.Kick();
  const int64_t start = d.rig.engine().time().frameCount;
  ASSERT_TRUE(d.rig.RunUntil(
      [&] {
        if (d.ball()->IsMoving()) return !d.rig.Reports().empty();
        d.Kick();  // keep it rolling
        return !d.rig.Reports().empty();
      },
      400));
  const float seconds = static_cast<float>(d.rig.Reports()[0].frame - start) / 60.0f;
  EXPECT_FALSE(d.rig.Reports()[0].success);
  EXPECT_NEAR(seconds, 3.0f, 0.1f);
  EXPECT_FALSE(d.rig.TraceOf("minigame_event").empty());
}

// A failure keeps the passer and paints both zones red; the walls stand before the first tap
// and between a report and the next tap.
TEST(PassCareer3, WallsStandWhileBlockedAndAFailureKeepsThePasser) {
  Drill<PassCareer3> d;
  const auto before = d.WallXs();
  d.rig.Frames(30);
  EXPECT_EQ(d.WallXs(), before);
  d.Play();
  d.rig.Frames(10);
  EXPECT_NE(d.WallXs(), before);
  MiniGameRig::Enter(d.game()->walls[0].Get(), d.ball()->gameObject());
  d.rig.Frame();
  ASSERT_EQ(d.rig.Failures(), 1);
  EXPECT_TRUE(IsRed(d.game()->playersPos[0].Get()));
  EXPECT_TRUE(IsRed(d.game()->playersPos[1].Get()));
  const auto after = d.WallXs();
  d.rig.Frames(30);
  EXPECT_EQ(d.WallXs(), after);
  EXPECT_TRUE(d.game()->FirstPlayerBall());
  // The ball back at the passer after a pass fails too.
  d.rig.Tap();
  d.rig.Frames(2);
  d.Kick();
  d.Rest(d.game()->Footballer(0));
  EXPECT_EQ(d.rig.Failures(), 2);
  EXPECT_TRUE(d.game()->FirstPlayerBall());
}

// The arrow lies a quarter of the way to the receiver at full brightness, dims while a wall
// covers the middle and fades out once the ball goes.
TEST(PassCareer3, TheArrowDimsBehindAWallAndGoesWithTheBall) {
  Drill<PassCareer3> d;
  d.Play();
  ASSERT_TRUE(d.game()->arrow);
  EXPECT_TRUE(d.game()->ArrowVisible());
  const pw::Vector3 a = d.game()->arrow->transform().parent()->position();
  const float z0 = d.game()->playersPos[0]->transform().position().z, z1 = d.game()->playersPos[1]->transform().position().z;
  EXPECT_NEAR(a.z, z0 + (z1 - z0) * 0.25f, 1e-3f);  // a quarter of the way to the receiver
  PratciseCheckpoint* w = d.game()->walls[0].Get();
  const float wz = w->transform().localPosition().z, w1z = d.game()->walls[1]->transform().localPosition().z;
  w->transform().SetLocalPosition({-0.5f, 0.0f, wz});
  d.rig.Frame();
  EXPECT_FALSE(d.game()->ArrowBrightNow());
  w->transform().SetLocalPosition({-30.0f, 0.0f, wz});
  d.game()->walls[1]->transform().SetLocalPosition({-40.0f, 0.0f, w1z});
  d.rig.Frame();
  EXPECT_TRUE(d.game()->ArrowBrightNow()) << [&] {
      std::string out;
      for (const auto& j : d.rig.Trace())
        if (j.value("event", "").rfind("minigame", 0) == 0 || j.value("event", "") == "practice_report") out += j.dump() + "\n";
      return out;
    }();
  d.Kick();
  EXPECT_FALSE(d.game()->ArrowVisible());
}

// PassCareer4: the posts turn about the passer at 40 degrees a second; his own zone is hidden;
// only a tag-0 zone left by a footballer fails, and a footballer entering a wall does not.
TEST(PassCareer4, PostsTurnAboutThePasserAndOnlyItsOwnRulesFail) {
  Drill<PassCareer4> d;
  PassCareer4* g = d.game();
  EXPECT_FALSE(g->playersPos[0]->gameObject()->activeSelf());
  EXPECT_TRUE(g->playersPos[1]->gameObject()->activeSelf());
  EXPECT_NEAR(g->rotatingColliders->transform().position().x, -8.0f, 1e-3f);
  d.Play();
  const float yaw0 = g->rotatingColliders->transform().eulerAngles().y;
  d.rig.Frames(60);
  EXPECT_NEAR(std::fabs(pw::Mathf::DeltaAngle(yaw0, g->rotatingColliders->transform().eulerAngles().y)), 40.0f, 3.0f);
  MiniGameRig::Enter(g->walls[0].Get(), g->Footballer(1)->gameObject());
  d.rig.Frame();
  EXPECT_TRUE(d.rig.Reports().empty());
  MiniGameRig::Enter(g->walls[0].Get(), d.ball()->gameObject());
  d.rig.Frame();
  ASSERT_EQ(d.rig.Failures(), 1);
}

// Save the ball: the last footballer holding the ball wins; the ball on a tag-1 zone fails
// even while rolling, a footballer there does not; the camera focus moves half way to the next
// footballer, onto the last one.
TEST(SaveTheBall, TheChainEndsAtTheLastFootballerAndTheFocusFollows) {
  Drill<SaveTheBall> d;
  SaveTheBall* g = d.game();
  ASSERT_EQ(g->positions.size(), 5u);
  auto mid = [&](size_t i) {
    return pw::Vec3::Lerp(g->Footballer(i)->transform().position(), g->Footballer(i + 1)->transform().position(), 0.5f);
  };
  EXPECT_NEAR(pw::Vec3::Distance(g->cameraFocus->transform().position(), mid(0)), 0.0f, 1e-3f);
  d.Play();
  MiniGameRig::Enter(g->train[0].Get(), g->Footballer(1)->gameObject());
  d.rig.Frame();
  EXPECT_TRUE(d.rig.Reports().empty());
  for (size_t i = 1; i < 4; ++i) {
    g->Footballer(i)->GiveBall(d.ball());
    d.rig.Frame();
    EXPECT_NEAR(pw::Vec3::Distance(g->cameraFocus->transform().position(), mid(i)), 0.0f, 1e-3f) << i;
  }
  EXPECT_TRUE(d.rig.Reports().empty());
  g->Footballer(4)->GiveBall(d.ball());
  d.rig.Frame();
  EXPECT_NEAR(pw::Vec3::Distance(g->cameraFocus->transform().position(), g->Footballer(4)->transform().position()), 0.0f,
              1e-3f);
  ASSERT_EQ(d.rig.Reports().size(), 1u);
  EXPECT_TRUE(d.rig.Reports()[0].success);
  // The restart puts the chain back, the ball with footballer 0 and the advancing wall at -290.
  d.rig.Tap();
  d.rig.Frames(1);
  EXPECT_TRUE(g->Footballer(0)->HasBall());
  EXPECT_NEAR(g->wall->transform().localPosition().x, SaveTheBall::WallStart + 5.0f / 60.0f, 0.2f);
  d.Kick();
  MiniGameRig::Enter(g->train[1].Get(), d.ball()->gameObject());
  d.rig.Frame();
  EXPECT_TRUE(d.ball()->IsMoving());
  ASSERT_EQ(d.rig.Reports().size(), 2u);
  EXPECT_FALSE(d.rig.Reports()[1].success);
}

TEST(SaveTheBall, RowsTurnOnlyAfterOneObjectiveAndWallsWrapAtForty) {
  Drill<SaveTheBall> d;
  SaveTheBall* g = d.game();
  d.Play();
  EXPECT_TRUE(g->RotationDown());
  PratciseCheckpoint* w = g->train[0].Get();
  w->transform().SetLocalPosition({39.99f, 0.0f, 0.0f});
  d.rig.Frame();
  EXPECT_LT(w->transform().localPosition().x, -40.0f);
  EXPECT_FALSE(d.rig.TraceOf("minigame_event").empty());
  g->Footballer(4)->GiveBall(d.ball());
  d.rig.Frame();
  d.rig.Tap();
  d.rig.Frames(2);
  EXPECT_EQ(d.rig.Game()->ActualObjectives(), 1);
  EXPECT_FALSE(g->RotationDown());
  for (auto& dummy : w->Panaci())
    if (dummy && dummy->activeSelf()) EXPECT_NEAR(std::fabs(dummy->transform().localEulerAngles().y), 180.0f, 1e-2f);
}

