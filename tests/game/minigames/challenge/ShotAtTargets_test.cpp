/*
 * Plays the target shooting games through the practice rig and checks what they report and how
 * they lay out their targets. ShotLevel starts a level, and a test then calls Tap() to begin an
 * attempt and Shot() to put the ball under way. It ends the shot by handing a zone entry or a ball
 * flag to the game, and reads the report after one more frame. That order matters, since the
 * outcome is looked for only once a shot has been started. The last test breaks the templates
 * before the level gets them and lets the attempts run out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "game/match/Ball.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/challenge/BoxShootCareer.h"
#include "game/minigames/challenge/MiniGoalsCareer.h"
#include "game/minigames/challenge/PanakShootingCareer.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "game/practice/Target.h"
#include "support/MiniGameRig.h"

using pw::Vector3;
using pwtest::MiniGameRig;
using pwtest::RigLevel;
using T = LevelChallengeType;
using F = LevelChallengeTypeFlag;

namespace {
// A level of one of the target shots, started and waiting for its first tap.
struct ShotLevel {
  ShotLevel(const std::string& game, T type, F flags, int shots, std::vector<int> ranks, uint64_t seed = 5)
      : rig(MiniGameRig::Options{seed, {}, {}, false}) {
    RigLevel l;
    l.challenge = type;
    l.flags = flags;
    l.attempts = shots;
    l.ranks = std::move(ranks);
    l.data = game;
    rig.Start(l);
    // The game appears some frames after the start, so the constructor waits for it. g stays null
    // if it never comes or is of another kind, which is why the tests assert on it before they use
    // it.
    rig.RunUntil([this] { return rig.MiniGame() != nullptr; }, 300);
    g = rig.As<ShotAtTargets>();
  }
  void Tap() {
    rig.Tap();
    rig.Frames(2);
  }
  // The kick: the ball rolled off towards the touch line, clear of every target.
  void Shot() {
    // Next() is called directly in place of a real kick, and BallShot() is true afterwards. The
    // roll then takes the ball away from the targets, so the only hits are those a test injects.
    g->Next();
    MiniGameRig::RollBallOff({-8.0f, 0.0f, 28.0f});
    rig.Frames(2);
  }
  pw::GameObject* BallBody() const { return Ball::Instance()->gameObject(); }
  // The ball's pick-up sphere: its child with a collider.
  pw::GameObject* Pickup() const {
    // The ball has more than one body that can touch a zone. This finds the child sphere, so that
    // a test can show it does not count as the ball, and gives null when no child has a collider.
    for (pw::Transform* c : Ball::Instance()->transform().children())
      if (c->gameObject()->GetComponent<pw::Collider>()) return c->gameObject();
    return nullptr;
  }
  // A zone worth `factor` among the targets shown this shot.
  PratciseCheckpoint* ZoneOf(int factor) const {
    if (auto* m = dynamic_cast<MiniGoalsCareer*>(g)) {
      // A goal that isn't shown this shot keeps its zone and its factor, so hidden goals must be
      // skipped or the search could return one of them.
      for (auto& z : m->checkpoints)
        if (z && z->IntData() == factor && z->gameObject()->activeInHierarchy()) return z.Get();
      return nullptr;
    }
    for (auto& d : dynamic_cast<PanakShootingCareer*>(g)->panaci)
      if (PratciseCheckpoint* z = PanakShootingCareer::ZoneOf(d.Get()); z && z->IntData() == factor) return z;
    return nullptr;
  }
  // The chosen goal's zone (Time and Attempts show one goal) or the first dummy's.
  PratciseCheckpoint* ShownZone() const {
    // Chosen() serves as an index here, so this is for levels where a single goal is picked. Score
    // levels show all three goals and go through ZoneOf() instead.
    if (auto* m = dynamic_cast<MiniGoalsCareer*>(g)) return m->checkpoints[static_cast<size_t>(m->Chosen())].Get();
    return ZoneOf(1);
  }
  MiniGameRig rig;
  ShotAtTargets* g = nullptr;
};

bool FloatingTextShows(const PratciseData* g, const std::string& text) {
  std::vector<pw::TextMesh*> texts;
  g->gameObject()->GetComponentsInChildren<pw::TextMesh>(texts, false);
  for (auto* t : texts)
    if (t->text() == text) return true;
  return false;
}
}  // namespace

// Each type's rules for a hit and a miss, for both games (the dummies count every shot).
TEST(ShotAtTargets, EachLevelTypeReportsHitsAndMissesByItsOwnRules) {
  // One shot and the report it must give. A negative value means the reported number is not
  // compared, as for the Time hits, whose value depends on the clock. With reports at 0 the fields
  // after it are not looked at.
  struct Case {
    const char* game;
    T type;
    F flags;
    bool hit;
    size_t reports;
    bool success, checkpoint;
    float value;
  } cases[] = {
      {MiniGoalsCareer::Name, T::Score, F::Score, true, 1, true, false, 500.0f},
      {PanakShootingCareer::Name, T::Score, F::Score, true, 1, true, false, 500.0f},
      {MiniGoalsCareer::Name, T::Score, F::Score, false, 1, false, false, 0.0f},
      {MiniGoalsCareer::Name, T::Attempts, F::Attempts, true, 1, true, false, 1.0f},
      {MiniGoalsCareer::Name, T::Attempts, F::Attempts, false, 1, false, false, 0.0f},
      {PanakShootingCareer::Name, T::Attempts, F::Attempts, true, 1, true, false, 1.0f},
      {PanakShootingCareer::Name, T::Attempts, F::Attempts, false, 1, false, false, 1.0f},
      // Time: a hit is counted once however often the ball crosses; a miss lays the next ball
      // down unreported.
      {MiniGoalsCareer::Name, T::Time, F::Time, true, 1, true, true, -1.0f},
      {PanakShootingCareer::Name, T::Time, F::Time, true, 1, true, true, -1.0f},
      {MiniGoalsCareer::Name, T::Time, F::Time, false, 0, false, false, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.game) + " type " + std::to_string(static_cast<int>(c.type)) + (c.hit ? " hit" : " miss"));
    // Time ranks fall because fewer seconds are better, while the others rise. A limit of 60
    // seconds is also far beyond the few frames a case takes, so the clock can't end it.
    ShotLevel level(c.game, c.type, c.flags, 5, c.type == T::Time ? std::vector<int>{60, 40, 20} : std::vector<int>{1, 2, 3});
    ASSERT_NE(level.g, nullptr);
    level.Tap();
    level.Shot();
    ASSERT_TRUE(level.g->BallShot());
    // A Score hit goes to the zone of factor 2, so that the factor shows in the result: 2 x 250 =
    // 500. Factor 1 would not tell a multiplied score from a plain one.
    PratciseCheckpoint* zone = c.type == T::Score ? level.ZoneOf(2) : level.ShownZone();
    ASSERT_NE(zone, nullptr);
    if (c.hit) {
      MiniGameRig::Enter(zone, level.BallBody());
      // The ball enters the same zone twice before the game gets a frame, and still only one
      // report may follow.
      MiniGameRig::Enter(zone, level.BallBody());
    } else {
      level.rig.BallFlags(false, false, true);
    }
    level.rig.Frame();
    ASSERT_EQ(level.rig.Reports().size(), c.reports);
    if (c.reports == 0) {
      // Laid down again at once: a new shot waits at the spot.
      EXPECT_FALSE(level.g->BallShot());
      EXPECT_FALSE(level.g->Blocked());
      EXPECT_TRUE(level.g->CanSwitch());
      continue;
    }
    const auto& r = level.rig.Reports()[0];
    EXPECT_EQ(r.success, c.success);
    EXPECT_EQ(r.checkpoint, c.checkpoint);
    // After a miss in an Attempts level the two games differ: the goals report 0, the count of
    // hits, and the dummies report 1, the count of shots.
    if (c.value >= 0.0f) EXPECT_FLOAT_EQ(r.value, c.value);
    if (c.type == T::Score && c.hit) EXPECT_TRUE(FloatingTextShows(level.g, "+500"));
  }
}

TEST(ShotAtTargets, InTimeLevelsAShotUnderWayHasTwoSecondsOfGraceAfterTheLimit) {
  struct Case {
    bool shoot;
    float failsAfter;  // seconds from the first tap
  } cases[] = {{false, 3.0f}, {true, 5.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shoot);
    // The largest rank is the time limit, here 3 seconds. Without a shot the attempt fails at 3,
    // and with one under way it fails at 3 + 2 = 5.
    ShotLevel level(MiniGoalsCareer::Name, T::Time, F::Time, 0, {3, 2, 1});
    ASSERT_NE(level.g, nullptr);
    level.Tap();
    // Tap() has already run two frames. The shot below adds 60 frames of waiting and the two
    // inside Shot(), hence 62.
    int frames = 2;
    if (c.shoot) {
      level.rig.Frames(60);
      level.Shot();
      frames += 62;
    }
    Ball* b = Ball::Instance();
    while (level.rig.Reports().empty() && frames < 600) {
      // Kept rolling, so the shot is still under way at the limit.
      if (c.shoot && frames % 20 == 0) {
        const Vector3 at = b->transform().position();
        // Every 20 frames the ball gets a new pass from where it is, mostly along z. A ball that
        // came to rest could end the shot early, and the grace would not be measured.
        b->PassTo({at.x - 2.0f, 0.0f, at.z + 30.0f}, 1.0f);
      }
      level.rig.Frame();
      ++frames;
    }
    ASSERT_EQ(level.rig.Reports().size(), 1u);
    EXPECT_FALSE(level.rig.Reports()[0].success);
    // The margin of 0.1 seconds is six frames, far less than the two seconds between the cases.
    EXPECT_NEAR(frames / 60.0f, c.failsAfter, 0.1f);
  }
}

TEST(ShotAtTargets, OnlyTheBallItselfCountsInAZone) {
  ShotLevel level(MiniGoalsCareer::Name, T::Attempts, F::Attempts, 5, {1, 2, 3});
  ASSERT_NE(level.g, nullptr);
  level.Tap();
  level.Shot();
  PratciseCheckpoint* zone = level.ShownZone();
  ASSERT_NE(level.Pickup(), nullptr);
  MiniGameRig::Enter(zone, level.Pickup());
  MiniGameRig::Enter(zone, level.rig.Player()->gameObject());
  level.rig.Frame();
  EXPECT_TRUE(level.rig.Reports().empty());
  // The same zone now takes the ball's own body and counts it, so the silence before was due to
  // who entered and not to a zone that was switched off.
  MiniGameRig::Enter(zone, level.BallBody());
  level.rig.Frame();
  EXPECT_EQ(level.rig.Successes(), 1);
}

TEST(MiniGoalsCareer, TheChosenGoalAloneShowsWithItsBoxFortyPerCentOfTheWay) {
  ShotLevel level(MiniGoalsCareer::Name, T::Attempts, F::Attempts, 0, {1, 2, 3});
  auto* g = dynamic_cast<MiniGoalsCareer*>(level.g);
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->brankaTr.size(), 3u);
  level.Tap();
  bool seen[3] = {false, false, false};
  // Each restart draws the goal and the places again. Forty draws from the fixed seed have to show
  // all three goals, which is checked after the loop.
  for (int attempt = 0; attempt < 40; ++attempt) {
    g->Restart(false);
    const int chosen = g->Chosen();
    SCOPED_TRACE(chosen);
    seen[chosen] = true;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(g->brankaTr[i]->activeSelf(), i == chosen);
    // Only the last goal uses the big box. The two others share the small one, and the box not in
    // use must be hidden.
    const bool big = chosen == 2;
    Target* shown = big ? g->krabica.Get() : g->smallKrabica.Get();
    EXPECT_TRUE(shown->gameObject()->activeSelf());
    EXPECT_FALSE((big ? g->smallKrabica : g->krabica)->gameObject()->activeSelf());
    const Vector3 ball = g->kick.ballPosition->transform().position();
    const Vector3 goal = g->brankaTr[chosen]->transform().position();
    const Vector3 box = shown->transform().position();
    // The box stands on the line from the ball to the goal. With the ball at 0 and the goal at 25
    // it would be at 0 + 0.4 x 25 = 10, and z works the same way.
    EXPECT_NEAR(box.x, ball.x + 0.4f * (goal.x - ball.x), 1e-3f);
    EXPECT_NEAR(box.z, ball.z + 0.4f * (goal.z - ball.z), 1e-3f);
    // Standing on the grass: centred at its half height.
    EXPECT_NEAR(box.y, big ? MiniGoalsCareer::BigBoxHeight : MiniGoalsCareer::SmallBoxHeight, 1e-3f);
    // The goals step down the pitch from x 25, on alternating sides.
    for (int i = 0; i < 3; ++i) {
      const Vector3 p = g->brankaTr[i]->transform().position();
      // The bands in x are 20 to 25, 15 to 20 and 10 to 15. Across the pitch the first goal keeps
      // 10 to 15 from the middle line, the others 5 to 10.
      EXPECT_GE(p.x, 20.0f - 5.0f * i - 1e-3f);
      EXPECT_LE(p.x, 25.0f - 5.0f * i + 1e-3f);
      EXPECT_GE(std::abs(p.z), i == 0 ? 10.0f : 5.0f);
      EXPECT_LE(std::abs(p.z), i == 0 ? 15.0f : 10.0f);
    }
    // A negative product means the two z values have different signs, so the first two goals stand
    // on opposite sides.
    EXPECT_LT(g->brankaTr[0]->transform().position().z * g->brankaTr[1]->transform().position().z, 0.0f);
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST(MiniGoalsCareer, TheLastGoalComesToTheMiddleBeforeTheThirdAndFifthShotOfEachCycle) {
  ShotLevel level(MiniGoalsCareer::Name, T::Score, F::Score, 5, {1000, 2000, 3000});
  auto* g = dynamic_cast<MiniGoalsCareer*>(level.g);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->MaxNumAttempts(), 5);
  level.Tap();
  for (int shot = 1; shot <= 5; ++shot) {
    SCOPED_TRACE(shot);
    const int inCycle = shot;
    // The place is read before the shot, because the tap at the end of the last round has already
    // laid out the goals for this one.
    const float z = g->brankaTr[2]->transform().position().z;
    if (inCycle == 3 || inCycle == 5) EXPECT_LE(std::abs(z), 5.0f);
    else EXPECT_GE(std::abs(z), 5.0f);
    // Every goal shows in Score levels.
    for (auto& goal : g->brankaTr) EXPECT_TRUE(goal->activeSelf());
    level.Shot();
    level.rig.BallFlags(false, false, true);
    level.rig.Frame();
    // The count goes 1, 2, 3, 4 and then back to 0 at the fifth shot, which closes the cycle.
    EXPECT_EQ(g->NumOfShots(), inCycle == 5 ? 0 : inCycle);
    level.Tap();
  }
}

TEST(PanakShootingCareer, DummiesStandInTheirBandsAndAHitOneStaysDown) {
  ShotLevel level(PanakShootingCareer::Name, T::Score, F::Score, 8, {750, 1500, 2250});
  auto* g = dynamic_cast<PanakShootingCareer*>(level.g);
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->panaci.size(), 4u);
  level.Tap();
  for (int attempt = 0; attempt < 10; ++attempt) {
    for (size_t i = 0; i < 4; ++i) {
      const Vector3 p = g->panaci[i]->transform().position();
      // The bands lie 5 apart and reach 2 to either side: 13 to 17 for the first dummy and 28 to
      // 32 for the last. The width grows with the distance, from 2.5 to 10 on each side of the
      // middle.
      EXPECT_NEAR(p.x, 15.0f + 5.0f * i, 2.0f + 1e-3f);
      EXPECT_LE(std::abs(p.z), 2.5f * (i + 1) + 1e-3f);
      EXPECT_FLOAT_EQ(p.y, PanakShootingCareer::DummyHeight);
    }
    g->Restart(false);
  }
  // Dummy 3 (factor 4) hit: red at once, gone from the next attempt on, the others still up.
  level.Shot();
  MiniGameRig::Enter(level.ZoneOf(4), level.BallBody());
  level.rig.Frame();
  ASSERT_EQ(level.rig.Successes(), 1);
  // The farthest dummy has factor 4, so it is worth 4 x 250 = 1000.
  EXPECT_FLOAT_EQ(level.rig.Reports()[0].value, 1000.0f);
  Target* hit = g->panaci[3].Get();
  EXPECT_EQ(hit->GetComponent<pw::MeshRenderer>()->mesh, g->redPanakMesh);
  // Two attempts are played so that the fallen dummy is seen to stay away after a later restart
  // too, not just after the one that follows the hit.
  for (int next = 0; next < 2; ++next) {
    level.Tap();
    EXPECT_FALSE(hit->gameObject()->activeSelf());
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(g->panaci[i]->gameObject()->activeSelf());
    level.Shot();
    level.rig.BallFlags(false, false, true);
    level.rig.Frame();
  }
}

// A template short of what its game needs plays nothing: each tap ends an attempt, forced,
// until the level is over.
TEST(ShotAtTargets, ATemplateShortOfItsTargetsPlaysNothingAndTheLevelRunsOut) {
  struct Case {
    const char* game;
    std::function<void(PratciseData*)> breakIt;
  } cases[] = {
      {MiniGoalsCareer::Name, [](PratciseData* d) { static_cast<MiniGoalsCareer*>(d)->brankaTr.pop_back(); }},
      {MiniGoalsCareer::Name, [](PratciseData* d) { static_cast<MiniGoalsCareer*>(d)->krabica = nullptr; }},
      {PanakShootingCareer::Name, [](PratciseData* d) { static_cast<PanakShootingCareer*>(d)->panaci.clear(); }},
      {BoxShootCareer::Name, [](PratciseData* d) { static_cast<BoxShootCareer*>(d)->boxPrefab = nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    MiniGameRig rig(MiniGameRig::Options{5, {}, {}, false});
    rig.UseTemplate([&c](pw::GameObject* go) {
      PratciseData* d = MiniGameCatalog::Find(c.game)->build(go);
      // The template is damaged after the build and before the level receives it, so the game
      // meets the gap when it starts up.
      c.breakIt(d);
      return d;
    });
    RigLevel l;
    l.challenge = T::Score;
    l.flags = F::Score;
    l.attempts = 5;
    l.ranks = {1, 2, 3};
    l.data = c.game;
    // Starting still succeeds with a broken template. The trouble shows only in how the attempts
    // end, and nothing ends until somebody taps.
    ASSERT_TRUE(rig.Start(l));
    rig.Frames(30);
    EXPECT_TRUE(rig.Reports().empty());
    // Five attempts need five taps. The loop allows eight and stops at the end of the level, and
    // the 90 frames let each failure finish before the next tap.
    for (int tap = 0; tap < 8 && !rig.End(); ++tap) {
      rig.Tap();
      rig.Frames(90);
    }
    ASSERT_EQ(rig.Reports().size(), 5u);
    // Each report is a forced failure, so the attempts are used up one by one and the level comes
    // to an end.
    for (const auto& r : rig.Reports()) EXPECT_TRUE(!r.success && r.force);
    ASSERT_TRUE(rig.End().has_value());
    EXPECT_FALSE(rig.End()->won);
  }
}
