// The cones run on the real practice scene: its reports per level type, the gate's shrinking and
// points, the ghost and the traps of the clock, hazards and the play area.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match/Ball.h"
#include "game/minigames/challenge/ConesRunCareer.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "support/MiniGameRig.h"

using LT = LevelChallengeType;
using pw::Vector3;
using pwtest::MiniGameRig;
using pwtest::RigLevel;

namespace {
// In Time the first rank is the limit for the clock, so an empty list makes that limit 0. Attempts
// are passed only for the Attempts type.
RigLevel Level(LT type, int objectives = 0, std::vector<int> ranks = {60, 45, 30}, int attempts = 0) {
  return pwtest::ChallengeLevel(ConesRunCareer::Name, type, objectives, std::move(ranks), attempts);
}

// Holds one running game and triggers its events by hand. Passes, hazards and exits call the
// trigger handlers directly, so several gates can be passed without a frame, and with it any
// shrinking, in between.
struct Course {
  explicit Course(RigLevel level, uint64_t seed = 5) : rig(MiniGameRig::Options{seed, {}, "", false}) {
    rig.Start(level);
    rig.RunUntil([this] { return game() != nullptr; }, 300);
  }
  ConesRunCareer* game() const { return rig.As<ConesRunCareer>(); }
  void Play() {
    rig.Tap();
    rig.RunUntil([this] { return !game()->Blocked(); }, 10);
  }
  pw::GameObject* ball() const { return rig.Game()->ball->gameObject(); }
  pw::GameObject* body() const { return game()->Player()->gameObject(); }
  // The ball through the gate, as its trigger reports it.
  void Pass() { MiniGameRig::Enter(game()->GateCheckpoint(), ball()); }
  // Finds a trigger by the tag it carries: -1 is a hazard, -2 the play area. The gate's own
  // trigger is left out whatever its tag. Returns the first match, or null if there is none.
  PratciseCheckpoint* Zone(int tag) const {
    std::vector<PratciseCheckpoint*> zones;
    game()->gameObject()->GetComponentsInChildren<PratciseCheckpoint>(zones, true);
    for (PratciseCheckpoint* z : zones)
      if (z->IntData() == tag && z != game()->GateCheckpoint()) return z;
    return nullptr;
  }
  const pwtest::RigReport& Last() const { return rig.Reports().back(); }
  MiniGameRig rig;
};
}  // namespace

TEST(ConesRun, GatePointsRoundHalvesToTheEvenNeighbour) {
  struct Case {
    float scale;
    int points;
  };
  // These eighths are exact in binary, so times 100 they give true halves: 12.5 goes down to 12,
  // 37.5 up to 38, 62.5 down to 62 and 87.5 up to 88. Above full size the points stop at 100, and
  // below zero they stop at 0.
  for (Case c : {Case{1.25f, 100}, {1.0f, 100}, {0.5f, 50}, {0.125f, 12}, {0.375f, 38}, {0.625f, 62}, {0.875f, 88},
                 {0.0f, 0}, {-0.2f, 0}}) {
    SCOPED_TRACE(c.scale);
    EXPECT_EQ(ConesRunCareer::GatePoints(c.scale), c.points);
  }
}

