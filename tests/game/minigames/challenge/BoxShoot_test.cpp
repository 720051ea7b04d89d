/*
 * Plays the box shooting challenge on a rig, frame by frame, and checks its scoring, glowing box,
 * explosions and the closing of a shot. A test builds a BoxLevel, which starts the level and waits
 * for the game, then calls Tap to begin and Shot to set the ball rolling. The ball is rolled clear
 * of the stack, so hits are made by hand, either by counting a box directly or by entering its
 * trigger zone. Outcomes are read from the game's own state and from the rig's reports, which are
 * looked at after a frame has run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/match/Ball.h"
#include "game/match/BallBody.h"
#include "game/match/PhysicsBallMovement.h"
#include "game/minigames/challenge/BoxShootCareer.h"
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
struct BoxLevel {
  explicit BoxLevel(T type = T::Score, F flags = F::Score, int shots = 10, std::vector<int> ranks = {2000, 4000, 6000})
      : rig(MiniGameRig::Options{5, {}, {}, false}) {
    RigLevel l;
    l.challenge = type;
    l.flags = flags;
    l.attempts = shots;
    l.ranks = std::move(ranks);
    l.data = BoxShootCareer::Name;
    rig.Start(l);
    // The wait gives up after 300 frames, and a constructor cannot use ASSERT, so each test checks
    // g for null before touching it.
    rig.RunUntil([this] { return rig.MiniGame() != nullptr; }, 300);
    g = rig.As<BoxShootCareer>();
  }
  void Tap() {
    rig.Tap();
    rig.Frames(2);
  }
  // The kick, rolled off towards the touch line, clear of the stack.
  void Shot() {
    // A contact made before this call counts for nothing, so a test that wants a hit must call
    // Shot first and enter the zone afterwards.
    g->Next();
    MiniGameRig::RollBallOff({-6.0f, 0.0f, 28.0f});
    rig.Frame();
  }
  static PratciseCheckpoint* Zone(const Target* box) {
    return box->gameObject()->GetComponentInChildren<PratciseCheckpoint>(true);
  }
  // A box that does not glow this shot.
  Target* Plain() const {
    // Takes the first box that is not the glowing one: index 0 as a rule, index 1 when box 0
    // glows.
    for (const auto& t : g->Targets())
      if (t.Get() != g->SpecialTarget()) return t.Get();
    return nullptr;
  }
  pw::GameObject* BallBody() const { return Ball::Instance()->gameObject(); }
  MiniGameRig rig;
  BoxShootCareer* g = nullptr;
};

// Restores the time scale a test changed.
struct TimeScale {
  // The old scale is saved in the initialiser, before the body overwrites it. Declared after a
  // BoxLevel, this object is destroyed first, so the scale is back to normal before the rig is
  // torn down.
  explicit TimeScale(float s) : before(pw::Time::timeScale()) { pw::Time::SetTimeScale(s); }
  ~TimeScale() { pw::Time::SetTimeScale(before); }
  float before;
};
}  // namespace

TEST(BoxShootCareer, KnockedBoxesScoreTenTwentyFortyThenEightyAndTheNextShotStartsAtTen) {
  BoxLevel level;
  ASSERT_NE(level.g, nullptr);
  ASSERT_EQ(level.g->Targets().size(), 12u);
  level.Tap();
  level.Shot();
  int before = level.g->_score;
  std::vector<int> gains;
  // Counts five different boxes without any physics. Moving the baseline on each time yields the
  // gain per box, which doubles up to 80 and then stays there.
  for (int i = 0; i < 5; ++i) {
    level.g->Targets()[static_cast<size_t>(i)]->ForceUpdateCounter();
    gains.push_back(level.g->_score - before);
    before = level.g->_score;
  }
  EXPECT_EQ(gains, (std::vector<int>{10, 20, 40, 80, 80}));
  // No contact: the shot closes once settled, counted, and the next one starts afresh.
  ASSERT_TRUE(level.rig.RunUntil([&] { return !level.rig.Reports().empty(); }, 400));
  EXPECT_TRUE(level.rig.Reports()[0].checkpoint);
  // 10 + 20 + 40 + 80 + 80 = 230, the whole score of the shot.
  EXPECT_FLOAT_EQ(level.rig.Reports()[0].value, 230.0f);
  EXPECT_EQ(level.g->NumberOfResets(), 2);
  EXPECT_EQ(level.g->ScoreMultiplier(), 1);
  level.Shot();
  level.g->Targets()[0]->ForceUpdateCounter();
  // The score runs on across shots, so only the difference shows that the multiplier went back to
  // one.
  EXPECT_EQ(level.g->_score - before, 10);
}

TEST(BoxShootCareer, TheGlowingBoxIsNeverOneOfTheTopTwoAndPulsesBetweenPointThreeAndPointSeven) {
  BoxLevel level;
  ASSERT_NE(level.g, nullptr);
  level.Tap();
  const int n = static_cast<int>(level.g->Targets().size());
  // Both start outside the valid indices, so the first draw replaces them. With 12 boxes the glow
  // may fall on 0 to 9, and 60 draws are enough to expect both ends to turn up.
  int lowest = n, highest = -1;
  for (int attempt = 0; attempt < 60; ++attempt) {
    level.g->Restart(false);
    const int glow = level.g->GlowIndex();
    lowest = std::min(lowest, glow);
    highest = std::max(highest, glow);
    ASSERT_EQ(level.g->SpecialTarget(), level.g->Targets()[static_cast<size_t>(glow)].Get());
    for (int i = 0; i < n; ++i) {
      const auto* r = level.g->Targets()[static_cast<size_t>(i)]->GetComponent<pw::MeshRenderer>();
      // The equality is tested both ways: the chosen box must carry the glow material, and a box
      // that glowed in an earlier draw must have lost it.
      EXPECT_EQ(r->sharedMaterial == level.g->glowMat, i == glow);
    }
  }
  EXPECT_EQ(lowest, 0);
  EXPECT_EQ(highest, n - 3);
  float lo = 9.0f, hi = -9.0f;
  // Sixty frames are one second, long enough for the pulse to reach both ends. The tolerance
  // allows for frames that fall just beside a peak.
  for (int f = 0; f < 60; ++f) {
    level.rig.Frame();
    const float p = level.g->glowMat->GetFloat("_GlowPower");
    lo = std::min(lo, p);
    hi = std::max(hi, p);
  }
  EXPECT_NEAR(lo, 0.3f, 0.02f);
  EXPECT_NEAR(hi, 0.7f, 0.02f);
}

TEST(BoxShootCareer, OnlyTheShotsFirstContactCountsAndAPlainBoxBlowsUpItsNeighboursAndFails) {
  BoxLevel level(T::Attempts, F::Attempts, 5, {1, 2, 3});
  ASSERT_NE(level.g, nullptr);
  level.Tap();
  // Before the ball moves a touch counts for nothing.
  MiniGameRig::Enter(BoxLevel::Zone(level.Plain()), level.BallBody());
  level.rig.Frame();
  EXPECT_TRUE(level.rig.Reports().empty());
  level.Shot();
  Ball* ball = Ball::Instance();
  const Vector3 ballVelocity = dynamic_cast<PhysicsBallMovement*>(ball->Movement())->Body()->Velocity();
  MiniGameRig::Enter(BoxLevel::Zone(level.Plain()), level.BallBody());
  // The second contact of the same shot. Had it counted, the glowing box would have started a mega
  // explosion.
  MiniGameRig::Enter(BoxLevel::Zone(level.g->SpecialTarget()), level.BallBody());
  EXPECT_FALSE(level.g->MegaExplosion());
  level.rig.Frame();
  ASSERT_EQ(level.rig.Reports().size(), 1u);
  EXPECT_FALSE(level.rig.Reports()[0].success);
  EXPECT_FLOAT_EQ(level.rig.Reports()[0].value, 1.0f);
  // The blast threw boxes about; the ball kept its own flight.
  int moving = 0;
  for (const auto& t : level.g->Targets()) moving += t->IsMoving() ? 1 : 0;
  EXPECT_GT(moving, 3);
  const Vector3 after = dynamic_cast<PhysicsBallMovement*>(ball->Movement())->Body()->Velocity();
  // Only a gain in speed is ruled out, with 0.5 to spare for what the frame itself may change.
  EXPECT_LT(pw::Vec3::Magnitude(after), pw::Vec3::Magnitude(ballVelocity) + 0.5f);
}

TEST(BoxShootCareer, AnExplosionPushesEachBodyByHandAndLeavesTheBallAlone) {
  BoxLevel level;
  ASSERT_NE(level.g, nullptr);
  level.Tap();
  Target* box = level.g->Targets()[0].Get();
  pw::Rigidbody* rb = box->GetComponent<pw::Rigidbody>();
  Ball* ball = Ball::Instance();
  BallBody* ballBody = dynamic_cast<PhysicsBallMovement*>(ball->Movement())->Body();
  const Vector3 centre = box->transform().position() + Vector3(-2.0f, 0.0f, 0.0f);
  // The ball inside the radius as well.
  ball->SetPosition(centre + Vector3(0.0f, 0.0f, 1.0f), true);
  // From rest, and with no frame run after Explode, the velocity read below is the push alone,
  // without gravity or contacts.
  rb->SetVelocity({0, 0, 0});
  const Vector3 ballBefore = ballBody->Velocity();
  const float radius = 10.0f, strength = 30.0f;
  level.g->Explode(centre, radius, strength);
  // The direction is taken from a point below the centre, which gives the lift, while the fall-off
  // uses the distance to the centre itself. A box 2 m away in a radius of 10 keeps 0.8 of the
  // strength, so 30 becomes 24 before dividing by the mass.
  const Vector3 from = centre - Vector3(0.0f, BoxShootCareer::UpwardsModifier, 0.0f);
  const Vector3 at = rb->position();
  const Vector3 expected = pw::Vec3::Normalized(at - from) * (strength * (1.0f - glm::length(at - centre) / radius)) /
                           rb->mass();
  EXPECT_NEAR(rb->velocity().x, expected.x, 1e-3f);
  EXPECT_NEAR(rb->velocity().y, expected.y, 1e-3f);
  EXPECT_NEAR(rb->velocity().z, expected.z, 1e-3f);
  EXPECT_GT(rb->velocity().y, 0.0f);  // lifted
  EXPECT_EQ(ballBody->Velocity(), ballBefore);
}

TEST(BoxShootCareer, TheMegaExplosionLastsOneSecondOfRealTimeWhateverTheTimeScale) {
  for (float scale : {1.0f, 0.5f}) {
    SCOPED_TRACE(scale);
    BoxLevel level;
    ASSERT_NE(level.g, nullptr);
    level.Tap();
    TimeScale ts(scale);
    level.Shot();
    Target* glow = level.g->SpecialTarget();
    ASSERT_NE(glow, nullptr);
    MiniGameRig::Enter(BoxLevel::Zone(glow), level.BallBody());
    ASSERT_TRUE(level.g->MegaExplosion());
    // The glowing box is held still while the explosion builds, and must be let go again by the
    // end.
    EXPECT_TRUE(glow->GetComponent<pw::Rigidbody>()->isKinematic());
    int frames = 0;
    while (level.rig.Reports().empty() && frames < 300) {
      level.rig.Frame();
      ++frames;
    }
    // Sixty frames at either scale. A clock that followed the time scale would need about 120 at
    // 0.5.
    EXPECT_NEAR(frames, 60, 1);
    ASSERT_EQ(level.rig.Reports().size(), 1u);
    EXPECT_TRUE(level.rig.Reports()[0].success);
    EXPECT_FALSE(level.rig.Reports()[0].checkpoint);
    // Red at the end, its glow out, the box itself counted and thrown with the rest.
    const pw::Color c = level.g->glowMat->GetColor("_Color");
    EXPECT_NEAR(c.r, 1.0f, 0.02f);
    EXPECT_NEAR(c.g, 0.0f, 0.02f);
    EXPECT_FLOAT_EQ(level.g->glowMat->GetFloat("_GlowPower"), 0.0f);
    EXPECT_TRUE(glow->IsMarked());
    EXPECT_FALSE(glow->GetComponent<pw::Rigidbody>()->isKinematic());
    EXPECT_GE(level.g->_score, 10);
  }
}

TEST(BoxShootCareer, ANewAttemptCancelsAMegaExplosionStillRunning) {
  BoxLevel level;
  ASSERT_NE(level.g, nullptr);
  level.Tap();
  level.Shot();
  Target* glow = level.g->SpecialTarget();
  MiniGameRig::Enter(BoxLevel::Zone(glow), level.BallBody());
  level.rig.Frames(10);
  level.g->Restart(false);
  EXPECT_FALSE(level.g->MegaExplosion());
  EXPECT_FALSE(glow->GetComponent<pw::Rigidbody>()->isKinematic());
  // Ten of the sixty frames had run, so 90 more would bring out the report of an explosion that
  // survived the restart.
  level.rig.Frames(90);
  EXPECT_TRUE(level.rig.Reports().empty());
}

TEST(BoxShootCareer, AShotClosesOnceTheBoxesRestPastOneAndAHalfSecondsOrAtThreeWhileTheyRock) {
  struct Case {
    bool rocking;
    float closesAt;
  } cases[] = {{false, 1.5f}, {true, 3.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rocking);
    BoxLevel level;
    ASSERT_NE(level.g, nullptr);
    level.Tap();
    level.Shot();
    pw::Rigidbody* top = level.g->Targets().back()->GetComponent<pw::Rigidbody>();
    // Starts at one because Shot has already run a frame. The expected closing is then at about
    // frame 90 for resting boxes and 180 for rocking ones.
    int frames = 1;
    while (level.rig.Reports().empty() && frames < 400) {
      // Set again before each frame, since a single push would die down and let the box come to
      // rest.
      if (c.rocking) top->SetAngularVelocity({0.0f, 0.0f, 0.3f});
      level.rig.Frame();
      ++frames;
    }
    ASSERT_EQ(level.rig.Reports().size(), 1u);
    EXPECT_TRUE(level.rig.Reports()[0].checkpoint);
    EXPECT_NEAR(frames / 60.0f, c.closesAt, 2.5f / 60.0f);
  }
}
