// The cross race (the mini-goal course and the runner's course) and wreck the dummies through the
// real practice scene: zone entries injected through the rig, the real controller counting and
// ranking what the games report, the dummies thrown by the real physics.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/match/Ball.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/challenge/CrossRaceCareer.h"
#include "game/minigames/challenge/WreckfestCareer.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/Gate.h"
#include "game/practice/Obstacle.h"
#include "game/practice/ObstacleMinigoal.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "game/practice/Target.h"
#include "support/MiniGameRig.h"
#include "support/TestEngine.h"

using pw::Vector3;
using pwtest::MiniGameRig;
using pwtest::RigLevel;
using T = LevelChallengeType;

namespace {
// The flag follows the type in two ways: a Time level is ranked by time, while both Score and
// Attempts levels carry the Score flag. The ranks run from rank zero upwards, so a Time level
// lists falling limits ({75, 60, 50}) and a Score level rising ones ({100, 200, 300}).
RigLevel Challenge(const char* data, T type, std::vector<int> ranks, int attempts = 0, int objectives = 0) {
  RigLevel l;
  l.type = GameType::DailyChallenge;
  l.challenge = type;
  l.flags = type == T::Time ? LevelChallengeTypeFlag::Time : LevelChallengeTypeFlag::Score;
  l.attempts = attempts;
  l.objectives = objectives;
  l.ranks = std::move(ranks);
  l.data = data;
  return l;
}

// A level of one of the games, waiting for its first tap.
template <class G>
struct Level {
  // A custom layout has to be in place before Start, which loads the level that uses it. The game
  // appears some frames later, so the constructor runs the scene until game() stops being null,
  // for at most 300 frames.
  explicit Level(const RigLevel& l, MiniGameRegistry::Builder layout = {}) : rig(MiniGameRig::Options{7, {}, "", true}) {
    if (layout) rig.UseTemplate(std::move(layout));
    rig.Start(l);
    rig.RunUntil([this] { return game() != nullptr; }, 300);
  }
  // Asked of the rig on each call, because the result is null until the scene has built the game.
  // body() relies on it being there.
  G* game() const { return rig.As<G>(); }
  pw::GameObject* body() const { return game()->Player()->gameObject(); }
  // The tap starts play and two frames pass with it. Tests that compare times must count those two
  // frames.
  void Play() {
    rig.Tap();
    rig.Frames(2);
  }
  const pwtest::RigReport& Only() const {
    EXPECT_EQ(rig.Reports().size(), 1u);
    return rig.Reports().front();
  }
  MiniGameRig rig;
};

using Race = Level<CrossRaceCareer>;
using Wreck = Level<WreckfestCareer>;

// The first zone of a station of the given type whose kind matches.
PratciseCheckpoint* ZoneOf(const std::vector<pw::Ref<Obstacle>>& course, ObstacleType station, CheckpointType kind,
                           bool good = false) {
  // Null stations and zones are skipped and the first match in course order is taken. The flag
  // chooses the list: a Coins station, for instance, keeps its coins among the good zones and its
  // closed gate among the bad ones.
  for (auto& o : course)
    if (o && o->GetObstacleType() == station)
      for (auto& z : good ? o->GoodCheckpoints() : o->BadCheckpoints())
        if (z && z->GetCheckpointType() == kind) return z.Get();
  return nullptr;
}

// Finds zones by the exact name of their object, such as "Border" or "MinigoalIn", so renaming one
// of these in the layout makes this return null.
PratciseCheckpoint* Named(CrossRaceCareer* g, const std::string& name) {
  for (PratciseCheckpoint* z : g->gameObject()->GetComponentsInChildren<PratciseCheckpoint>(true))
    if (z->gameObject()->name() == name) return z;
  return nullptr;
}
}  // namespace

// ---- the runner's course ----