// Placed, passed 2.5 s later: full points; the next 7.5 s later: half; the one after never
// passed expires 12.5 s after its placement. The first gate of the attempt never shrinks.
TEST(ConesRun, TheGateKeepsFullSizeForTwoAndAHalfSecondsThenShrinksToNothingInTen) {
  Course run(Level(LT::Score));
  ConesRunCareer* g = run.game();
  run.Play();
  run.rig.Frames(900);  // 15 s in front of the first gate
  EXPECT_FLOAT_EQ(g->gateScale, ConesRunCareer::StartScale);
  EXPECT_TRUE(run.rig.Reports().empty());
  run.Pass();
  EXPECT_EQ(g->_score, 100);
  // 150 frames are 2.5 s, the last moment at which a gate is still worth full points.
  run.rig.Frames(150);
  run.Pass();
  EXPECT_EQ(g->_score, 200);
  run.rig.Frames(450);
  // 450 frames are 7.5 s, five of them past the full-points time. At a tenth per second that
  // leaves 0.5, hence 50 points.
  EXPECT_NEAR(g->gateScale, 0.5f, 1e-3f);
  EXPECT_NEAR(g->kuzelRight->transform().localPosition().x, 3.5f, 1e-2f);
  run.Pass();
  EXPECT_EQ(g->_score, 250);
  run.rig.Frame();
  ASSERT_EQ(run.rig.Reports().size(), 3u);
  int expiredAt = -1;
  // Three passes have made three gates, so a fourth can only come from the expiry. If it never
  // comes, expiredAt stays -1 and the check below fails.
  for (int f = 1; f <= 760 && expiredAt < 0; ++f) {
    run.rig.Frame();
    if (g->SpawnedGates() == 4) expiredAt = f;
  }
  // 12.5 s times 60 frames. The tolerance covers the frame already run above to collect the
  // reports.
  EXPECT_NEAR(expiredAt, 750, 2);
  EXPECT_EQ(g->_score, 250);  // an expired gate scores nothing
  // In Score the expired gate still makes a counted, successful report, though it adds no points
  // and does not appear among the passed gates in the trace.
  ASSERT_EQ(run.rig.Reports().size(), 4u);
  EXPECT_TRUE(run.Last().success && run.Last().checkpoint);
  std::vector<int> points;
  for (const auto& e : run.rig.TraceOf("minigame_event"))
    if (e.value("what", "") == "gate_passed") points.push_back(e.value("points", -1));
  EXPECT_EQ(points, (std::vector<int>{100, 100, 50}));
}

