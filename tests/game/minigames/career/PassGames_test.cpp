#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match/Ball.h"
#include "game/minigames/career/PassCareer1.h"
#include "game/minigames/career/PassCareer2.h"
#include "game/minigames/career/PassPratcise.h"
#include "game/players/AbstractController.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "support/PassRig.h"
#include "support/MiniGameRig.h"

using pwtest::MiniGameRig;
using pwtest::RigLevel;

namespace {
// The ball kicked and rested well clear of the pitch's zones and lines.
template <class T>
struct Drill : PassRig<T> {
  using PassRig<T>::PassRig;
  void Kick() { this->PassRig<T>::Kick({-30.0f, 0.0f, 20.0f}, {-30.0f, 0.0f, 30.0f}); }
  void Rest(SoccerPlayer* with) { this->PassRig<T>::Rest({-30.0f, 0.0f, 20.0f}, with); }
  // Successful attempts up to `n` objectives, each followed by the tap that restarts.
  void Reach(int n, SoccerPlayer* (*receiver)(T*)) {
    for (int i = 0; i < n; ++i) {
      Kick();
      Rest(receiver(this->game()));
      this->rig.Tap();
      this->rig.Frames(2);
    }
  }
};

bool IsRed(PratciseCheckpoint* z) { return z->Fill()->color.r == PratciseCheckpoint::Red.r && z->Fill()->color.g == PratciseCheckpoint::Red.g; }
bool IsGreen(PratciseCheckpoint* z) { return z->Fill()->color.g == PratciseCheckpoint::Green.g && z->Fill()->color.r == PratciseCheckpoint::Green.r; }

enum class Step { Kick, RestPasser, RestMate, RestFree, HoldMate };
enum class Outcome { None, Success, Fail };

Outcome Last(const MiniGameRig& rig) {
  if (rig.Reports().empty()) return Outcome::None;
  return rig.Reports().back().success ? Outcome::Success : Outcome::Fail;
}
}  // namespace

// The pass judge of both drills that follow the ball: a pass is under way once the ball rolls
// free; at rest it is a success at a team-mate, a failure with nobody or back at the passer.
TEST(PassJudge, APassCountsOnlyAtRestWithATeamMate) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    Outcome want;
  };
  const Case cases[] = {
      {"held by a mate before it ever rolled", {Step::HoldMate}, Outcome::None},
      {"rolled, then at rest with a mate", {Step::Kick, Step::RestMate}, Outcome::Success},
      {"rolled, then back at the passer", {Step::Kick, Step::RestPasser}, Outcome::Fail},
      {"rolled, then at rest with nobody", {Step::Kick, Step::RestFree}, Outcome::Fail},
  };
  for (const char* game : {PassPratcise::Name, PassCareer1::Name}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(game) + ": " + c.name);
      auto run = [&](auto& d) {
        d.Play();
        SoccerPlayer* passer = d.game()->Footballer(0);
        SoccerPlayer* mate = d.game()->Footballer(1);
        for (Step s : c.steps) {
          if (s == Step::Kick) d.Kick();
          if (s == Step::RestPasser) d.Rest(passer);
          if (s == Step::RestMate || s == Step::HoldMate) d.Rest(mate);
          if (s == Step::RestFree) d.Rest(nullptr);
        }
        d.rig.Frames(5);
        EXPECT_EQ(Last(d.rig), c.want);
        EXPECT_LE(d.rig.Reports().size(), 1u);
      };
      if (std::string(game) == PassPratcise::Name) {
        Drill<PassPratcise> d;
        run(d);
      } else {
        Drill<PassCareer1> d;
        run(d);
      }
    }
  }
}

// A footballer stepping out of his own zone fails and paints it red; somebody else leaving it
// changes nothing, in both drills.
TEST(PassJudge, OnlyTheZonesOwnFootballerLeavingItFails) {
  {
    Drill<PassPratcise> d;
    d.Play();
    PratciseCheckpoint* zone1 = d.game()->playersPos[1].Get();
    MiniGameRig::Exit(zone1, d.game()->Footballer(0)->gameObject());
    d.rig.Frame();
    EXPECT_TRUE(d.rig.Reports().empty());
    MiniGameRig::Exit(zone1, d.game()->Footballer(1)->gameObject());
    d.rig.Frame();
    ASSERT_EQ(d.rig.Reports().size(), 1u);
    EXPECT_FALSE(d.rig.Reports()[0].success);
    EXPECT_TRUE(IsRed(zone1));
  }
  {
    Drill<PassCareer1> d;
    d.Play();
    PratciseCheckpoint* zone0 = d.game()->playersPos[0].Get();
    MiniGameRig::Exit(zone0, d.game()->Footballer(1)->gameObject());
    d.rig.Frame();
    EXPECT_TRUE(d.rig.Reports().empty());
    MiniGameRig::Exit(zone0, d.game()->Footballer(0)->gameObject());
    d.rig.Frame();
    ASSERT_EQ(d.rig.Reports().size(), 1u);
    EXPECT_TRUE(IsRed(zone0));
  }
}

