/*
 * Runs four career drills, three of movement and one of dribbling, on a frame-stepped rig and
 * checks how zone entries, moves and restarts become reports. A Drill starts the level and waits
 * for its game object; Play then taps to begin the attempt. Tests inject zone events with
 * MiniGameRig::Enter and Exit instead of walking a footballer there, advance a frame, and read the
 * result from rig.Reports(). The footballers' controller is a steering double, whose flags start
 * tricks and sprints and whose lists record the stops and sprint orders it was given.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/match/CameraFollowTarget.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match/Ball.h"
#include "game/match/Team.h"
#include "game/minigames/career/DribblingPratcise.h"
#include "game/minigames/career/MovementCareer1.h"
#include "game/minigames/career/MovementCareer2.h"
#include "game/minigames/career/MovementCareer3.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "support/MiniGameRig.h"
#include "support/SteeringController.h"

using pwtest::MiniGameRig;
using pwtest::RigLevel;

namespace {
// A career level of the game without a row, waiting for its first tap, on the steering double.
template <class T>
struct Drill {
  // The game object does not exist as soon as Start returns, so the constructor runs up to 300
  // frames until game() is non-null. The level is left untapped, which lets tests look at the
  // waiting state before they call Play.
  explicit Drill(uint64_t seed = 5) : rig(MiniGameRig::Options{seed, {}, "", true}) {
    RigLevel l;
    l.type = GameType::Pratcise;
    l.objectives = 3;
    l.attempts = 10;
    l.data = T::Name;
    rig.Start(l);
    rig.RunUntil([this] { return game() != nullptr; }, 300);
  }
  T* game() const { return rig.As<T>(); }
  // The two frames after the tap let it take effect, so zone events sent afterwards belong to a
  // running attempt. Tests that must catch the very first frames of play call rig.Tap()
  // themselves.
  void Play() {
    rig.Tap();
    rig.Frames(2);
  }
  pw::GameObject* body() const { return game()->Player()->gameObject(); }
  // The result is null when the footballer's controller is not the double, so check it before
  // reading its lists.
  pwtest::SteeringController* steering(SoccerPlayer* p) const {
    return dynamic_cast<pwtest::SteeringController*>(p->Controller());
  }
  MiniGameRig rig;
};

// A zone without a trigger counts as not live, and so does one whose trigger is disabled.
bool Live(PratciseCheckpoint* z) { return z->Trigger() && z->Trigger()->enabled(); }
bool Bursting(PratciseCheckpoint* z) { return z->ps && z->ps->isPlaying(); }
// Only red and green are compared, so a change in blue or alpha does not affect the result.
bool IsRed(PratciseCheckpoint* z) { return z->Fill()->color.r == PratciseCheckpoint::Red.r && z->Fill()->color.g == PratciseCheckpoint::Red.g; }
bool IsGreen(PratciseCheckpoint* z) { return z->Fill()->color.g == PratciseCheckpoint::Green.g && z->Fill()->color.r == PratciseCheckpoint::Green.r; }
}  // namespace

TEST(MovementCareer1, ARepeatedLaneIsRedrawnFromTheInnerThree) {
  Drill<MovementCareer1> d;  // the engine's random draws
  struct Case {
    int previous;
    std::set<int> want;
  };
  // Each wanted set is the five lanes -2 to 2 without the previous one. The value -5 is not a
  // lane, so it removes nothing and all five stay possible.
  for (const Case& c : {Case{2, {-2, -1, 0, 1}}, Case{-2, {-1, 0, 1, 2}}, Case{0, {-2, -1, 1, 2}}, Case{-5, {-2, -1, 0, 1, 2}}}) {
    SCOPED_TRACE(c.previous);
    std::set<int> seen;
    // With 2000 draws a reachable lane is practically certain to turn up, so comparing the sets
    // catches a lane that is never drawn as well as a repeated one.
    for (int i = 0; i < 2000; ++i) seen.insert(MovementCareer1::DrawLane(c.previous));
    EXPECT_EQ(seen, c.want);
  }
}

// Bursts lag one zone behind: entering zone 0 reveals zone 1 but bursts nothing, entering zone 1
// bursts zone 0, and entering zone 4 bursts zone 3 and reports the success.
TEST(MovementCareer1, ZonesShowOneAtATimeAndTheOneBeforeBursts) {
  Drill<MovementCareer1> d;
  MovementCareer1* g = d.game();
  ASSERT_EQ(g->checkpoints.size(), 5u);
  auto zone = [&](int i) { return g->checkpoints[i].Get(); };
  EXPECT_TRUE(Live(zone(0)));
  for (int i = 1; i < 5; ++i) EXPECT_FALSE(Live(zone(i))) << i;
  d.Play();
  MiniGameRig::Enter(zone(0), ::Ball::Instance()->gameObject());  // any body counts
  EXPECT_EQ(g->ExpectedCheckpoint(), 1);
  EXPECT_TRUE(Live(zone(1)));
  EXPECT_FALSE(Live(zone(2)));
  EXPECT_FALSE(Bursting(zone(0)));
  MiniGameRig::Enter(zone(1), d.body());
  EXPECT_TRUE(Bursting(zone(0)));
  MiniGameRig::Enter(zone(2), d.body());
  MiniGameRig::Enter(zone(3), d.body());
  MiniGameRig::Enter(zone(4), d.body());
  d.rig.Frame();
  ASSERT_EQ(d.rig.Reports().size(), 1u);
  EXPECT_TRUE(d.rig.Reports()[0].success);
  EXPECT_TRUE(Bursting(zone(3)));
  EXPECT_FALSE(Bursting(zone(4)));  // the finish never bursts
  // The restart has to silence bursts left over from the won attempt as well as set the expected
  // zone back to 0.
  g->Restart(false);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Bursting(zone(i))) << i;
  EXPECT_EQ(g->ExpectedCheckpoint(), 0);
}

TEST(MovementCareer1, AZoneOutOfTurnFailsRed) {
  Drill<MovementCareer1> d;
  d.Play();
  PratciseCheckpoint* two = d.game()->checkpoints[2].Get();
  // Zone 0 is expected at the start, so entering index 2 is out of turn. The zone that was entered
  // is the one painted red.
  MiniGameRig::Enter(two, d.body());
  d.rig.Frame();
  ASSERT_EQ(d.rig.Reports().size(), 1u);
  EXPECT_FALSE(d.rig.Reports()[0].success);
  EXPECT_TRUE(IsRed(two));
  auto* c = d.steering(d.game()->Player());
  ASSERT_NE(c, nullptr);
  ASSERT_FALSE(c->stops.empty());
  EXPECT_FLOAT_EQ(c->stops.back().time, 0.15f);
}

TEST(MovementCareer3, LanesAtLeastThreeApartWithTheOpponentsOnThemOver300Restarts) {
  Drill<MovementCareer3> d;
  MovementCareer3* g = d.game();
  ASSERT_EQ(g->checkpoints.size(), 5u);
  ASSERT_EQ(g->_enemyPlayer.size(), 4u);
  const auto defaults = g->DefaultPositions();
  std::set<float> first;
  for (int r = 0; r < 300; ++r) {
    g->Restart(false);
    // This starting value is never compared, because the spacing check begins at i = 1.
    float previous = 1000.0f;
    for (int i = 0; i < 4; ++i) {
      const pw::Vector3 p = g->checkpoints[i]->transform().position();
      // Lanes are 2.5 apart in z, measured from each zone's own default position: an offset of
      // -12.5 is lane -5 and an offset of 5 is lane 2.
      const float lane = (p.z - defaults[i].z) / 2.5f;
      EXPECT_GE(lane, -5.0f);
      EXPECT_LE(lane, 5.0f);
      // After lane 0 the next may be 3 or -3 but not 2. Only neighbours are compared, so zones 0
      // and 2 may share a lane.
      if (i > 0) EXPECT_GE(std::fabs(lane - previous), 3.0f);
      if (i == 0) first.insert(lane);
      previous = lane;
      EXPECT_NEAR(g->Opponent(i)->transform().position().z, p.z, 1e-4f);
    }
    EXPECT_EQ(g->checkpoints[4]->transform().position(), defaults[4]);
  }
  // Whole lanes from -5 to 5 make 11 values. The set compares floats exactly, so two roundings of
  // the same lane would count twice and fail this check.
  EXPECT_EQ(first.size(), 11u);  // the first lane is free
}

TEST(MovementCareer3, PatrolEndsAndWhoCounts) {
  Drill<MovementCareer3> d;
  EXPECT_FLOAT_EQ(MovementCareer3::PatrolTarget(20.0f), -20.0f);
  EXPECT_FLOAT_EQ(MovementCareer3::PatrolTarget(-20.0f), 20.0f);
  // From exactly 20 the target is the mirrored -20, but from 23, past that end, it is -20.5 on the
  // opposite side.
  EXPECT_FLOAT_EQ(MovementCareer3::PatrolTarget(23.0f), -20.5f);
  // Just inside the end, either side is accepted and only the distance of 20.5 is fixed; the
  // repeated calls cover both choices.
  for (int i = 0; i < 50; ++i) EXPECT_FLOAT_EQ(std::fabs(MovementCareer3::PatrolTarget(19.9f)), 20.5f);
  MovementCareer3* g = d.game();
  // The opponents play for their own team, in its kit: never the user's.
  for (auto& o : g->_enemyPlayer) EXPECT_EQ(o->ParentTeam(), g->teamB.Get());
  d.Play();
  d.rig.Frames(3);
  EXPECT_TRUE(g->Opponent(0)->Controller()->IsMoving());
  MiniGameRig::Enter(g->checkpoints[1].Get(), ::Ball::Instance()->gameObject());  // the ball: nothing
  d.rig.Frame();
  EXPECT_TRUE(d.rig.Reports().empty());
  // Index 1 is entered while 0 is still due, so the footballer fails here, although the same entry
  // by the ball has just been ignored.
  MiniGameRig::Enter(g->checkpoints[1].Get(), d.body());
  d.rig.Frame();
  ASSERT_EQ(d.rig.Reports().size(), 1u);
  EXPECT_FALSE(d.rig.Reports()[0].success);
  for (auto& o : g->_enemyPlayer) EXPECT_FALSE(o->Controller()->IsMoving());
  // A loose ball taken by an opponent leaves control with the user.
  d.rig.GiveBall(g->Opponent(0));
  d.rig.Frame();
  EXPECT_EQ(d.rig.Game()->gameControls->CurrentController(), g->Player()->Controller());
}

TEST(MovementCareer2, TheFirstTwoComeOnConsecutiveFramesThenOneEveryThreeToFourSeconds) {
  Drill<MovementCareer2> d;
  MovementCareer2* g = d.game();
  EXPECT_TRUE(g->Enemies().empty());
  d.rig.Frames(30);
  EXPECT_TRUE(g->Enemies().empty());  // none while the level waits
  d.rig.Tap();
  std::vector<std::pair<int64_t, float>> spawns;
  // At 60 frames a second this is five seconds. The third invader is due at most about four
  // seconds after the second, so it falls inside the window.
  d.rig.Frames(300);
  for (const auto& j : d.rig.TraceOf("minigame_event"))
    if (j.value("what", "") == "spawn") spawns.emplace_back(j.value("frame", int64_t(0)), j["x"].get<float>());
  ASSERT_GE(spawns.size(), 3u);
  EXPECT_FLOAT_EQ(spawns[0].second, 10.0f);
  EXPECT_FLOAT_EQ(spawns[1].second, 35.0f);
  EXPECT_FLOAT_EQ(spawns[2].second, 40.0f);
  EXPECT_EQ(spawns[1].first, spawns[0].first + 1);
  // A gap of 180 frames gives 3.0 s and one of 240 gives 4.0 s; the bounds below allow three
  // frames of slack at either end.
  const double gap = (spawns[2].first - spawns[1].first) / 60.0;
  EXPECT_GE(gap, 2.95);
  EXPECT_LE(gap, 4.05);
  for (auto& e : g->Enemies()) EXPECT_EQ(e->ParentTeam(), g->teamB.Get());
}

TEST(MovementCareer2, AnInvaderSpawnedJustBeforeAnOutcomeNeverRunsAndOnlyTheUserCounts) {
  Drill<MovementCareer2> d;
  MovementCareer2* g = d.game();
  d.rig.Tap();
  // Stopping on the frame the first invader appears leaves exactly one, since the second is due a
  // frame later. Using Play here would run past that moment.
  d.rig.RunUntil([&] { return !g->Enemies().empty(); }, 10);
  ASSERT_EQ(g->Enemies().size(), 1u);
  SoccerPlayer* first = g->Enemies().front().Get();
  g->Fail();  // before its routine's next frame
  d.rig.Frames(5);
  EXPECT_FALSE(first->Controller()->IsMoving());
  EXPECT_EQ(g->Enemies().size(), 1u);  // nothing spawns after a report
  d.rig.Tap();
  d.rig.Frames(3);
  ASSERT_EQ(g->Enemies().size(), 2u);  // the restart removed it; two new ones at once
  SoccerPlayer* inv = g->Enemies().front().Get();
  EXPECT_TRUE(inv->Controller()->IsMoving());
  // The invader carries its danger zone as a child object, so the zone moves along with him.
  PratciseCheckpoint* zone = inv->gameObject()->GetComponentInChildren<PratciseCheckpoint>();
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->IntData(), MovementCareer2::InvaderTag);
  EXPECT_TRUE(IsRed(zone));
  MiniGameRig::Enter(zone, ::Ball::Instance()->gameObject());
  d.rig.Frame();
  // The earlier Fail has already left a report, so the user's touch is measured against a count
  // taken here and not against a fixed number.
  const size_t before = d.rig.Reports().size();
  MiniGameRig::Enter(zone, d.body());
  d.rig.Frame();
  ASSERT_EQ(d.rig.Reports().size(), before + 1);
  EXPECT_FALSE(d.rig.Reports().back().success);
}

namespace {
struct Dribble : Drill<DribblingPratcise> {
  pwtest::SteeringController* c() const { return steering(game()->Player()); }
  // Tags count from 1 and the list from 0, so tag 3 is checkpoints[2]. Passing 0 would index
  // before the start of the list.
  PratciseCheckpoint* zone(int tag) const { return game()->checkpoints[tag - 1].Get(); }
  void In(int tag) { MiniGameRig::Enter(zone(tag), body()); }
  void Out(int tag) { MiniGameRig::Exit(zone(tag), body()); }
  // The flag is up for one frame and down for the next, so the game sees both the start and the
  // end of the move. Without the second frame, two calls in a row would look like one long trick.
  void Trick() {
    c()->trick = true;
    rig.Frame();
    c()->trick = false;
    rig.Frame();
  }
  void Sprint() {
    c()->sprinting = true;
    rig.Frame();
    c()->sprinting = false;
    rig.Frame();
  }
  // Only the latest report is judged, and having none does not count as a failure.
  bool Failed() const { return !rig.Reports().empty() && !rig.Reports().back().success; }
};
}  // namespace

// Zones 1 and 3 ask for a trick and zone 2 for a sprint, each made between entering and leaving.
// Zone 4 is the finish and needs only to be entered.
TEST(DribblingPratcise, TheMovesInTheirZonesInOrderWin) {
  Dribble d;
  d.Play();
  d.In(1);
  d.Trick();
  d.Trick();  // counts once
  EXPECT_EQ(d.game()->Counter(), 1);
  d.Out(1);
  d.In(2);
  d.Sprint();
  d.Out(2);
  d.In(3);
  d.Trick();
  d.Out(3);
  EXPECT_TRUE(d.rig.Reports().empty());
  d.In(4);
  d.rig.Frame();
  ASSERT_EQ(d.rig.Reports().size(), 1u);
  EXPECT_TRUE(d.rig.Reports()[0].success);
  EXPECT_TRUE(IsGreen(d.zone(4)));
}

TEST(DribblingPratcise, EdgeCases) {
  struct Case {
    const char* name;
    std::function<void(Dribble&)> run;
    int redFrom;  // the zones from this index on are red
  };
  const Case cases[] = {
      {"sprint outside a zone", [](Dribble& d) { d.Sprint(); }, 0},
      {"trick outside a zone", [](Dribble& d) { d.Trick(); }, 0},
      {"a sprint in a trick zone", [](Dribble& d) { d.In(1); d.Sprint(); }, 0},
      {"a trick in the sprint zone", [](Dribble& d) { d.In(1); d.Trick(); d.Out(1); d.In(2); d.Trick(); }, 1},
      {"leaving the sprint zone without a sprint", [](Dribble& d) { d.In(1); d.Trick(); d.Out(1); d.In(2); d.Out(2); }, 1},
      {"zone 3 after one zone", [](Dribble& d) { d.In(1); d.Trick(); d.Out(1); d.In(3); }, 1},
      {"the finish too early", [](Dribble& d) { d.In(1); d.Trick(); d.Out(1); d.In(4); }, 1},
      {"the ball over a line", [](Dribble& d) { d.rig.BallFlags(false, true, false); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case gets a fresh level, because the zone colours and the reports of one failure would
    // otherwise carry over into the next.
    Dribble d;
    d.Play();
    c.run(d);
    // Cases that end on a zone event need this frame for their report to arrive. For those that
    // end on a move it is an extra frame, which must not add a second report.
    d.rig.Frame();
    ASSERT_TRUE(d.Failed());
    EXPECT_EQ(d.rig.Reports().size(), 1u);
    // With redFrom 1, zone 1 must not be red and zones 2 to 4 must be; the next loop then requires
    // zone 1 to be green. With redFrom 0 all four are red.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(IsRed(d.zone(i + 1)), i >= c.redFrom) << i;
    for (int i = 0; i < c.redFrom; ++i) EXPECT_TRUE(IsGreen(d.zone(i + 1))) << i;
  }
  // A trick begun in its zone and counted there runs on past the zone's edge without failing
  // only while the footballer stays in; entering zone 3 out of turn records it regardless.
  Dribble d;
  d.Play();
  d.In(1);
  d.Trick();
  d.Out(1);
  d.In(3);
  EXPECT_EQ(d.game()->ActualCheckpoint(), d.zone(3));
  EXPECT_TRUE(d.game()->Blocked());
}

TEST(DribblingPratcise, ARetryDuringAHeldSprintWaitsForItsEndOrTheCap) {
  for (bool released : {true, false}) {
    SCOPED_TRACE(released);
    Dribble d;
    d.Play();
    // The flag is set directly because Sprint() would release it again. Sprinting outside a zone
    // fails the attempt, and the sprint is still held when the retry is tapped.
    d.c()->sprinting = true;
    d.rig.Frame();
    ASSERT_TRUE(d.Failed());
    d.rig.Tap();
    d.rig.Frames(30);
    EXPECT_TRUE(d.game()->RestartPending());
    EXPECT_TRUE(d.game()->Blocked());
    if (released) d.c()->sprinting = false;
    // After a release three frames are enough for the restart. Without one, the restart is still
    // pending 30 frames after the tap and done by 230, so the cap lies between those two.
    d.rig.Frames(released ? 3 : 200);
    EXPECT_FALSE(d.game()->RestartPending());
    EXPECT_EQ(d.rig.TraceOf("minigame_event").size(), released ? 0u : 1u);  // "restart_forced"
    // The forced restart ends the sprint whose release went unheard.
    const auto& orders = d.c()->sprintOrders;
    EXPECT_EQ(std::find(orders.begin(), orders.end(), false) != orders.end(), !released);
    if (released) {
      EXPECT_FALSE(d.game()->Blocked());
      EXPECT_TRUE(d.rig.Game()->gameControls->inputEnabled);
    }
    // The double ignores stops, so its endless sprint fails the restarted attempt at once.
  }
}

TEST(DribblingPratcise, TheCameraFollowsTheDribbler) {
  Dribble d;
  auto* rig = pw::Camera::main()->GetComponent<CameraFollowTarget>();
  ASSERT_NE(rig, nullptr);
  EXPECT_EQ(rig->Target(), d.body());
  d.Play();
  d.rig.Steer([](MiniGameRig&) { return std::optional<pw::Vector3>(pw::Vector3(-17.0f, 0.0f, 0.0f)); });
  d.rig.Frames(300);  // into the first zone, 17 m on
  const float x = d.game()->Player()->transform().position().x;
  // This proves that the footballer really travelled; if he had stayed put, a camera that never
  // moved could pass the next check.
  ASSERT_GT(x, -18.0f);
  EXPECT_NEAR(rig->transform().position().x, x, 1.5f);
}
