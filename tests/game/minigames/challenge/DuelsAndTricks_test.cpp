/*
 * Drives the defence drills, the one-on-one duel and the trick games through a rig that starts a
 * level, taps, steps frames and collects what the game reports. A test builds a Level or Tricks
 * fixture, calls Play to get past the first tap, then forces a situation by handing the ball about
 * or by issuing zone entries and exits itself. At least one frame is stepped between such an event
 * and the look at its reports, and a tap or Next leads into the following attempt. The ball is
 * reached through one global instance, so the helpers take no ball and act on the level that is
 * running.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match/CameraFollowTarget.h"
#include "game/match/Ball.h"
#include "game/match/Team.h"
#include "game/minigames/career/DefenceDrills.h"
#include "game/minigames/challenge/OneOnOneCareer.h"
#include "game/minigames/challenge/TrickCareers.h"
#include "game/players/AbstractController.h"
#include "game/players/IBrankarController.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseBubble.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "support/MiniGameRig.h"
#include "support/SteeringController.h"

using pwtest::MiniGameRig;
using pwtest::RigLevel;

namespace {
// A level of game T waiting for its first tap, footballers on the steering double.
template <class T>
struct Level {
  explicit Level(RigLevel l = Career(), uint64_t seed = 5) : rig(MiniGameRig::Options{seed, {}, "", true}) {
    // Whatever data the row carries is replaced here, so a row builder such as OneOnOneRow can
    // leave it unset.
    l.data = T::Name;
    rig.Start(l);
    rig.RunUntil([this] { return game() != nullptr; }, 300);
  }
  // The level of a table row ("def:20").
  explicit Level(const std::string& practiceArg, uint64_t seed = 5) : rig(MiniGameRig::Options{seed, {}, "", true}) {
    // Nothing is filled in from T::Name on this path, so T has to be the game that the row names.
    rig.Start(practiceArg);
    rig.RunUntil([this] { return game() != nullptr; }, 300);
  }
  static RigLevel Career() {
    RigLevel l;
    l.type = GameType::Pratcise;
    l.objectives = 3;
    l.attempts = 10;
    return l;
  }
  T* game() const { return rig.As<T>(); }
  void Play() {
    rig.Tap();
    rig.Frames(2);
  }
  // Frames for about `seconds` of game time (no more frames than that many seconds at 60 a
  // second, twice over, while the game is frozen).
  void Run(float seconds) {
    float t = 0.0f;
    // The 1e-4 margin keeps rounding in the sum from costing an extra frame. While the game is
    // frozen deltaTime adds nothing to t, and the frame count ends the loop instead: Run(0.3f)
    // then stops after 38 frames, against about 18 at normal speed.
    for (int n = 0; t < seconds - 1e-4f && n < static_cast<int>(seconds * 120.0f) + 2; ++n) {
      rig.Frame();
      t += pw::Time::deltaTime();
    }
  }
  // Null for a missing footballer and for one steered by another kind of controller, so the result
  // needs a check before use.
  static pwtest::SteeringController* steering(SoccerPlayer* p) {
    return p ? dynamic_cast<pwtest::SteeringController*>(p->Controller()) : nullptr;
  }
  // The tap that starts the next attempt, repeated until the level plays again.
  void Next() {
    // A level that is not blocked gets no tap at all. The 20 rounds keep a level that stays
    // blocked from hanging the test; the caller's next check then fails.
    for (int i = 0; i < 20 && game()->Blocked(); ++i) {
      rig.Tap();
      rig.Frames(30);
    }
  }
  size_t reports() const { return rig.Reports().size(); }
  // With no report yet both this and lastWon are false, so one is not the negation of the other.
  bool lastFailed() const { return !rig.Reports().empty() && !rig.Reports().back().success; }
  bool lastWon() const { return !rig.Reports().empty() && rig.Reports().back().success; }
  MiniGameRig rig;
};

pw::GameObject* BallObject() { return ::Ball::Instance()->gameObject(); }
// The ball knocked loose, or taken, as the footballers' own code hands it over.
void Loose() {
  // Without an owner there is nothing to let go, so a second call in a row does nothing.
  if (BallOwner* o = ::Ball::Instance()->Owner()) o->GiveBall(nullptr);
}
void Hand(SoccerPlayer* p) { p->GiveBall(::Ball::Instance()); }
// Knocked loose and rolling away, as a tackle or a shot leaves it.
void Kick(const pw::Vector3& to, float power = 0.5f) {
  // Ownership is dropped before the pass, so the ball does not set off while a footballer still
  // holds it.
  Loose();
  ::Ball::Instance()->PassTo(to, power);
}
// An exact comparison of red and green; blue and alpha are not looked at.
bool IsRed(PratciseCheckpoint* z) { return z->Fill()->color.r == PratciseCheckpoint::Red.r && z->Fill()->color.g == PratciseCheckpoint::Red.g; }

// Where several zones share a tag, the first one found is returned. The tests here use 1 for the
// target and -1 for a hazard. A tag that no zone carries gives null, which most callers pass on
// unchecked.
PratciseCheckpoint* ZoneTagged(PratciseData* g, int tag) {
  for (PratciseCheckpoint* z : g->gameObject()->GetComponentsInChildren<PratciseCheckpoint>())
    if (z->IntData() == tag) return z;
  return nullptr;
}
}  // namespace

// ---- the tackle drill and the one-on-one defence ----

TEST(TacklePratcise, TheLooseBallClockAddsUpAcrossLossesAndCountsOnlyABallOnThePitch) {
  Level<TacklePratcise> d;
  TacklePratcise* g = d.game();
  ASSERT_NE(g->Opponent(), nullptr);
  EXPECT_TRUE(g->Opponent()->HasBall());  // the opponent starts with it
  d.Play();
  // Let go without a kick it has not touched the pitch since a kick: the clock waits.
  ::Ball* b = ::Ball::Instance();
  Loose();
  d.rig.Frames(30);
  EXPECT_TRUE(g->HasTimer());
  EXPECT_FALSE(g->Opponent()->Controller()->IsMoving());  // his run ends once he lost it
  EXPECT_FLOAT_EQ(g->FailTimer(), 0.0f);
  Kick(g->Opponent()->transform().position() + pw::Vector3(0.0f, 0.0f, 12.0f));
  // CanBeFocused is the sign used here that the kicked ball has come down. Waiting for it first
  // keeps the flight out of the 2.5 seconds measured next.
  d.rig.RunUntil([&] { return b->CanBeFocused(); }, 240);
  d.Run(2.5f);
  EXPECT_EQ(d.reports(), 0u);
  // Retaken, then lost again: the time already counted stays.
  Hand(g->Opponent());
  d.Run(1.0f);
  // Read after a further second with the ball back at his feet: a clock cleared on retaking would
  // show less than 2.4 here.
  const float kept = g->FailTimer();
  EXPECT_GT(kept, 2.4f);
  EXPECT_FALSE(g->Opponent()->Controller()->IsMoving());  // no new run in this attempt
  Kick(g->Opponent()->transform().position() + pw::Vector3(0.0f, 0.0f, -12.0f));
  // The wait covers the flight of the second kick and the rest of the limit; the time kept from
  // the first loss counts towards it.
  d.rig.RunUntil([&] { return d.reports() > 0; }, 60 * 3);
  ASSERT_EQ(d.reports(), 1u);
  EXPECT_TRUE(d.lastFailed());
  EXPECT_GE(g->FailTimer(), TacklePratcise::LooseBallLimit);
  EXPECT_TRUE(IsRed(ZoneTagged(g, 1)));
  d.rig.Tap();
  d.rig.Frames(2);
  EXPECT_FLOAT_EQ(g->FailTimer(), 0.0f);  // only a restart clears it
  EXPECT_TRUE(g->Opponent()->HasBall());
}

TEST(TacklePratcise, WinningTheBallSucceedsAndTheCarrierInAnyZoneFails) {
  struct Case {
    const char* what;
    int zoneTag;        // 0: no zone entry
    bool opponentHasIt; // at the entry
    bool userTakes;
    int reports;
    bool success;
  };
  for (const Case& c : {Case{"user takes it", 0, false, true, 1, true},
                        Case{"carrier into the target", 1, true, false, 1, false},
                        Case{"opponent without it into the target", 1, false, false, 0, false}}) {
    SCOPED_TRACE(c.what);
    Level<TacklePratcise> d;
    TacklePratcise* g = d.game();
    d.Play();
    // The ball is dropped without a kick, so the loose-ball clock waits and cannot add a failure
    // of its own to the case that expects no report.
    if (!c.opponentHasIt) Loose();
    if (c.zoneTag) MiniGameRig::Enter(ZoneTagged(g, c.zoneTag), g->Opponent()->gameObject());
    if (c.userTakes) Hand(g->Player());
    d.rig.Frames(2);
    ASSERT_EQ(d.reports(), static_cast<size_t>(c.reports));
    if (c.reports) EXPECT_EQ(d.lastWon(), c.success);
  }
}

TEST(TacklePratcise, TheOpponentStartsOnHisLineAtADrawnPitchZ) {
  Level<TacklePratcise> d;
  TacklePratcise* g = d.game();
  std::set<int> bands;
  for (int i = 0; i < 200; ++i) {
    // Restart is called directly, without taps or frames, because the start positions are drawn
    // inside it.
    g->Restart(false);
    const pw::Vector3 p = g->Opponent()->transform().position();
    EXPECT_FLOAT_EQ(p.x, 20.0f);
    EXPECT_LE(std::fabs(p.z), TacklePratcise::StartHalfRange);
    // Sorts z into bands 10 m wide, rounding down: -13.4 falls into band -2 and 7.0 into band 0.
    bands.insert(static_cast<int>(std::floor(p.z / 10.0f)));
    EXPECT_NEAR(g->Player()->transform().position().x, -20.0f, 1e-3f);
  }
  // The four bands together reach from -20 up to 20. A draw from one side only, or from a few
  // fixed spots, would leave a band out.
  EXPECT_EQ(bands, (std::set<int>{-2, -1, 0, 1}));
  EXPECT_FALSE(d.rig.TraceOf("minigame_layout").empty());
}

TEST(DefenceCareer, AKnockedLooseBallWinsAtOnceAndAHazardFailsWhateverEntersIt) {
  struct Case {
    const char* what;
    bool dc3;
    int enter;  // 0 none, 1 the user, 2 the ball, 3 the opponent without the ball into the target
    bool loose;
    int reports;
    bool success;
  };
  for (const Case& c : {Case{"DC1 loose", false, 0, true, 1, true}, Case{"DC3 loose", true, 0, true, 1, true},
                        Case{"user into a hazard", false, 1, false, 1, false},
                        Case{"ball into a hazard", true, 2, false, 1, false},
                        Case{"opponent, no ball, into the target", false, 3, true, 1, true}}) {
    SCOPED_TRACE(c.what);
    // A generic lambda, because the two careers are different types and so are their Level
    // fixtures. A failed ASSERT inside it leaves the lambda only; the loop goes on with the next
    // case.
    auto run = [&](auto& d) {
      PratciseData* g = d.game();
      d.Play();
      EXPECT_EQ(d.reports(), 0u);
      SoccerPlayer* opp = d.game()->Opponent();
      if (c.loose) Loose();
      if (c.enter == 1) MiniGameRig::Enter(ZoneTagged(g, -1), d.game()->Player()->gameObject());
      if (c.enter == 2) MiniGameRig::Enter(ZoneTagged(g, -1), BallObject());
      // The ball was let go just before, so the win is already due and his entry without it must
      // not turn it into a failure.
      if (c.enter == 3) MiniGameRig::Enter(ZoneTagged(g, 1), opp->gameObject());
      d.rig.Frame();
      if (c.loose) {
        ASSERT_EQ(d.reports(), 1u);  // at once, before he could pick it up again
        // Giving the ball back after the win must change nothing: the count checked below still
        // has to be one.
        Hand(opp);
        d.rig.Frame();
      }
      ASSERT_EQ(d.reports(), static_cast<size_t>(c.reports));
      if (c.reports) EXPECT_EQ(d.lastWon(), c.success);
    };
    if (c.dc3) {
      Level<DefenceCareer3> d;
      run(d);
    } else {
      Level<DefenceCareer1> d;
      run(d);
    }
  }
}

TEST(DefenceCareer, TheCameraFollowsTheOpponentUntilTheFirstTap) {
  Level<DefenceCareer1> d;
  DefenceCareer1* g = d.game();
  auto* cam = d.rig.Game()->pratciseCamera.Get();
  // The camera is optional in the scene, and without it there is nothing to compare.
  if (!cam) GTEST_SKIP() << "no camera rig in this scene";
  EXPECT_EQ(cam->Target(), g->Opponent()->gameObject());
  d.Play();
  EXPECT_EQ(cam->Target(), g->Player()->gameObject());
  Loose();
  d.rig.Frame();
  // Starts the second attempt after the win by the loose ball. This time the camera has to be on
  // the user, not back on the opponent as before the first tap.
  d.rig.Tap();
  d.rig.Frames(3);
  EXPECT_EQ(cam->Target(), g->Player()->gameObject());
  EXPECT_TRUE(g->Opponent()->Controller()->IsMoving());  // the run order came a frame late
}

// ---- one on one ----

namespace {
// A daily row in place of the fixture's default Career row.
RigLevel OneOnOneRow() {
  RigLevel l;
  l.type = GameType::DailyChallenge;
  l.challenge = LevelChallengeType::Attempts;
  l.flags = LevelChallengeTypeFlag::Attempts | LevelChallengeTypeFlag::Goals;  // as daily 9
  l.attempts = 10;
  l.ranks = {3, 5, 7};
  return l;
}
}  // namespace

TEST(OneOnOneCareer, TheComputerFootballerChoosesByWhoHoldsTheBall) {
  Level<OneOnOneCareer> d(OneOnOneRow());
  OneOnOneCareer* g = d.game();
  ASSERT_NE(g->Opponent(), nullptr);
  ::Ball* b = ::Ball::Instance();
  EXPECT_FALSE(b->HasOwner());
  EXPECT_NEAR(b->transform().position().x, -10.0f, 1e-3f);
  d.Play();
  auto* oc = d.steering(g->Opponent());
  ASSERT_NE(oc, nullptr);
  // The distances below are measured from this goal along x, so the checks hold wherever the scene
  // puts it.
  const pw::Vector3 goal = g->playerGoal->transform().position();

  // Free ball: he runs at it.
  d.rig.Frame();
  EXPECT_TRUE(oc->IsMoving());

  // With the ball 25 m out he dribbles; at 19 m he shoots once.
  Hand(g->Opponent());
  // The shooting distance lies between the two positions tried: at 25 m the event trace has to
  // stay empty, at 19 m it gets its first entry.
  g->Opponent()->SetPosition(goal + pw::Vector3(25.0f, 0.0f, 0.0f), true);
  d.rig.Frame();
  EXPECT_TRUE(g->Opponent()->HasBall() || !d.rig.TraceOf("minigame_event").empty());
  EXPECT_TRUE(d.rig.TraceOf("minigame_event").empty());
  g->Opponent()->SetPosition(goal + pw::Vector3(19.0f, 0.0f, 0.0f), true);
  // Two frames, so that a shot repeated in each frame would show up as a second event.
  d.rig.Frames(2);
  auto shots = d.rig.TraceOf("minigame_event");
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0]["what"], "computer_shot");
  EXPECT_GE(shots[0]["power"].get<float>(), OneOnOneCareer::ShotPowerMin);
  EXPECT_LE(shots[0]["power"].get<float>(), OneOnOneCareer::ShotPowerMax);
  EXPECT_LE(std::fabs(shots[0]["z"].get<float>() - goal.z), OneOnOneCareer::ShotSpread + 1e-4f);

  // The user with the ball in his own half: he falls back to his post; at x 0 he presses.
  Hand(g->Player());
  // The border is x 0 itself: at -1 the opponent goes back and has no focus target, at exactly 0
  // he already presses the user.
  g->Player()->SetPosition({-1.0f, 0.0f, 0.0f}, true);
  d.rig.Frame();
  EXPECT_TRUE(g->EnemyGoingBack());
  EXPECT_EQ(g->Opponent()->FocusTarget(), nullptr);
  g->Player()->SetPosition({0.0f, 0.0f, 0.0f}, true);
  d.rig.Frame();
  EXPECT_FALSE(g->EnemyGoingBack());
  EXPECT_EQ(g->Opponent()->FocusTarget(), g->Player());
}

TEST(OneOnOneCareer, AttemptsReportTheSuccessesSoFarAndOnlyTheBallCountsInZones) {
  Level<OneOnOneCareer> d(OneOnOneRow());
  OneOnOneCareer* g = d.game();
  PratciseCheckpoint* target = ZoneTagged(g, 1);
  ASSERT_NE(target, nullptr);
  d.Play();
  MiniGameRig::Enter(target, g->Player()->gameObject());  // a footballer: nothing
  d.rig.Frame();
  EXPECT_EQ(d.reports(), 0u);
  MiniGameRig::Enter(target, BallObject());
  d.rig.Frame();
  d.Next();
  // What leaving this zone means depends on who leaves: the ball changes nothing, the user fails
  // the attempt, and the opponent going out wins it.
  MiniGameRig::Exit(g->zoneCheckpoint.Get(), BallObject());  // the ball leaving ends nothing
  d.rig.Frame();
  EXPECT_EQ(d.reports(), 1u);
  MiniGameRig::Exit(g->zoneCheckpoint.Get(), g->Player()->gameObject());
  d.rig.Frame();
  d.Next();
  MiniGameRig::Exit(g->zoneCheckpoint.Get(), g->Opponent()->gameObject());
  d.rig.Frame();
  ASSERT_EQ(d.reports(), 3u);
  const auto& r = d.rig.Reports();
  EXPECT_TRUE(r[0].success);
  EXPECT_FALSE(r[1].success);
  EXPECT_TRUE(r[2].success);
  // The value is the number of wins so far, not the attempt number: the failed second attempt
  // repeats 1, and the third raises it to 2.
  EXPECT_FLOAT_EQ(r[0].value, 1.0f);
  EXPECT_FLOAT_EQ(r[1].value, 1.0f);
  EXPECT_FLOAT_EQ(r[2].value, 2.0f);
  EXPECT_FALSE(r[0].checkpoint || r[0].force || r[1].force);
}

// ---- the trick games ----

namespace {
template <class T>
struct Tricks : Level<T> {
  using Level<T>::Level;
  // The explicit this-> is required, since the base class depends on T and its members are not
  // found by plain name. The tests use the result unchecked, so the player must be on the steering
  // double.
  pwtest::SteeringController* c() const { return this->steering(this->game()->Player()); }
  // Zone 0 is where the trick or sprint is asked for and zone 1 is the one after it. The index is
  // not checked.
  PratciseCheckpoint* zone(int i) const { return this->game()->checkpoints[i].Get(); }
  pw::GameObject* body() const { return this->game()->Player()->gameObject(); }
  void In(int i) { MiniGameRig::Enter(zone(i), body()); }
  void Out(int i) { MiniGameRig::Exit(zone(i), body()); }
};
}  // namespace

TEST(TrickCareer1, ATrickInZoneOneThenTheLastZoneWinsAndTheOrderHolds) {
  {
    // The braces end each level before the next one is built, as all of them share
    // Ball::Instance().
    Tricks<TrickCareer1> d;
    d.Play();
    d.c()->trick = true;  // a trick already running on entry counts
    d.In(0);
    // The entry and the running trick have to meet in a stepped frame before the flag is dropped.
    d.rig.Frame();
    EXPECT_EQ(d.game()->Counter(), 1);
    d.c()->trick = false;
    d.rig.Frame();
    d.c()->trick = true;  // a second one counts nothing more
    d.rig.Frame();
    d.c()->trick = false;
    EXPECT_EQ(d.game()->Counter(), 1);
    d.Out(0);
    d.In(1);
    d.rig.Frame();
    ASSERT_EQ(d.reports(), 1u);
    EXPECT_TRUE(d.lastWon());
  }
  {
    Tricks<TrickCareer1> d;  // the last zone first
    d.Play();
    d.In(1);
    d.rig.Frame();
    ASSERT_EQ(d.reports(), 1u);
    EXPECT_TRUE(d.lastFailed());
  }
  {
    Tricks<TrickCareer1> d;  // the ball into a hazard
    d.Play();
    MiniGameRig::Enter(ZoneTagged(d.game(), -1), BallObject());
    d.rig.Frame();
    ASSERT_EQ(d.reports(), 1u);
    EXPECT_TRUE(d.lastFailed());
  }
}

TEST(TrickCareer1, TheHintFreezesTheGameOncePerFirstRestart) {
  // Uses a table row because the hint text comes from the row's long description, which has to
  // split into at least two pieces.
  Tricks<TrickCareer1> d("def:20");
  TrickCareer1* g = d.game();
  ASSERT_GE(g->DescLong().size(), 2u);  // the hint piece before the '|'
  d.Play();
  d.In(0);
  // Once the hint freezes the clock, game time stands still and Run ends on its frame cap.
  d.Run(0.3f);
  PratciseBubble* hint = d.rig.Game()->hintBubble.Get();
  ASSERT_NE(hint, nullptr);
  EXPECT_FALSE(hint->IsHidden());
  EXPECT_FLOAT_EQ(pw::Time::timeScale(), 0.0f);
  EXPECT_EQ(d.rig.TraceOf("minigame_event").size(), 1u);
  d.rig.Tap();
  d.rig.Frames(90);
  EXPECT_GT(pw::Time::timeScale(), 0.0f);
  // Out and in again, and after an attempt: no second hint.
  d.Out(0);
  d.In(0);
  d.Run(0.3f);
  // Fails the attempt directly, so that the entry after Next belongs to a restarted one. The event
  // count below still has to be the single hint from the start.
  g->Fail();
  d.Next();
  d.In(0);
  d.Run(0.3f);
  EXPECT_EQ(d.rig.TraceOf("minigame_event").size(), 1u);
}

TEST(TrickCareer1, TheMoveZoneChangesSidesWithEachObjective) {
  Tricks<TrickCareer1> d;
  d.Play();
  for (int objectives = 0; objectives < 3; ++objectives) {
    SCOPED_TRACE(objectives);
    const float z = d.zone(0)->transform().position().z;
    EXPECT_GE(std::fabs(z), TrickCareerGame::ZoneZMin);
    EXPECT_LE(std::fabs(z), TrickCareerGame::ZoneZMax);
    // Even counts of objectives put the zone at positive z and odd ones at negative z: plus,
    // minus, plus over the three rounds.
    EXPECT_EQ(z > 0.0f, objectives % 2 == 0);
    // Each round is played to a win, since the zone moves with the objective count; the new
    // position is checked at the top of the next round.
    d.c()->trick = true;
    d.In(0);
    d.rig.Frame();
    d.c()->trick = false;
    d.Out(0);
    d.In(1);
    d.rig.Frame();
    d.rig.Tap();
    d.rig.Frames(2);
  }
  EXPECT_EQ(d.rig.Successes(), 3);
}

TEST(TrickCareer2, ARestartWithSpecialStillHeldEndsWithinTheCap) {
  Tricks<TrickCareer2> d;
  d.Play();
  // Left on for the rest of the test: the restart waits for its release, which does not come, so
  // the cap has to end the wait.
  d.c()->sprinting = true;
  d.In(0);
  d.rig.Frame();
  EXPECT_EQ(d.game()->Counter(), 1);
  d.game()->Fail();
  d.rig.Tap();
  d.rig.Frames(2);
  EXPECT_TRUE(d.game()->RestartPending());
  EXPECT_EQ(d.game()->Counter(), 0);  // reset once before the wait
  // The extra 0.2 s leaves room for the frame in which the cap is noticed.
  d.Run(TrickCareerGame::RestartWaitCap + 0.2f);
  EXPECT_FALSE(d.game()->RestartPending());
  EXPECT_FALSE(d.game()->Blocked());
  EXPECT_EQ(d.rig.TraceOf("minigame_event").back()["what"], "restart_forced");
}

TEST(TrickCareer3, OnlyAShotFromTheShootingZoneAfterTheSprintScores) {
  struct Case {
    const char* what;
    bool sprint, enterShooting, leaveWithoutBall;
    bool goal;
    bool success;
  };
  for (const Case& c : {Case{"shot from outside", true, false, false, false, false},
                        Case{"shot before the sprint", false, true, false, false, false},
                        Case{"goal after leaving without the ball", true, true, true, true, true}}) {
    SCOPED_TRACE(c.what);
    Tricks<TrickCareer3> d;
    d.Play();
    if (c.sprint) {
      d.c()->sprinting = true;
      d.In(0);
      d.rig.Frame();
      d.c()->sprinting = false;
      d.Out(0);
    }
    if (c.enterShooting) d.In(1);
    d.rig.Frame();
    if (!c.success) {
      // The loose ball stands for the shot. In the first case the shooting zone was not entered,
      // in the second the sprint is missing, and either way the attempt fails at once.
      Loose();  // the shot
      d.rig.Frame();
    } else {
      EXPECT_TRUE(d.game()->ShootCheck());
      // The ball is let go before the exit, which makes this a leaving without it. The goal flag
      // comes last and still has to count.
      Loose();
      d.Out(1);
      d.rig.BallFlags(true, false, false);
      d.rig.Frame();
    }
    ASSERT_EQ(d.reports(), 1u);
    EXPECT_EQ(d.lastWon(), c.success);
  }
}

TEST(TrickCareer4, TheTrickTakesTheKeeperOutUntilTheRestart) {
  {
    Tricks<TrickCareer4> d;  // a goal before the trick
    d.Play();
    // The first of the three flags is the goal. Without the trick beforehand it ends the attempt
    // as a failure.
    d.rig.BallFlags(true, false, false);
    d.rig.Frame();
    ASSERT_EQ(d.reports(), 1u);
    EXPECT_TRUE(d.lastFailed());
  }
  {
    Tricks<TrickCareer4> d;  // the keeper catching it
    d.Play();
    ASSERT_NE(d.game()->Keeper(), nullptr);
    Hand(d.game()->Keeper());
    d.rig.Frame();
    ASSERT_EQ(d.reports(), 1u);
    EXPECT_TRUE(d.lastFailed());
  }
  Tricks<TrickCareer4> d;
  TrickCareer4* g = d.game();
  d.Play();
  d.c()->trick = true;
  d.In(0);
  d.rig.Frame();
  d.c()->trick = false;
  EXPECT_TRUE(g->KeeperOut());
  EXPECT_EQ(g->Counter(), 1);
  // The check is passed over when the keeper runs on a controller without this interface.
  if (auto* brain = dynamic_cast<IBrankarController*>(g->Keeper()->Controller())) EXPECT_TRUE(brain->CompleteBlock());
  // With the keeper out, letting the ball go is no longer a failure: the attempt stays open until
  // the goal flag arrives.
  Kick({50.0f, 0.0f, 2.0f}, 0.9f);  // the shot, allowed now
  d.rig.Frame();
  EXPECT_EQ(d.reports(), 0u);
  d.rig.BallFlags(true, false, false);
  d.rig.Frame();
  ASSERT_EQ(d.reports(), 1u);
  EXPECT_TRUE(d.lastWon());
  // The keeper stays out after the win; the restart brings him back, both in the game's own flag
  // and in his controller.
  d.Next();
  EXPECT_FALSE(g->KeeperOut());
  if (auto* brain = dynamic_cast<IBrankarController*>(g->Keeper()->Controller())) EXPECT_FALSE(brain->CompleteBlock());
}
