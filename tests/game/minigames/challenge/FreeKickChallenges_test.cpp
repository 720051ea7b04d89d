/*
 * Plays the lit-target, drifting-target, cone-rack, grid and shooting-range free-kick challenges,
 * and checks which challenge rows the catalogue refuses. Apart from the bounce and row checks, a
 * test describes a level with Level, hands it to a Kick or Rack fixture, and passes the first tap
 * with Play. Hits are then staged by entering zones with the ball's body, by marking cones or by
 * setting result flags. Outcomes are read from the report list: success, the running value, and
 * checkpoint, which tells a counted step from a result that closes the attempt. Some tests write
 * the game's timer and ballShot directly, to reach a limit without playing up to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TextMesh.h"
#include "game/content/DailyChallengeDefinition.h"
#include "game/content/PratciseDatabase.h"
#include "game/match/Ball.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/challenge/ShootingRangeCareer.h"
#include "game/minigames/challenge/TargetShootGames.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "game/practice/Target.h"
#include "support/MiniGameRig.h"

using LT = LevelChallengeType;
using LF = LevelChallengeTypeFlag;
using pwtest::MiniGameRig;
using pwtest::RigLevel;

namespace {
// The frame length the tests count with: Seconds(1.6f) becomes 96 frames, and the drift test
// derives its step length from it. It has to match the time the rig gives a frame.
constexpr float Dt = 1.0f / 60.0f;

// The ranks run from the easiest limit to the hardest: falling for Time, as in {60, 40, 25}, and
// rising for Score, as in {150, 300, 450}. Attempts and objectives left at 0 mean that the row
// sets none.
RigLevel Level(const char* data, LT type, LF flags, std::vector<int> ranks, int attempts = 0, int objectives = 0) {
  RigLevel l;
  l.data = data;
  l.challenge = type;
  l.flags = flags;
  l.ranks = std::move(ranks);
  l.attempts = attempts;
  l.objectives = objectives;
  return l;
}

// A free-kick challenge of the game made here, waiting for its first tap.
template <class T>
struct Kick {
  explicit Kick(RigLevel level, MiniGameRegistry::Builder layout = nullptr) : rig(MiniGameRig::Options{6, {}, "", false}) {
    // The replacement layout has to be in place before Start, which creates the game from it.
    if (layout) rig.UseTemplate(std::move(layout));
    rig.Start(level);
    rig.RunUntil([this] { return game() != nullptr; }, 300);
  }
  T* game() const { return rig.As<T>(); }
  void Play() {
    rig.Tap();
    rig.Frames(2);
  }
  // Frames until `seconds` of game time have passed.
  void Seconds(float seconds) { rig.Frames(static_cast<int>(std::lround(seconds / Dt))); }
  static pw::GameObject* BallBody() { return Ball::Instance()->gameObject(); }
  // The ball's first child that has a collider, or null if there is none. The tests send it into
  // zones to show that this trigger does not count as the ball.
  static pw::GameObject* Pickup() {
    for (pw::Transform* c : Ball::Instance()->transform().children())
      if (c->gameObject()->GetComponent<pw::Collider>()) return c->gameObject();
    return nullptr;
  }
  // A real kick away from every target, back towards our own half.
  static void Strike() { Ball::Instance()->FreeKickShoot({180.0f, 30.0f, 0.0f}, 0.3f); }
  // Needs at least one report, as back() on an empty list is undefined. The tests check the count
  // first.
  const pwtest::RigReport& Last() const { return rig.Reports().back(); }
  MiniGameRig rig;
};

// Returns a snapshot in the order of the zones, skipping empty references. A zone stays in the
// returned list when its tag changes later, and the tests use that to look at a lit zone after its
// hit.
std::vector<PratciseCheckpoint*> Tagged(const std::vector<pw::Ref<PratciseCheckpoint>>& zones, int tag) {
  std::vector<PratciseCheckpoint*> out;
  for (const auto& z : zones)
    if (z && z->IntData() == tag) out.push_back(z.Get());
  return out;
}

// Compares the whole text of each label, so "+15" does not match a label reading "+150".
bool FloatsText(PratciseData* g, const std::string& text) {
  std::vector<pw::TextMesh*> texts;
  g->gameObject()->GetComponentsInChildren<pw::TextMesh>(texts, true);
  return std::any_of(texts.begin(), texts.end(), [&](pw::TextMesh* t) { return t->text() == text; });
}
}  // namespace

// ---- lit targets ----

TEST(TargetShootCareer, FourLitZonesStayLitAcrossTheTimedShotsAndTheLastHitCloses) {
  Kick<TargetShootCareer> k(Level(TargetShootCareer::Name, LT::Time, LF::Time, {60, 40, 25}));
  TargetShootCareer* g = k.game();
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->checkpoints.size(), 8u);
  auto lit = Tagged(g->checkpoints, 1);
  ASSERT_EQ(lit.size(), 4u);
  // The zones that are not lit are switched off altogether, not just coloured differently.
  for (auto& z : g->checkpoints) EXPECT_EQ(z->gameObject()->activeSelf(), z->IntData() == 1);
  k.Play();
  // Neither the pick-up trigger nor an unlit zone counts.
  MiniGameRig::Enter(lit[0], k.Pickup());
  // An entry into a dark zone is forced here although the zone is inactive, and it still must not
  // count.
  MiniGameRig::Enter(Tagged(g->checkpoints, 2)[0], k.BallBody());
  k.rig.Frame();
  EXPECT_TRUE(k.rig.Reports().empty());
  // A counted hit: no block, the clock runs on.
  MiniGameRig::Enter(lit[0], k.BallBody());
  k.rig.Frame();
  ASSERT_EQ(k.rig.Reports().size(), 1u);
  EXPECT_TRUE(k.Last().success);
  EXPECT_TRUE(k.Last().checkpoint);
  // The hit turns the tag from 1 to 2, which takes the zone out of the lit set for the rest of the
  // run.
  EXPECT_EQ(lit[0]->IntData(), 2);
  EXPECT_FALSE(g->Blocked());
  const float t0 = g->_timer;
  k.rig.Frames(10);
  EXPECT_GT(g->_timer, t0);
  // The game's own next shot keeps the lit zones; the controller counts no attempt.
  const int attempts = k.rig.Game()->ActualAttempts();
  // Next uses up the permission to shoot and ballShot marks the ball as under way. After
  // NextShotAfter the game has to clear the mark and allow a shot again without any tap.
  g->Next();
  g->ballShot = true;
  k.Seconds(TargetShootCareer::NextShotAfter + 0.1f);
  EXPECT_FALSE(g->ballShot);
  EXPECT_TRUE(k.rig.Game()->CanShoot());
  EXPECT_EQ(k.rig.Game()->ActualAttempts(), attempts);
  EXPECT_EQ(Tagged(g->checkpoints, 1).size(), 3u);
  // The three entries come without a frame between them, yet each has to give its own report.
  // Together with the first hit that makes four, and just the last one closes the run.
  for (size_t i = 1; i < lit.size(); ++i) MiniGameRig::Enter(lit[i], k.BallBody());
  k.rig.Frame();
  ASSERT_EQ(k.rig.Reports().size(), 4u);
  EXPECT_TRUE(k.rig.Reports()[2].checkpoint);
  EXPECT_FALSE(k.Last().checkpoint);
  EXPECT_TRUE(g->Blocked());
  ASSERT_TRUE(k.rig.End().has_value());
  EXPECT_TRUE(k.rig.End()->won);
  EXPECT_EQ(k.rig.End()->rank, 3);  // well under 25 s
}

TEST(TargetShootCareer, WithFewerThanFourZonesEveryZoneIsLit) {
  auto threeZones = [](pw::GameObject* go) {
    // Starts from the catalogue's own layout and trims it, so everything but the number of zones
    // stays as in the game. The static_cast relies on the builder having been looked up by this
    // game's name.
    PratciseData* d = MiniGameCatalog::Find(TargetShootCareer::Name)->build(go);
    auto* g = static_cast<TargetShootCareer*>(d);
    while (g->checkpoints.size() > 3) {
      // The object is destroyed before its entry is dropped, because that entry is what leads to
      // it.
      pw::Destroy(g->checkpoints.back()->gameObject());
      g->checkpoints.pop_back();
    }
    return d;
  };
  Kick<TargetShootCareer> k(Level(TargetShootCareer::Name, LT::Time, LF::Time, {60, 40, 25}), threeZones);
  ASSERT_NE(k.game(), nullptr);
  EXPECT_EQ(Tagged(k.game()->checkpoints, 1).size(), 3u);
}

// What each flag, a shot come to rest and a hit report in every challenge type.
TEST(TargetShootCareer, TheReportTableOfEachChallengeType) {
  struct Case {
    LT type;
    bool missesFail;  // flags and a ball at rest
    int hitReports;
    bool hitCloses;
  };
  // In Time a miss goes unreported and a hit is a counted step; in Attempts each result closes the
  // attempt; in Score this game reports neither.
  for (Case c : {Case{LT::Time, false, 1, false}, Case{LT::Attempts, true, 1, true}, Case{LT::Score, false, 0, false}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Kick<TargetShootCareer> k(Level(TargetShootCareer::Name, c.type, LF::None, {60, 40, 25}, 10));
    TargetShootCareer* g = k.game();
    k.Play();
    for (auto flags : {std::array<bool, 3>{true, false, false}, {false, true, false}, {false, false, true}}) {
      k.rig.BallFlags(flags[0], flags[1], flags[2]);
      k.rig.Frame();
      // In Attempts the failure has blocked the level, so it takes a tap before the next flag can
      // count. The other types simply play on.
      if (c.missesFail) k.Play();
    }
    // Marked as shot while the ball lies still, which the game takes as a shot that has ended
    // without a hit.
    g->ballShot = true;  // a shot that has come to rest
    k.rig.Frame();
    // Three flags and one ball at rest: four failures where misses count, none elsewhere.
    ASSERT_EQ(k.rig.Reports().size(), c.missesFail ? 4u : 0u);
    for (const auto& r : k.rig.Reports()) {
      EXPECT_FALSE(r.success);
      EXPECT_FALSE(r.force);
    }
    if (c.missesFail) k.Play();
    g->Next();
    EXPECT_FALSE(k.rig.Game()->CanShoot());  // one shot per start
    g->Next();
    EXPECT_FALSE(k.rig.Game()->CanShoot());
    // The failures from above are still in the list, so the hit is measured as a difference.
    const size_t before = k.rig.Reports().size();
    MiniGameRig::Enter(Tagged(g->checkpoints, 1)[0], k.BallBody());
    k.rig.Frame();
    ASSERT_EQ(static_cast<int>(k.rig.Reports().size() - before), c.hitReports);
    if (!c.hitReports) continue;
    EXPECT_TRUE(k.Last().success);
    EXPECT_EQ(k.Last().checkpoint, !c.hitCloses);
    EXPECT_EQ(g->Blocked(), c.hitCloses);
  }
}

TEST(TargetShootCareer, TheClockFailsAtTheLimitAndTwoSecondsLaterWhileAShotFlies) {
  for (bool flying : {false, true}) {
    SCOPED_TRACE(flying);
    Kick<TargetShootCareer> k(Level(TargetShootCareer::Name, LT::Time, LF::Time, {10, 8, 6}));
    TargetShootCareer* g = k.game();
    k.Play();
    g->ballShot = flying;
    // One frame adds about 0.017 s. From 9.99 that passes the limit of 10 at once. From 11.9 it
    // gives 11.917, still inside the two seconds of grace, and the nine frames that follow bring
    // it to about 12.07, past 12.
    g->_timer = flying ? 11.9f : 9.99f;
    k.rig.Frame();
    if (flying) {
      EXPECT_TRUE(k.rig.Reports().empty());
      k.Seconds(0.15f);
    }
    ASSERT_EQ(k.rig.Reports().size(), 1u);
    EXPECT_FALSE(k.Last().success);
    EXPECT_FALSE(k.Last().force);
    EXPECT_TRUE(g->Blocked());
  }
}

// ---- the drifting target ----

TEST(TargetShootCareer2, TheTargetBouncesOffEachEdgeAndBothInACorner) {
  // Bounce works from the position and direction passed in, so a bare object will do and no level
  // is started.
  TargetShootCareer2 g;
  const pw::Vector3 d{0.3f, 0.6f, 0.8f};
  struct Case {
    pw::Vector3 at, want;
  };
  // The limits are y 2 to 5 and z -8.3 to 8.3, and the direction is turned inwards at whichever is
  // reached: at y 5.2 and z 8.5 both components become negative. Standing exactly on y 2 or z -8.3
  // already counts as reaching it. A bounce also drops the x component, so just the case in the
  // middle keeps its 0.3.
  for (Case c : {Case{{0, 2.0f, 0}, {0, 0.6f, 0.8f}}, Case{{0, 5.01f, 0}, {0, -0.6f, 0.8f}},
                 Case{{0, 3.0f, -8.3f}, {0, 0.6f, 0.8f}}, Case{{0, 3.0f, 8.4f}, {0, 0.6f, -0.8f}},
                 Case{{0, 5.2f, 8.5f}, {0, -0.6f, -0.8f}}, Case{{0, 1.9f, -8.4f}, {0, 0.6f, 0.8f}},
                 Case{{0, 3.0f, 0}, {0.3f, 0.6f, 0.8f}}}) {
    SCOPED_TRACE(testing::Message() << c.at.y << "," << c.at.z);
    const pw::Vector3 got = g.Bounce(c.at, c.at.y > 4.9f || c.at.z > 8.3f ? pw::Vector3(0.3f, 0.6f, 0.8f) : d);
    EXPECT_FLOAT_EQ(got.x, c.want.x);
    EXPECT_FLOAT_EQ(got.y, c.want.y);
    EXPECT_FLOAT_EQ(got.z, c.want.z);
  }
}

TEST(TargetShootCareer2, DriftsAtTwoMetresASecondInItsFrameAndEveryResultIsZero) {
  // The game never reads its row: no clock runs and every result is 0.
  Kick<TargetShootCareer2> k(Level(TargetShootCareer2::Name, LT::Attempts, LF::Goals | LF::Attempts, {3, 5, 7}, 10));
  TargetShootCareer2* g = k.game();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->_challengeType, LT::Unknown);
  PratciseCheckpoint* t = g->targetCheckpoint.Get();
  const pw::Vector3 start = t->transform().localPosition();
  EXPECT_GE(start.y, 3.0f);
  EXPECT_LE(start.y, 4.0f);
  EXPECT_LE(std::fabs(start.z), 7.4f);
  k.Play();
  // Each extreme starts beyond the opposite end of the range, so the first frame replaces it.
  float lo = 10, hi = -10, left = 10, right = -10;
  // 900 frames are 15 s, or about 30 m of travel at 2 m/s, several times the height of the area.
  for (int f = 0; f < 900; ++f) {
    const pw::Vector3 a = t->transform().localPosition();
    k.rig.Frame();
    const pw::Vector3 b = t->transform().localPosition();
    // Each step must be 2 m/s times one frame, about 0.033 m. This has to hold across bounces too,
    // although they drop a component of the direction.
    if (f > 0) ASSERT_NEAR(pw::Vec3::Magnitude(b - a), 2.0f * Dt, 1e-3f);
    lo = std::min(lo, b.y), hi = std::max(hi, b.y), left = std::min(left, b.z), right = std::max(right, b.z);
  }
  // The target may pass an edge by one frame's step before it is turned back, so the bounds are
  // widened by that much.
  EXPECT_GE(lo, 2.0f - 2.0f * Dt);
  EXPECT_LE(hi, 5.0f + 2.0f * Dt);
  EXPECT_GE(left, -8.3f - 2.0f * Dt);
  EXPECT_LE(right, 8.3f + 2.0f * Dt);
  EXPECT_EQ(g->_timer, 0.0f);
  // Hit: success 0; the board around it: failure 0; a flag: failure 0.
  MiniGameRig::Enter(t, k.Pickup());
  // The pick-up trigger went in just before; the single report expected below shows that the ball
  // alone was counted.
  MiniGameRig::Enter(t, k.BallBody());
  k.rig.Frame();
  ASSERT_EQ(k.rig.Reports().size(), 1u);
  EXPECT_TRUE(k.Last().success);
  EXPECT_FALSE(k.Last().checkpoint);
  EXPECT_FLOAT_EQ(k.Last().value, 0.0f);
  std::vector<PratciseCheckpoint*> zones;
  g->gameObject()->GetComponentsInChildren<PratciseCheckpoint>(zones, true);
  // The board carries tag 2. The result is dereferenced unchecked, so the layout has to contain
  // such a zone.
  PratciseCheckpoint* board = *std::find_if(zones.begin(), zones.end(), [](auto* z) { return z->IntData() == 2; });
  // The hit has closed the attempt, so a tap is needed before the board can give a report of its
  // own.
  k.rig.Tap();
  k.rig.Frames(2);
  MiniGameRig::Enter(board, k.BallBody());
  k.rig.Tap();
  k.rig.Frames(2);
  k.rig.BallFlags(false, true, false);
  k.rig.Frame();
  ASSERT_EQ(k.rig.Reports().size(), 3u);
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_FALSE(k.rig.Reports()[i].success);
    EXPECT_FLOAT_EQ(k.rig.Reports()[i].value, 0.0f);
  }
}

// ---- the cone rack ----

namespace {
struct Rack : Kick<TargetShootCareer3> {
  using Kick::Kick;
  // A shot under way (the game takes a moving ball as the start of the shot).
  void Shoot() { game()->ballShot = true; }
  void Roll(Target* t) {
    // An awake body is what the game takes for a rolling cone. The test repeats this before each
    // frame, so that the body cannot fall asleep during the wait. A target without a rigidbody is
    // left as it is.
    if (auto* rb = t->GetComponent<pw::Rigidbody>()) rb->WakeUp();
  }
};
}  // namespace

TEST(TargetShootCareer3, AShotSettlesAfterOneAndAHalfSecondsAtRestOrThreeWhileAConeRolls) {
  struct Case {
    float at;
    bool rolling;
    bool settled;
  };
  // The times lie just either side of the limits: 84 and 96 frames around 90 for cones at rest,
  // 174 and 186 around 180 while one rolls.
  for (Case c : {Case{1.4f, false, false}, Case{1.6f, false, true}, Case{2.9f, true, false}, Case{3.1f, true, true}}) {
    SCOPED_TRACE(testing::Message() << c.at << (c.rolling ? " rolling" : ""));
    Rack k(Level(TargetShootCareer3::Name, LT::Attempts, LF::Attempts, {5, 3, 1}, 5));
    TargetShootCareer3* g = k.game();
    ASSERT_EQ(g->kuzeles.size(), 10u);
    k.Play();
    k.Shoot();
    for (int f = 0; f < static_cast<int>(std::lround(c.at / Dt)); ++f) {
      // One moving cone out of the ten is enough to hold up the whole shot.
      if (c.rolling) k.Roll(g->kuzeles[3].Get());
      k.rig.Frame();
    }
    EXPECT_EQ(g->_objectives, c.settled ? 1 : 0);
    EXPECT_EQ(k.rig.Reports().size(), c.settled ? 1u : 0u);  // a counted step with shots left
    if (c.settled) EXPECT_TRUE(k.Last().checkpoint);
  }
}

TEST(TargetShootCareer3, KnockedConesCountEvenWhenBlockedAndStayDownForTheRestOfTheRun) {
  Rack k(Level(TargetShootCareer3::Name, LT::Attempts, LF::Attempts, {5, 3, 1}, 0));
  TargetShootCareer3* g = k.game();
  EXPECT_EQ(g->MaxNumberOfResets, 5);  // no shot count on the row: five
  // Aim (0, 0), at the arrow's lower limit, which reaches the grass here.
  EXPECT_FLOAT_EQ(k.rig.Game()->ShootingArrowY(), TargetShootCareer3::GroundAim);
  k.Play();
  k.Shoot();
  // Knocks the cone over as far as the count is concerned, without any physics.
  g->kuzeles[0]->ForceUpdateCounter();
  k.Seconds(1.6f);  // settled: the next shot, the knocked cone gone
  // The number is that of the current shot, starting at 1, so one settled shot gives 2. After the
  // fifth it goes back to 0.
  EXPECT_EQ(g->NumberOfResets(), 2);
  EXPECT_FALSE(g->kuzeles[0]->gameObject()->activeSelf());
  EXPECT_TRUE(g->kuzeles[1]->gameObject()->activeSelf());
  // Four more shots with nothing down: the fifth settle closes the run as a failure.
  for (int shot = 2; shot <= 5; ++shot) {
    k.Shoot();
    k.Seconds(1.6f);
  }
  ASSERT_FALSE(k.rig.Reports().empty());
  EXPECT_FALSE(k.Last().success);
  // The value is the number of shots taken, not of cones: five shots were used and one cone was
  // down.
  EXPECT_FLOAT_EQ(k.Last().value, 5.0f);
  EXPECT_EQ(g->NumberOfResets(), 0);
  EXPECT_TRUE(g->Blocked());
  // A cone falling after the shot settled still counts.
  const int before = g->_score;
  // The level is blocked by now, and the count has to go up all the same.
  g->kuzeles[5]->ForceUpdateCounter();
  EXPECT_EQ(g->_score, before + 1);
}

TEST(TargetShootCareer3, ScoreRacksEveryShotAfreshAtFifteenACone) {
  Rack k(Level(TargetShootCareer3::Name, LT::Score, LF::Score | LF::Attempts, {150, 300, 450}, 3));
  TargetShootCareer3* g = k.game();
  k.Play();
  for (int shot = 1; shot <= 3; ++shot) {
    SCOPED_TRACE(shot);
    // The points are added when a cone goes down, before the shot settles. Four cones at 15 make
    // 60 a shot, so the total runs 60, 120, 180.
    for (int i = 0; i < 4; ++i) g->kuzeles[i]->ForceUpdateCounter();
    EXPECT_EQ(g->_score, 60 * shot);
    EXPECT_TRUE(FloatsText(g, "+15"));
    k.Shoot();
    k.Seconds(1.6f);
    ASSERT_EQ(static_cast<int>(k.rig.Reports().size()), shot);
    EXPECT_FLOAT_EQ(k.Last().value, 60.0f * shot);
    // The first two shots are counted steps; the third uses up the row's three attempts and closes
    // the run.
    EXPECT_EQ(k.Last().checkpoint, shot < 3);
    // After the last shot there is no new rack to look at.
    if (shot < 3)
      for (auto& t : g->kuzeles) EXPECT_TRUE(t->gameObject()->activeSelf() && !t->IsMarked());
  }
  ASSERT_TRUE(k.rig.End().has_value());
  EXPECT_TRUE(k.rig.End()->won);
  // The final 180 passes the first limit of 150 but not the second of 300.
  EXPECT_EQ(k.rig.End()->rank, 1);
}

TEST(TargetShootCareer3, TimeEndsWhenEveryConeIsDownOrTheClockRunsOut) {
  for (bool allDown : {true, false}) {
    SCOPED_TRACE(allDown);
    Rack k(Level(TargetShootCareer3::Name, LT::Time, LF::Time, {30, 20, 10}));
    TargetShootCareer3* g = k.game();
    k.Play();
    k.Shoot();
    const size_t n = allDown ? g->kuzeles.size() : 3;
    for (size_t i = 0; i < n; ++i) g->kuzeles[i]->ForceUpdateCounter();
    // With every cone down the run is won when the shot settles. With three down the same wait
    // just leads to the next shot.
    k.Seconds(1.6f);
    if (!allDown) {
      EXPECT_TRUE(k.rig.Reports().empty());  // no counted steps in Time: the next shot
      // Puts the clock on the longest of the three limits, so the next frame has to fail the run.
      g->_timer = 30.0f;
      k.rig.Frame();
    }
    ASSERT_EQ(k.rig.Reports().size(), 1u);
    EXPECT_EQ(k.Last().success, allDown);
    EXPECT_FALSE(k.Last().checkpoint);
  }
}

// ---- the grid ----

TEST(TargetShootCareer4, AHitLightsUpDownAndSidewaysWithinItsRow) {
  struct Case {
    int e;
    std::vector<int> lit;
  };
  // The zones lie in rows of four, and the expected order is e-4, e+4, e-1, e+1. Zone 7 ends its
  // row, so 8 is not its neighbour although the number follows; zone 0 has nothing before it and
  // keeps 4 and 1.
  for (const Case& c : {Case{0, {4, 1}}, Case{4, {0, 8, 5}}, Case{5, {1, 9, 4, 6}}, Case{7, {3, 11, 6}},
                        Case{1, {5, 0, 2}}, Case{9, {5, 8, 10}}, Case{11, {7, 10}}}) {
    SCOPED_TRACE(c.e);
    EXPECT_EQ(TargetShootCareer4::Neighbours(c.e, 12), c.lit);
  }
  Kick<TargetShootCareer4> k(Level(TargetShootCareer4::Name, LT::Time, LF::Time, {90, 60, 40}));
  TargetShootCareer4* g = k.game();
  ASSERT_EQ(g->checkpoints.size(), 12u);
  k.Play();
  // Collects the lit zones in rising index order, so the result can be compared with a plain list.
  // In this game tag 2 means lit, the opposite of the lit-target game.
  auto litSet = [&] {
    std::vector<int> out;
    for (size_t i = 0; i < g->checkpoints.size(); ++i)
      if (g->checkpoints[i]->IntData() == 2) out.push_back(static_cast<int>(i));
    return out;
  };
  MiniGameRig::Enter(g->checkpoints[4].Get(), k.Pickup());
  EXPECT_TRUE(litSet().empty());
  // Any other body lights: here the footballer's.
  MiniGameRig::Enter(g->checkpoints[4].Get(), g->Kicker()->gameObject());
  EXPECT_EQ(litSet(), (std::vector<int>{0, 4, 5, 8}));
  // An already lit zone changes nothing, and the neighbours of 5 that are lit stay as they are.
  MiniGameRig::Enter(g->checkpoints[5].Get(), k.BallBody());
  // Had the second entry worked like a first one, 1, 6 and 9 would be lit as well.
  EXPECT_EQ(litSet(), (std::vector<int>{0, 4, 5, 8}));
  // Zone 7 lights 3, 6, 7 and 11, and zone 2 adds 1 and 2, which leaves 9 and 10 dark.
  for (int e : {7, 2}) MiniGameRig::Enter(g->checkpoints[e].Get(), k.BallBody());
  k.rig.Frame();
  EXPECT_TRUE(k.rig.Reports().empty());
  EXPECT_EQ(litSet(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 11}));
  // Zone 10 lights itself and 9, the last two, so a neighbour that was not hit can complete the
  // grid too.
  MiniGameRig::Enter(g->checkpoints[10].Get(), k.BallBody());  // the completing hit
  k.rig.Frame();
  EXPECT_EQ(litSet().size(), 12u);
  ASSERT_EQ(k.rig.Reports().size(), 1u);
  EXPECT_TRUE(k.Last().success);
  EXPECT_FALSE(k.Last().checkpoint);
  EXPECT_TRUE(g->Blocked());
}

TEST(TargetShootCareer4, AttemptsFailOnTheLastShotAndNeverWithoutAShotLimit) {
  for (int limit : {3, 0}) {
    SCOPED_TRACE(limit);
    Kick<TargetShootCareer4> k(Level(TargetShootCareer4::Name, LT::Attempts, LF::Attempts, {6, 4, 2}, limit));
    TargetShootCareer4* g = k.game();
    EXPECT_EQ(g->MaxAttempts, limit);
    k.Play();
    // Tries one shot more than the limit of 3. There the loop stops early on the blocked level;
    // with a limit of 0 all four are taken.
    for (int shot = 1; shot <= 4 && !g->Blocked(); ++shot) {
      g->Next();
      // The ball goes away from the grid, so no zone lights up and the shot count alone decides.
      k.Strike();
      k.Seconds(TargetShootCareer4::NextShotAfter + 0.05f);
    }
    if (limit == 3) {
      ASSERT_EQ(k.rig.Failures(), 1);
      EXPECT_EQ(k.rig.Successes(), 2);  // counted after shots 1 and 2
      // The failing shot does not move the number on, so it stays at 3. Without a limit it already
      // stands at the fifth shot after four are taken.
      EXPECT_EQ(g->AttemptNum(), 3);
      EXPECT_FLOAT_EQ(k.Last().value, 3.0f);
    } else {
      EXPECT_EQ(k.rig.Failures(), 0);
      EXPECT_EQ(k.rig.Successes(), 4);
      EXPECT_EQ(g->AttemptNum(), 5);
      for (size_t i = 0; i < k.rig.Reports().size(); ++i) {
        EXPECT_TRUE(k.rig.Reports()[i].checkpoint);
        EXPECT_FLOAT_EQ(k.rig.Reports()[i].value, static_cast<float>(i + 1));  // shots taken
      }
    }
  }
}

// ---- the shooting range ----

namespace {
// Looks a target up by the value on its zone, passing over targets that have no zone. With several
// of the same value the first is returned; with none the result is null.
Target* RangeTarget(ShootingRangeCareer* g, int value) {
  for (auto& b : g->balls)
    if (PratciseCheckpoint* z = ShootingRangeCareer::TargetZone(b.Get()); z && z->IntData() == value) return b.Get();
  return nullptr;
}
}  // namespace

TEST(ShootingRangeCareer, AValueTwoTargetAddsFiveHundredAndStaysAwayUntilTheRunRestarts) {
  Kick<ShootingRangeCareer> k(Level(ShootingRangeCareer::Name, LT::Score, LF::Score | LF::Attempts, {750, 1500, 2250}, 10));
  ShootingRangeCareer* g = k.game();
  ASSERT_EQ(g->balls.size(), 6u);
  Target* two = RangeTarget(g, 2);
  ASSERT_NE(two, nullptr);
  // Blocked from creation until the first play.
  MiniGameRig::Enter(ShootingRangeCareer::TargetZone(two), k.BallBody());
  EXPECT_TRUE(k.rig.Reports().empty());
  k.Play();
  MiniGameRig::Enter(ShootingRangeCareer::TargetZone(two), k.Pickup());
  MiniGameRig::Enter(ShootingRangeCareer::TargetZone(two), k.BallBody());
  k.rig.Frame();
  ASSERT_EQ(k.rig.Reports().size(), 1u);
  EXPECT_TRUE(k.Last().success);
  EXPECT_FLOAT_EQ(k.Last().value, 500.0f);
  EXPECT_TRUE(FloatsText(g, "+500"));
  EXPECT_TRUE(two->IsMarked());
  k.rig.Tap();
  k.rig.Frames(2);
  // The hit just marks the target; it disappears with the restart that follows the tap.
  EXPECT_FALSE(two->gameObject()->activeSelf());
  // A miss: a failure with the score so far; the kicker is back on his spot.
  g->Kicker()->SetPosition({0, 0, 0}, true);
  // An entry without a body must not score: the value reported below is still 500.
  MiniGameRig::Enter(ShootingRangeCareer::TargetZone(RangeTarget(g, 1)), nullptr);
  k.rig.BallFlags(false, false, true);
  k.rig.Frame();
  EXPECT_FALSE(k.Last().success);
  EXPECT_FLOAT_EQ(k.Last().value, 500.0f);
  k.rig.Tap();
  k.rig.Frames(2);
  const pw::Vector3 spot = g->kick.playerPosition->transform().position();
  EXPECT_NEAR(g->Kicker()->transform().position().x, spot.x, 1e-3f);
  EXPECT_NEAR(g->Kicker()->transform().position().z, spot.z, 1e-3f);
  // A failed attempt does not bring the target back either.
  EXPECT_FALSE(two->gameObject()->activeSelf());
}

TEST(ShootingRangeCareer, ATimedShotCountsItsFirstTargetOnlyAndAMissStartsTheNextShotAtOnce) {
  Kick<ShootingRangeCareer> k(Level(ShootingRangeCareer::Name, LT::Time, LF::Time, {60, 45, 30}, 0, 6));
  ShootingRangeCareer* g = k.game();
  k.Play();
  Target* a = RangeTarget(g, 1);
  Target* b = RangeTarget(g, 3);
  MiniGameRig::Enter(ShootingRangeCareer::TargetZone(a), k.BallBody());
  // The second target is struck in the same shot and gives no report of its own, because the first
  // has already set ColliderHit.
  MiniGameRig::Enter(ShootingRangeCareer::TargetZone(b), k.BallBody());
  k.rig.Frame();
  ASSERT_EQ(k.rig.Reports().size(), 1u);
  EXPECT_TRUE(k.Last().checkpoint);
  EXPECT_TRUE(g->ColliderHit());
  EXPECT_FALSE(g->Blocked());
  // The ball flies on into the misses: the next shot at once, without a report.
  std::vector<PratciseCheckpoint*> zones;
  g->gameObject()->GetComponentsInChildren<PratciseCheckpoint>(zones, true);
  // Zones with a value below 1 are the misses. The search result is used unchecked, so the layout
  // must have one.
  PratciseCheckpoint* miss = *std::find_if(zones.begin(), zones.end(), [](auto* z) { return z->IntData() < 1; });
  g->Next();
  // Next has used up the shot. The entry into the miss has to give it back within the same call,
  // as no frame is stepped in between.
  EXPECT_FALSE(k.rig.Game()->CanShoot());
  MiniGameRig::Enter(miss, k.BallBody());
  EXPECT_TRUE(k.rig.Game()->CanShoot());
  EXPECT_FALSE(g->ColliderHit());
  EXPECT_FALSE(a->gameObject()->activeSelf());
  // This target was hit as well but not counted, and it still goes away when the next shot starts.
  EXPECT_FALSE(b->gameObject()->activeSelf());
  k.rig.Frame();
  EXPECT_EQ(k.rig.Reports().size(), 1u);
  // Out of time with a shot under way: two seconds of grace.
  g->ballShot = true;
  // The limit is 60, so the grace ends at 62. One frame brings the clock to about 61.92 and
  // nothing happens; nine more take it to about 62.07 and the run fails.
  g->_timer = 61.9f;
  k.rig.Frame();
  EXPECT_EQ(k.rig.Reports().size(), 1u);
  k.Seconds(0.15f);
  ASSERT_EQ(k.rig.Reports().size(), 2u);
  EXPECT_FALSE(k.Last().success);
}

// ---- content ----

TEST(FreeKickChallenges, ScoreRowsOfTheLitTargetsAndTheGridAreRefusedByName) {
  // The checks look games up in the catalogue, so it is filled first.
  MiniGameCatalog::RegisterAll();
  for (const char* game : {TargetShootCareer::Name, TargetShootCareer4::Name}) {
    SCOPED_TRACE(game);
    PratciseDefinition def;
    def.data = game;
    DailyChallengeDefinition row;
    row.id = 77;
    row.type = LT::Score;
    const auto problems = MiniGameCatalog::CheckChallengeRow("Databases/dailyChallenges", row, &def);
    ASSERT_EQ(problems.size(), 1u);
    // The message has to name both the row and the game, so that whoever edits the table can find
    // the entry.
    EXPECT_NE(problems[0].find("row 77"), std::string::npos);
    EXPECT_NE(problems[0].find(game), std::string::npos);
    // The same row with just its type changed passes, which pins the refusal on Score.
    row.type = LT::Attempts;
    EXPECT_TRUE(MiniGameCatalog::CheckChallengeRow("Databases/dailyChallenges", row, &def).empty());
  }
  // The drifting target ranks only by hits counted as goals.
  PratciseDefinition def;
  def.data = TargetShootCareer2::Name;
  DailyChallengeDefinition row;
  row.id = 78;
  row.type = LT::Attempts;
  // With the Attempts flag alone the row is refused; adding Goals is what makes it acceptable.
  row.typeFlag = LF::Attempts;
  EXPECT_EQ(MiniGameCatalog::CheckChallengeRow("Databases/VudLevels", row, &def).size(), 1u);
  row.typeFlag = LF::Goals | LF::Attempts;
  EXPECT_TRUE(MiniGameCatalog::CheckChallengeRow("Databases/VudLevels", row, &def).empty());
}