// After a success the receiver keeps the ball and control and is the next passer; his
// team-mates walk back to their anchors and face their yaw once they stop.
TEST(PassPratcise, AfterASuccessTheReceiverPassesNextAndTheOthersWalkHome) {
  Drill<PassPratcise> d;
  d.Play();
  SoccerPlayer* receiver = d.game()->Footballer(2);
  d.Kick();
  d.Rest(receiver);
  ASSERT_EQ(d.rig.Successes(), 1);
  SoccerPlayer* passer = d.game()->Footballer(0);
  passer->SetPosition({-2.0f, 0.0f, -2.0f}, true);  // wandered during the pass
  d.rig.Tap();
  d.rig.Frames(2);
  EXPECT_TRUE(receiver->HasBall());
  EXPECT_EQ(d.rig.Player(), receiver);
  ASSERT_TRUE(d.rig.RunUntil(
      [&] {
        pw::Vector3 a = d.game()->playersPos[0]->transform().position(), p = passer->transform().position();
        return std::hypot(a.x - p.x, a.z - p.z) < 0.5f && !passer->Controller()->IsMoving();
      },
      600));
  d.rig.Frames(2);
  EXPECT_NEAR(pw::Mathf::DeltaAngle(passer->transform().eulerAngles().y,
                                    d.game()->playersPos[0]->transform().eulerAngles().y),
              0.0f, 1.0f);
  EXPECT_EQ(d.rig.Reports().size(), 1u);
}

TEST(PassCareer1, TheGateStandsThenSlidesAtFiveThenTen) {
  Drill<PassCareer1> d(4);
  d.Play();
  struct Case {
    int objectives;
    float speed;
    bool moving;
  };
  auto receiver = [](PassCareer1* g) { return g->Footballer(g->FirstPlayerBall() ? 1 : 0); };
  for (Case c : {Case{0, 0.0f, false}, Case{1, 5.0f, true}, Case{2, 10.0f, true}, Case{3, 10.0f, true}}) {
    SCOPED_TRACE(c.objectives);
    if (c.objectives > 0) d.Reach(1, receiver);
    ASSERT_EQ(d.rig.Game()->ActualObjectives(), c.objectives);
    EXPECT_FLOAT_EQ(d.game()->GateSpeed(), c.speed);
    EXPECT_EQ(d.game()->GateMoving(), c.moving);
    if (c.objectives == 0) EXPECT_EQ(d.game()->gateCp->transform().position(), pw::Vector3(0.0f));
  }
  const auto layouts = d.rig.TraceOf("minigame_layout");
  std::vector<float> speeds;
  for (const auto& j : layouts)
    if (j.value("game", "") == PassCareer1::Name) speeds.push_back(j.value("speed", -1.0f));
  EXPECT_EQ(speeds, (std::vector<float>{0.0f, 5.0f, 10.0f, 10.0f}));
}

// At 10/s the gate turns once its local z passes 7.5 either way, so it overshoots by at most
// one frame's travel; the red lines follow, closing the line from its edges to z = +/-40.
TEST(PassCareer1, TheGateBouncesPastSevenAndAHalfAndTheLinesFollow) {
  Drill<PassCareer1> d(4);
  d.Play();
  auto receiver = [](PassCareer1* g) { return g->Footballer(g->FirstPlayerBall() ? 1 : 0); };
  d.Reach(2, receiver);
  ASSERT_FLOAT_EQ(d.game()->GateSpeed(), 10.0f);
  float lo = 0.0f, hi = 0.0f;
  int turns = 0;
  bool up = d.game()->GateDirUp();
  for (int f = 0; f < 300; ++f) {
    d.rig.Frame();
    const float z = d.game()->gateCp->transform().localPosition().z;
    lo = std::min(lo, z);
    hi = std::max(hi, z);
    if (d.game()->GateDirUp() != up) ++turns, up = d.game()->GateDirUp();
    const float g = d.game()->gateCp->transform().position().z;
    ASSERT_NEAR(d.game()->middleLineTop->transform().position().z, (g + 6.0f + 40.0f) * 0.5f, 1e-3f);
    ASSERT_NEAR(d.game()->middleLineBottom->Trigger()->size().x, std::fabs(-40.0f - (g - 6.0f)), 1e-3f);
  }
  const float step = 10.0f / 60.0f + 1e-3f;
  EXPECT_GT(hi, 7.5f);
  EXPECT_LE(hi, 7.5f + step);
  EXPECT_LT(lo, -7.5f);
  EXPECT_GE(lo, -7.5f - step);
  EXPECT_GE(turns, 2);
}