// Each type's reports: value, counted flag, forced flag and whether play goes on.
TEST(ConesRun, WhatEachTypeReports) {
  struct Case {
    const char* what;
    LT type;
    int objectives;
    std::function<void(Course&)> act;
    size_t reports;  // reports made by the act
    bool success, checkpoint, force, blocked;
    float value;
  };
  const auto pass = [](Course& r) { r.Pass(); };
  const auto passTwo = [](Course& r) {
    r.Pass();
    r.Pass();
  };
  const auto hazard = [](Course& r) { MiniGameRig::Enter(r.Zone(-1), r.ball()); };
  const auto leave = [](Course& r) { MiniGameRig::Exit(r.Zone(-2), r.body()); };
  // Takes the ball from the footballer and leaves it lying. The few frames are needed because this
  // is noticed while the game runs, not by a trigger.
  const auto looseBall = [](Course& r) {
    r.rig.GiveBall(nullptr);
    r.rig.Frames(3);
  };
  // The pass comes first because the opening gate never shrinks. 760 frames then outlast the 750
  // that the second gate lives.
  const auto expire = [](Course& r) {
    r.Pass();
    r.rig.Frames(760);
  };
  // In the expiry cases the pass has an effect of its own. In Time the single report is that of
  // the pass, as the expiry makes none. In Attempts the pass is silent and the expiry makes the
  // report, whose value 1 is the one gate passed.
  const Case cases[] = {
      {"Time: a passed gate is a counted step", LT::Time, 5, pass, 1, true, true, false, false, 0.0f},
      {"Time: a hazard only moves the gate", LT::Time, 5, hazard, 0, false, false, false, false, 0.0f},
      {"Time: an expired gate only moves it", LT::Time, 5, expire, 1, true, true, false, false, 0.0f},
      {"Time: leaving the area fails", LT::Time, 5, leave, 1, false, false, true, true, 0.0f},
      {"Time: a still free ball fails", LT::Time, 5, looseBall, 1, false, false, true, true, 0.0f},
      {"Score: a gate but the last is counted", LT::Score, 2, pass, 1, true, true, false, false, 100.0f},
      {"Score: the last gate closes the run", LT::Score, 2, passTwo, 2, true, false, false, true, 200.0f},
      {"Score: a hazard costs the gate, counted", LT::Score, 3, hazard, 1, true, true, false, false, 0.0f},
      {"Score: leaving the area fails", LT::Score, 2, leave, 1, false, false, true, true, 0.0f},
      {"Attempts: a pass is no report", LT::Attempts, 3, pass, 0, false, false, false, false, 0.0f},
      {"Attempts: a hazard fails", LT::Attempts, 3, hazard, 1, false, false, true, true, 0.0f},
      {"Attempts: an expired gate fails counted", LT::Attempts, 3, expire, 1, false, true, true, true, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Course run(Level(c.type, c.objectives, {60, 45, 30}, c.type == LT::Attempts ? 5 : 0));
    run.Play();
    c.act(run);
    run.rig.Frame();  // reports are collected after a frame
    ASSERT_EQ(run.rig.Reports().size(), c.reports);
    // Checked before the skip, so the cases without a report still prove that play goes on.
    EXPECT_EQ(run.game()->Blocked(), c.blocked);
    if (!c.reports) continue;
    const auto& r = run.Last();
    EXPECT_EQ(r.success, c.success);
    EXPECT_EQ(r.checkpoint, c.checkpoint);
    EXPECT_EQ(r.force, c.force);
    if (c.type != LT::Time) EXPECT_FLOAT_EQ(r.value, c.value);
  }
}

TEST(ConesRun, TheSeventhGateWinsAnAttemptsAttemptWhateverTheObjectives) {
  // One goal below seven and one above it, to show that neither moves the winning gate.
  for (int objectives : {3, 10}) {
    SCOPED_TRACE(objectives);
    Course run(Level(LT::Attempts, objectives, {1, 2, 3}, 10));
    run.Play();
    for (int i = 0; i < 6; ++i) run.Pass();
    run.rig.Frame();
    // Six passes must stay silent, since in Attempts only the end of the run is reported.
    EXPECT_TRUE(run.rig.Reports().empty());
    run.Pass();
    run.rig.Frame();
    ASSERT_EQ(run.rig.Reports().size(), 1u);
    EXPECT_TRUE(run.Last().success);
    EXPECT_FALSE(run.Last().checkpoint);
    EXPECT_FLOAT_EQ(run.Last().value, 7.0f);
    EXPECT_TRUE(run.game()->Blocked());
  }
}

TEST(ConesRun, ScoreWithoutObjectivesKeepsTenGatesAndAHazardCostsOnce) {
  Course run(Level(LT::Score, 0));
  ConesRunCareer* g = run.game();
  EXPECT_EQ(g->MaxNumSpawns, 10);
  run.Play();
  MiniGameRig::Enter(run.Zone(-1), run.body());  // the footballer in a hazard: nothing
  // The count is still zero, so the footballer's touch cost no gate. Only the ball sets off a
  // hazard.
  EXPECT_EQ(g->SpawnedGates(), 0);
  for (int i = 0; i < 9; ++i) run.Pass();
  EXPECT_FALSE(g->Blocked());
  EXPECT_TRUE(g->gateTr->activeSelf());
  // The tenth pass closes the run, and the gate is hidden with it.
  run.Pass();
  EXPECT_TRUE(g->Blocked());
  EXPECT_FALSE(g->gateTr->activeSelf());
  run.rig.Frame();
  EXPECT_EQ(run.rig.Reports().size(), 10u);
  EXPECT_FALSE(run.Last().checkpoint);
  // No frame runs between the passes, so each gate is at full size and ten of them give 1000.
  EXPECT_FLOAT_EQ(run.Last().value, 1000.0f);
}

// In Time the clock waits for the first gate but the limit is tested from the first frame.
TEST(ConesRun, TheClockStartsAtTheFirstGateWhileTheLimitIsTestedEveryFrame) {
  {
    Course run(Level(LT::Time, 5));
    run.Play();
    run.rig.Frames(300);
    // Five seconds of play before any gate has been passed.
    EXPECT_FLOAT_EQ(run.game()->_timer, 0.0f);
    run.Pass();
    run.rig.Frames(60);
    // 60 frames after the pass, so only the time since the first gate is on the clock.
    EXPECT_NEAR(run.game()->_timer, 1.0f, 0.05f);
  }
  {
    SCOPED_TRACE("no rank 0: the limit is 0");
    Course run(Level(LT::Time, 5, {}));
    run.Play();
    // The clock still stands at 0, which already reaches a limit of 0, so the very first frame
    // ends the run.
    run.rig.Frame();
    ASSERT_EQ(run.rig.Reports().size(), 1u);
    EXPECT_FALSE(run.Last().success);
    EXPECT_TRUE(run.Last().force);
  }
  {
    SCOPED_TRACE("the ball leaving the area is no failure");
    Course run(Level(LT::Time, 5));
    run.Play();
    // The same exit made by the footballer would fail the attempt.
    MiniGameRig::Exit(run.Zone(-2), run.ball());
    run.rig.Frame();
    EXPECT_TRUE(run.rig.Reports().empty());
  }
}

TEST(ConesRun, TheGhostFadesInAsTheFootballerNearsTheGateAndStaysClearOnALastGate) {
  {
    Course run(Level(LT::Score, 3));
    ConesRunCareer* g = run.game();
    run.Play();
    SoccerPlayer* p = g->Player();
    const Vector3 gate = g->gateTr->transform().position();
    p->SetPosition(gate + Vector3(5.0f, 0.0f, 0.0f), true);
    run.rig.Frame();
    EXPECT_TRUE(g->GhostShown());
    EXPECT_NEAR(g->GhostAlpha(), 0.75f, 0.05f);
    // The alpha must reach the material that is drawn, not just the game's own number.
    EXPECT_FLOAT_EQ(g->gateGhostMat->color().a, g->GhostAlpha());
    // Far from the gate but still inside the play area.
    Vector3 far(0.0f);
    // The gate's place is drawn, so no fixed spot is sure to be far from it. The farthest of these
    // four is taken.
    for (Vector3 c : {Vector3(24, 0, 0), Vector3(-24, 0, 0), Vector3(0, 0, 24), Vector3(0, 0, -24)})
      if (pw::Vec3::Distance(c, gate) > pw::Vec3::Distance(far, gate)) far = c;
    p->SetPosition(far, true);
    run.rig.Frame();
    EXPECT_FALSE(g->GhostShown());
    // Had the far spot been outside the play area, the attempt would have ended here.
    EXPECT_FALSE(g->Blocked());
    run.Pass();
    run.Pass();  // the third and last gate: its ghost shows but stays clear
    const Vector3 last = g->gateTr->transform().position();
    p->SetPosition(last + g->gateTr->transform().forward() * 5.0f, true);  // the ball short of the line
    run.rig.Frame();
    EXPECT_TRUE(g->GhostShown());
    // The footballer is again 5 m from the gate, where the ghost of an earlier gate showed an
    // alpha of about 0.75.
    EXPECT_FLOAT_EQ(g->GhostAlpha(), 0.0f);
  }
  {
    SCOPED_TRACE("the shared ghost material is cleared when the game goes");
    Course run(Level(LT::Time, 5));
    // Taken before the game is destroyed, because the material is read once the game has gone.
    auto keep = run.game()->gateGhostMat;
    // Full white, so that the clearing can be seen even if the ghost was already transparent.
    keep->SetColorValue(pw::Color(1, 1, 1, 1));
    pw::Destroy(run.game()->gameObject());
    run.rig.Frame();
    EXPECT_EQ(keep->color(), pw::Color(0, 0, 0, 0));
  }
}

// Each later gate stands where the ghost stood, facing as it faced; the first faces the
// footballer from at least 10 m and its ghost lies 15 m away.
TEST(ConesRun, GatesJumpToTheGhostAndKeepTheirDistances) {
  Course run(Level(LT::Time, 20), 11);
  ConesRunCareer* g = run.game();
  const Vector3 start = g->Player()->Position();
  // Measured before play begins, as the first gate and its ghost are already placed when the game
  // appears.
  EXPECT_GE(pw::Vec3::Distance(g->gateTr->transform().position(), start), ConesRunCareer::FirstGateClear);
  EXPECT_GE(pw::Vec3::Distance(g->gateGhostTr->transform().position(), g->gateTr->transform().position()),
            ConesRunCareer::FirstGhostClear);
  run.Play();
  for (int i = 0; i < 8; ++i) {
    // Must be read before Pass, which moves the gate here and sends the ghost on to a new place.
    const Vector3 ghost = g->gateGhostTr->transform().position();
    const float yaw = g->gateGhostTr->transform().eulerAngles().y;
    run.Pass();
    EXPECT_NEAR(pw::Vec3::Distance(g->gateTr->transform().position(), ghost), 0.0f, 1e-3f);
    // Comparing the cosine ignores whole turns: 0 and 360 degrees count as the same facing. The
    // tolerance lets through about 2.5 degrees.
    EXPECT_NEAR(std::cos((g->gateTr->transform().eulerAngles().y - yaw) * pw::Mathf::Deg2Rad), 1.0f, 1e-3f);
    const Vector3 next = g->gateGhostTr->transform().position();
    // The old ghost's place is where the gate now stands, so this is the distance between the new
    // gate and its new ghost.
    EXPECT_GE(pw::Vec3::Distance(next, ghost), ConesRunCareer::GhostClear);
    EXPECT_LE(std::fabs(next.x), ConesRunCareer::Area);
    EXPECT_LE(std::fabs(next.z), ConesRunCareer::Area);
  }
}