TEST(CrossRaceRunner, WhereTheRunnerGoesDecidesTheRace) {
  // The zone is a function and not a pointer because each case builds its own level, and its zones
  // exist only once that level is up.
  struct Case {
    const char* what;
    std::function<PratciseCheckpoint*(CrossRaceCareer*)> zone;
    bool userWins;
  };
  const Case cases[] = {
      {"his finish first", [](CrossRaceCareer* g) { return g->enemyEndCheckpoint.Get(); }, false},
      {"into a closed gate", [](CrossRaceCareer* g) { return ZoneOf(g->obstacles, ObstacleType::Coins, CheckpointType::Gate); }, true},
      {"into a fail zone", [](CrossRaceCareer* g) { return Named(g, "Border"); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Race l(Challenge(CrossRaceCareer::RunnerName, T::Time, {75, 60, 50}));
    CrossRaceCareer* g = l.game();
    ASSERT_TRUE(g->enemyPlayerActive);
    ASSERT_NE(g->Runner(), nullptr);
    l.Play();
    // Lets the clock run for half a second, so that the reported value is compared with a timer
    // that has clearly left zero.
    l.rig.Frames(30);
    PratciseCheckpoint* z = c.zone(g);
    ASSERT_NE(z, nullptr);
    // The runner's body enters here, not the user's: the same kinds of zone end the race in the
    // user's favour when the runner is the one who hits them.
    MiniGameRig::Enter(z, g->Runner()->gameObject());
    l.rig.Frame();
    const auto& r = l.Only();
    EXPECT_EQ(r.success, c.userWins);
    EXPECT_EQ(r.force, !c.userWins);
    EXPECT_FALSE(r.checkpoint);
    EXPECT_NEAR(r.value, g->_timer, 1e-4f);
    EXPECT_TRUE(g->Blocked());
    // Blocked: the user's finish a step later changes nothing.
    MiniGameRig::Enter(g->endCheckpoint.Get(), l.body());
    EXPECT_EQ(l.rig.Reports().size(), 1u);
  }
}

TEST(CrossRaceRunner, TheRunnerRunsHisWaypointsToHisFinishAtThreeQuartersAndHazardsCostHimNothing) {
  Race l(Challenge(CrossRaceCareer::RunnerName, T::Score, {100, 200, 300}));
  CrossRaceCareer* g = l.game();
  l.Play();
  l.rig.Frame();
  ASSERT_NE(g->CurrentEnemyWaypoint(), nullptr);
  EXPECT_EQ(g->CurrentEnemyWaypoint(), g->enemyObstacles.front()->Waypoints().front().Get());
  // Walking the path by hand: each waypoint follows the last, then the finish, which stays.
  std::vector<pw::GameObject*> seen;
  // The bound of 40 ends the walk if the path never reaches the finish; the count below would then
  // show the difference.
  for (int k = 0; k < 40 && g->CurrentEnemyWaypoint() != g->enemyEndCheckpoint->gameObject(); ++k) {
    seen.push_back(g->CurrentEnemyWaypoint());
    g->GetNextEnemyWaypoint();
  }
  // As many steps as there are waypoints over all his stations means that the walk neither skipped
  // one nor went round again.
  size_t waypoints = 0;
  for (auto& o : g->enemyObstacles) waypoints += o->Waypoints().size();
  EXPECT_EQ(seen.size(), waypoints);
  g->GetNextEnemyWaypoint();
  EXPECT_EQ(g->CurrentEnemyWaypoint(), g->enemyEndCheckpoint->gameObject());
  // A dummy of his own lane: hit, no points lost, the race goes on.
  PratciseCheckpoint* dummy = ZoneOf(g->enemyObstacles, ObstacleType::Dummies, CheckpointType::Panak);
  MiniGameRig::Enter(dummy, g->Runner()->gameObject());
  // Zero marks a consumed zone, so the hit was registered even though the score stays at 0 and
  // nothing is reported.
  EXPECT_EQ(dummy->IntData(), 0);
  EXPECT_EQ(g->_score, 0);
  EXPECT_TRUE(l.rig.Reports().empty());
}

TEST(CrossRaceRunner, AHazardCostsOncePerAttemptByTypeAndTheLossLimitIsMaxScoreLessRankZero) {
  struct Case {
    T type;
    int rank0;
    int hazardsBeforeFail;  // 0: none fails
  };
  // maxScore 300: Score with rank 0 at 200 may lose 100 (the third hazard fails); Attempts has
  // no limit but the course's maxScore, so the first one fails; Time only adds seconds.
  for (Case c : {Case{T::Score, 200, 3}, Case{T::Attempts, 1, 1}, Case{T::Time, 75, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Ten attempts leave room for another one after the failure, which the end of the loop body
    // needs to see the hazards armed again.
    Race l(Challenge(CrossRaceCareer::RunnerName, c.type, {c.rank0, c.rank0 + 10, c.rank0 + 20}, 10));
    CrossRaceCareer* g = l.game();
    ASSERT_EQ(g->maxScore, 300);
    // Zero stands for the types without a limit of their own. The loss has to exceed the limit:
    // with 100 allowed, losses of 50 and 100 pass and 150 fails; with 0 the first 50 is already
    // too much.
    EXPECT_EQ(g->MaxScoreLost(), c.type == T::Score ? 300 - c.rank0 : 0);
    l.Play();
    std::vector<PratciseCheckpoint*> hazards;
    // Gates are left out because they end the attempt at once and without a penalty, which would
    // upset the count of hazards.
    for (auto& o : g->obstacles)
      for (auto& z : o->BadCheckpoints())
        if (z && z->GetCheckpointType() != CheckpointType::Gate) hazards.push_back(z.Get());
    ASSERT_GE(hazards.size(), 3u);
    const float t0 = g->_timer;
    MiniGameRig::Enter(hazards[0], l.body());
    MiniGameRig::Enter(hazards[0], l.body());  // consumed: once
    EXPECT_EQ(hazards[0]->IntData(), 0);
    if (c.type == T::Time) {
      EXPECT_NEAR(g->_timer - t0, 5.0f, 1e-4f);
      EXPECT_EQ(g->_score, 0);
    } else {
      EXPECT_EQ(g->_score, -50);
      EXPECT_EQ(g->ScoreLost(), 50);
    }
    // In an Attempts level the first hazard has already ended the attempt, so these two must add
    // nothing: the loss checked below stays at 50. In a Score level they bring it from 50 to 150.
    for (size_t k = 1; k < 3; ++k) MiniGameRig::Enter(hazards[k], l.body());
    l.rig.Frame();
    if (c.hazardsBeforeFail == 0) {
      EXPECT_TRUE(l.rig.Reports().empty());
      // Three hazards at 5 seconds each make 15; the tolerance takes in the one frame that ran
      // since t0.
      EXPECT_NEAR(g->_timer - t0, 15.0f, 0.1f);
      continue;
    }
    const auto& r = l.Only();
    EXPECT_FALSE(r.success);
    EXPECT_TRUE(r.force);
    EXPECT_EQ(g->ScoreLost(), 50 * c.hazardsBeforeFail);
    // A failed Score level reports its negative score, here -150, while an Attempts level reports
    // 0 whatever was lost.
    EXPECT_FLOAT_EQ(r.value, c.type == T::Score ? static_cast<float>(g->_score) : 0.0f);
    // The next attempt arms the hazards again.
    l.rig.Tap();
    l.rig.Frames(3);
    // A zone reads -1 while armed and 0 once consumed, so a restart has to write -1 back or the
    // hazard would stay harmless.
    EXPECT_EQ(hazards[0]->IntData(), -1);
    EXPECT_EQ(g->ScoreLost(), 0);
  }
}

TEST(CrossRaceRunner, GoodItemsScoreOnlyInScoreCoinsGoInEveryTypeAndAGateHazardFailsWithoutPenalty) {
  for (T type : {T::Score, T::Attempts}) {
    SCOPED_TRACE(static_cast<int>(type));
    Race l(Challenge(CrossRaceCareer::RunnerName, type, {100, 200, 300}, 10));
    CrossRaceCareer* g = l.game();
    l.Play();
    PratciseCheckpoint* coin = ZoneOf(g->obstacles, ObstacleType::Coins, CheckpointType::Coin, true);
    ASSERT_NE(coin, nullptr);
    MiniGameRig::Enter(coin, l.body());
    // The coin disappears in both types, although it adds its 100 points in a Score level alone.
    EXPECT_FALSE(coin->gameObject()->activeSelf());
    EXPECT_EQ(g->_score, type == T::Score ? 100 : 0);
    MiniGameRig::Enter(ZoneOf(g->obstacles, ObstacleType::Coins, CheckpointType::Gate), l.body());
    l.rig.Frame();
    const auto& r = l.Only();
    EXPECT_FALSE(r.success);
    EXPECT_TRUE(r.force);
    EXPECT_EQ(g->_score, type == T::Score ? 100 : 0);  // no -50 for the gate
  }
}

TEST(CrossRaceRunner, TheFinishWinsWithTheTimeAndPenaltiesTheCameraKeepsZMinusFiveAndFlagsNeverFail) {
  Race l(Challenge(CrossRaceCareer::RunnerName, T::Time, {75, 60, 50}));
  CrossRaceCareer* g = l.game();
  l.Play();
  // Raises all three ball flags at once; on the runner's course they must not end the attempt,
  // however long they are followed by play.
  l.rig.BallFlags(true, true, true);
  l.rig.Frames(60);
  EXPECT_TRUE(l.rig.Reports().empty());
  EXPECT_FLOAT_EQ(g->cameraTarget->transform().position().z, CrossRaceCareer::CameraZ);
  EXPECT_NEAR(g->cameraTarget->transform().position().x, g->Player()->transform().position().x, 1e-3f);
  // Lava costs time here and leaves the race running, so the finish on the next line still counts.
  MiniGameRig::Enter(ZoneOf(g->obstacles, ObstacleType::Lava, CheckpointType::None), l.body());
  MiniGameRig::Enter(g->endCheckpoint.Get(), l.body());
  l.rig.Frame();
  const auto& r = l.Only();
  EXPECT_TRUE(r.success);
  // 63 frames have run: two in Play, 60 above and one after the finish. At 60 a second that is
  // 1.05 s, plus 5 s for the lava, 6.05 in all.
  EXPECT_NEAR(r.value, 63.0f / 60.0f + 5.0f, 0.1f);
  ASSERT_TRUE(l.rig.End().has_value());
  EXPECT_TRUE(l.rig.End()->won);
  // 6.05 s is under the strictest limit of 50, hence the highest of the three ranks.
  EXPECT_EQ(l.rig.End()->rank, 3);
}

TEST(CrossRaceRunner, TimeRunsOutAtTheLimit) {
  // Rank zero is also the time limit, here 2 s, so the 200 frames waited for below (about 3.3 s)
  // leave enough room for it to pass.
  Race l(Challenge(CrossRaceCareer::RunnerName, T::Time, {2, 1, 1}, 1));
  l.Play();
  l.rig.RunUntil([&] { return !l.rig.Reports().empty(); }, 200);
  const auto& r = l.Only();
  EXPECT_FALSE(r.success);
  EXPECT_TRUE(r.force);
  EXPECT_NEAR(r.value, 2.0f, 0.05f);
}

// ---- the mini-goal course ----

TEST(CrossRaceCareer, TheMiniGoalCourseHasNoRunnerItsBallWaitsAtTheStationAndShootIsOffered) {
  Race l(Challenge(CrossRaceCareer::Name, T::Time, {75, 60, 50}));
  CrossRaceCareer* g = l.game();
  EXPECT_TRUE(g->IsMinigoalCourse());
  EXPECT_FALSE(g->enemyPlayerActive);
  EXPECT_EQ(g->Runner(), nullptr);
  ObstacleMinigoal* m = g->Minigoal();
  ASSERT_NE(m, nullptr);
  ::Ball* b = ::Ball::Instance();
  ASSERT_TRUE(b->gameObject()->activeSelf());
  EXPECT_FALSE(b->HasOwner());
  EXPECT_NEAR(b->transform().position().x, m->BallPosition()->transform().position().x, 1e-3f);
  EXPECT_TRUE(g->BallWatched());
}

TEST(CrossRaceCareer, TheMiniGoalIsSettledOnceByAGoalACarryOrAMissAndItsGateGoesDown) {
  enum class How { Goal, Carried, Stopped, Out };
  for (How how : {How::Goal, How::Carried, How::Stopped, How::Out}) {
    SCOPED_TRACE(static_cast<int>(how));
    Race l(Challenge(CrossRaceCareer::Name, T::Score, {100, 200, 300}));
    CrossRaceCareer* g = l.game();
    l.Play();
    ::Ball* b = ::Ball::Instance();
    ObstacleMinigoal* m = g->Minigoal();
    // The frame after the ball is handed over is needed for the game to notice the pick-up, and
    // the ways to settle the mini-goal below start from that state.
    g->Player()->GiveBall(b);
    l.rig.Frame();
    EXPECT_TRUE(g->BallPickedUp());
    PratciseCheckpoint* goal = Named(g, "MinigoalIn");
    PratciseCheckpoint* mouth = Named(g, "MinigoalMouth");
    switch (how) {
      case How::Goal:
        // Releasing the ball first is what makes this a shot. The same mouth zone entered while he
        // still owns the ball counts as a carry, costs 50 and takes the ball from him.
        g->Player()->GiveBall(nullptr, false, true);
        MiniGameRig::Enter(mouth, b->gameObject());  // a shot passing the mouth costs nothing
        MiniGameRig::Enter(goal, b->gameObject());
        break;
      case How::Carried:
        MiniGameRig::Enter(mouth, b->gameObject());
        EXPECT_FALSE(b->HasOwner());
        break;
      case How::Stopped:
        // Released without a kick, the ball lies still, and within the three frames below that is
        // judged a miss.
        g->Player()->GiveBall(nullptr, false, true);
        break;
      case How::Out:
        g->Player()->GiveBall(nullptr, false, true);
        MiniGameRig::Enter(Named(g, "Border"), b->gameObject());
        break;
    }
    l.rig.Frames(3);
    EXPECT_TRUE(m->GetGate()->Sinking() || m->GetGate()->TipProgress() > 0.0f);
    // Tests the two misses alone: for Goal and Carried the expression is false whatever
    // BallWatched() returns.
    EXPECT_FALSE(g->BallWatched() && how != How::Goal && how != How::Carried);
    const int expected = how == How::Goal ? 100 : -50;
    EXPECT_EQ(g->_score, expected);
    if (how == How::Goal || how == How::Carried) {
      // Settled: the ball rolling out or stopping later costs nothing.
      EXPECT_TRUE(g->BallWasGoal());
      MiniGameRig::Enter(Named(g, "Border"), b->gameObject());
      l.rig.Frames(120);
      EXPECT_EQ(g->_score, expected);
    } else {
      EXPECT_FALSE(b->gameObject()->activeSelf());  // a missed ball leaves the course
    }
    EXPECT_TRUE(l.rig.Reports().empty());
    // The next attempt puts the ball back at its spot, free, watched again.
    MiniGameRig::Enter(g->endCheckpoint.Get(), l.body());
    l.rig.Frame();
    l.rig.Tap();
    l.rig.Frames(3);
    // Reaching the finish may have ended the whole level, and then there is no new attempt whose
    // ball could be checked.
    if (!l.rig.End()) {
      EXPECT_TRUE(g->BallWatched());
      EXPECT_FALSE(g->BallPickedUp());
      EXPECT_TRUE(b->gameObject()->activeSelf());
    }
  }
}

// ---- wreck the dummies ----

namespace {
// The real area with only its first n dummies.
MiniGameRegistry::Builder WithDummies(size_t n) {
  // Builds the full area first and then cuts it down. The surplus dummies are switched off before
  // the resize, while the list still reaches them, and panaci and cps are cut together because
  // index i means the same dummy in both.
  return [n](pw::GameObject* go) -> PratciseData* {
    auto* g = dynamic_cast<WreckfestCareer*>(MiniGameCatalog::Find(WreckfestCareer::Name)->build(go));
    for (size_t i = n; i < g->panaci.size(); ++i) g->panaci[i]->gameObject()->SetActive(false);
    g->panaci.resize(n);
    g->cps.resize(n);
    return g;
  };
}
}  // namespace

TEST(WreckfestCareer, SixDummiesReportFiveOnTheSixthAndScoreCountsEveryDummy) {
  // A negative lastValue means that the value is not compared, as a Time level reports a clock
  // reading.
  struct Case {
    T type;
    int reports;
    float lastValue;
  };
  for (Case c : {Case{T::Attempts, 1, 5.0f}, Case{T::Time, 1, -1.0f}, Case{T::Score, 6, 600.0f}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // The builder from WithDummies looks the game up in the catalog while the level is being
    // built, so the entries have to be registered before that.
    MiniGameCatalog::RegisterAll();
    Wreck l(Challenge(WreckfestCareer::Name, c.type, {c.type == T::Time ? 60 : 1, 700, 800}, 3, 10), WithDummies(6));
    WreckfestCareer* g = l.game();
    ASSERT_EQ(g->Dummies(), 6);
    l.Play();
    for (int i = 0; i < 6; ++i) {
      MiniGameRig::Enter(g->cps[static_cast<size_t>(i)].Get(), l.body());
      MiniGameRig::Enter(g->cps[static_cast<size_t>(i)].Get(), l.body());  // knocked once
    }
    l.rig.Frame();
    ASSERT_EQ(static_cast<int>(l.rig.Reports().size()), c.reports);
    const auto& last = l.rig.Reports().back();
    EXPECT_TRUE(last.success);
    // In Attempts and Time levels the sixth dummy triggers the report without being added to the
    // count, so the count stays at 5; a Score level adds each one and reports it as a checkpoint.
    EXPECT_EQ(g->_objectives, c.type == T::Score ? 6 : 5);
    if (c.lastValue >= 0.0f) EXPECT_FLOAT_EQ(last.value, c.lastValue);
    EXPECT_EQ(last.checkpoint, c.type == T::Score);
    for (auto& cp : g->cps) EXPECT_EQ(cp->IntData(), 0);
  }
}

TEST(WreckfestCareer, AThrownDummyKnocksTheNextOneAndTheImpulsePointsAwayFromTheFootballer) {
  Wreck l(Challenge(WreckfestCareer::Name, T::Attempts, {1, 4, 7}, 3));
  WreckfestCareer* g = l.game();
  ASSERT_EQ(g->Dummies(), 8);
  l.Play();
  Target* a = g->panaci[0].Get();
  Target* next = g->panaci[1].Get();
  const Vector3 from = a->transform().position();
  // The footballer 2 m behind dummy 0 on the line to dummy 1, which stands 2.2 m beyond it.
  Vector3 dir = next->transform().position() - from;
  // Flattened before normalizing, so that a difference in height neither tilts the line nor
  // shortens the distances measured along it.
  dir.y = 0.0f;
  dir = pw::Vec3::Normalized(dir);
  // Body and transform are moved together, so that physics and scene agree on where the dummy
  // stands before the next step.
  next->GetComponent<pw::Rigidbody>()->SetPosition(from + dir * 2.2f);
  next->transform().SetPosition(from + dir * 2.2f);
  g->Player()->SetPosition(from - dir * 2.0f, true);
  l.rig.Frame();
  // Only this first hit is injected. The second dummy has to be knocked by the thrown one in the
  // physics, within the 180 frames allowed below.
  MiniGameRig::Enter(g->cps[0].Get(), l.body());
  EXPECT_EQ(g->cps[0]->IntData(), 0);
  EXPECT_EQ(a->GetComponent<pw::MeshRenderer>()->mesh, g->redPanakMesh);
  l.rig.Frames(10);
  const pw::Vector3 v = a->GetComponent<pw::Rigidbody>()->velocity();
  // The vertical part is dropped, as the throw may lift the dummy; what counts is more than 2
  // units a second along the line away from the footballer.
  EXPECT_GT(glm::dot(pw::Vector3(v.x, 0, v.z), dir), 2.0f);  // thrown away from him
  l.rig.RunUntil([&] { return g->cps[1]->IntData() == 0; }, 180);
  EXPECT_EQ(g->cps[1]->IntData(), 0);
  // One for the footballer's own hit and one for the dummy knocked by the other.
  EXPECT_EQ(g->_objectives, 2);
  EXPECT_EQ(next->GetComponent<pw::MeshRenderer>()->mesh, g->redPanakMesh);
  // Standing dummies are not knocked by the grass under them or by standing still.
  for (size_t i = 2; i < g->cps.size(); ++i) EXPECT_EQ(g->cps[i]->IntData(), 1) << i;
  // The next attempt stands them up again, yellow and armed.
  const Vector3 rest = a->DefaultPos();
  l.rig.Frames(60);
  // Restarts the game directly, without a failed attempt, after a second in which the thrown dummy
  // could travel away from its place.
  g->Restart(false);
  l.rig.Frames(2);
  EXPECT_EQ(g->cps[0]->IntData(), 1);
  EXPECT_EQ(a->GetComponent<pw::MeshRenderer>()->mesh, g->yellowPanakMesh);
  EXPECT_NEAR(pw::Vec3::Distance(a->transform().position(), rest), 0.0f, 0.05f);
}

TEST(WreckfestCareer, AHazardOrLeavingTheAreaFailsForcedOnlyForTheFootballer) {
  struct Case {
    const char* what;
    bool exit;
    bool byPlayer;
    bool fails;
  };
  for (Case c : {Case{"hazard", false, true, true}, Case{"hazard by a dummy", false, false, false},
                 Case{"area left", true, true, true}, Case{"area left by a dummy", true, false, false}}) {
    SCOPED_TRACE(c.what);
    Wreck l(Challenge(WreckfestCareer::Name, T::Time, {60, 40, 30}, 3));
    WreckfestCareer* g = l.game();
    l.Play();
    PratciseCheckpoint* zone = c.exit ? g->zoneCheckpoint.Get() : nullptr;
    // A hazard in this area is a zone that reads -1, unlike a standing dummy, which reads 1. Any
    // of them will do, and the loop ends up with the last.
    if (!zone)
      for (PratciseCheckpoint* z : g->gameObject()->GetComponentsInChildren<PratciseCheckpoint>(true))
        if (z->IntData() == -1) zone = z;
    ASSERT_NE(zone, nullptr);
    // The same zone event is sent with dummy 0's body in the cases that must not fail, so the
    // outcome depends on who crossed the zone.
    pw::GameObject* body = c.byPlayer ? l.body() : g->panaci[0]->gameObject();
    if (c.exit) MiniGameRig::Exit(zone, body);
    else MiniGameRig::Enter(zone, body);
    l.rig.Frame();
    ASSERT_EQ(l.rig.Reports().size(), c.fails ? 1u : 0u);
    if (c.fails) {
      EXPECT_FALSE(l.rig.Reports()[0].success);
      EXPECT_TRUE(l.rig.Reports()[0].force);
      EXPECT_FALSE(l.rig.Reports()[0].checkpoint);
    }
  }
}

// With no ranks there is no rank zero to take a time limit from. Play() runs two frames, so the
// failure has to be reported by the time it returns.
TEST(WreckfestCareer, ATimeLevelWithoutRankZeroFailsOnTheFirstPlayingFrame) {
  Wreck l(Challenge(WreckfestCareer::Name, T::Time, {}, 3));
  l.Play();
  ASSERT_FALSE(l.rig.Reports().empty());
  EXPECT_FALSE(l.rig.Reports()[0].success);
}