TEST(PassCareer1, TheLinesCloseTheHalfwayLineAroundAStandingGate) {
  Drill<PassCareer1> d;
  // Gate at 0: each line 34 long, centred at z = +/-23.
  EXPECT_NEAR(d.game()->middleLineTop->transform().position().z, 23.0f, 1e-4f);
  EXPECT_NEAR(d.game()->middleLineBottom->transform().position().z, -23.0f, 1e-4f);
  EXPECT_NEAR(d.game()->middleLineTop->Trigger()->size().x, 34.0f, 1e-4f);
  EXPECT_NEAR(d.game()->middleLineBottom->Trigger()->size().x, 34.0f, 1e-4f);
}

// A footballer (not only the ball) touching a red line fails and stops the gate; the gate
// itself only stops; a free ball resting in a footballer's zone is left undecided.
TEST(PassCareer1, LinesFailGateStopsAndAFreeBallInAZoneWaits) {
  {
    Drill<PassCareer1> d;
    d.Play();
    MiniGameRig::Enter(d.game()->middleLineTop.Get(), d.game()->Footballer(1)->gameObject());
    d.rig.Frame();
    ASSERT_EQ(d.rig.Reports().size(), 1u);
    EXPECT_FALSE(d.rig.Reports()[0].success);
    EXPECT_TRUE(IsRed(d.game()->gateCp.Get()));
    EXPECT_FALSE(d.game()->GateMoving());
  }
  {
    Drill<PassCareer1> d;
    d.Play();
    d.Kick();
    MiniGameRig::Enter(d.game()->gateCp.Get(), d.ball()->gameObject());
    d.rig.Frame();
    EXPECT_TRUE(IsGreen(d.game()->gateCp.Get()));
    MiniGameRig::Exit(d.game()->playersPos[0].Get(), d.ball()->gameObject());
    d.rig.Frame();
    MiniGameRig::Enter(d.game()->playersPos[1].Get(), d.ball()->gameObject());
    d.rig.Frame();
    d.Rest(nullptr);
    d.rig.Frames(30);
    EXPECT_TRUE(d.rig.Reports().empty());
    MiniGameRig::Exit(d.game()->playersPos[1].Get(), d.ball()->gameObject());
    d.rig.Frames(2);
    ASSERT_EQ(d.rig.Reports().size(), 1u);
    EXPECT_FALSE(d.rig.Reports()[0].success);
  }
}

// Target k serves objective k + 1 and is the only live one; a ball rolling out of it fails at
// once; beyond the last target none is live, so every pass fails.
TEST(PassCareer2, OneLiveTargetPerObjectiveAndLeavingItFails) {
  Drill<PassCareer2> d(6);
  d.Play();
  auto live = [&] {
    int k = -1, n = 0;
    for (size_t i = 0; i < d.game()->checkpoints.size(); ++i)
      if (d.game()->checkpoints[i]->gameObject()->activeSelf()) k = static_cast<int>(i), ++n;
    return n == 1 ? k : n == 0 ? -1 : -2;
  };
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    ASSERT_EQ(live(), k);
    PratciseCheckpoint* target = d.game()->checkpoints[k].Get();
    EXPECT_EQ(d.game()->sparksParent->transform().position(), target->transform().position());
    d.Kick();
    MiniGameRig::Enter(target, d.ball()->gameObject());
    d.rig.Frame();
    EXPECT_EQ(d.game()->CheckpointInt(), k + 1);
    d.Rest(nullptr);
    ASSERT_EQ(d.rig.Successes(), k + 1);
    d.rig.Tap();
    d.rig.Frames(2);
  }
  EXPECT_EQ(live(), -1);
  d.Kick();
  d.Rest(nullptr);
  EXPECT_EQ(d.rig.Failures(), 1);
}

// A ball rolling through the target and out fails at once, still rolling.
TEST(PassCareer2, RollingOutOfTheTargetFailsAtOnce) {
  Drill<PassCareer2> e;
  e.Play();
  e.Kick();
  MiniGameRig::Enter(e.game()->checkpoints[0].Get(), e.ball()->gameObject());
  e.rig.Frame();
  MiniGameRig::Exit(e.game()->checkpoints[0].Get(), e.ball()->gameObject());
  e.rig.Frame();
  EXPECT_TRUE(e.ball()->IsMoving());
  ASSERT_EQ(e.rig.Reports().size(), 1u);
  EXPECT_FALSE(e.rig.Reports()[0].success);
}
