/*
 * Drives SoccerPlayer against the recording doubles: the chase of a target, cells handed to him to
 * act on, the computer's decisions, and the finishes of passes, throws, tackles and shots. An
 * order such as PassBall only starts the animation; the test calls the matching Finish method
 * itself, in place of the animation event, and that is when the ball moves. Cells handed over are
 * acted on in the next frame, so flags have to be set on the footballer's own grid first. Where a
 * result depends on chance or on flight, the test repeats the same draw or kick and compares the
 * two.
 */
#include "game/players/SoccerPlayer.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/core/Utils.h"
#include "PlayerDoubles.h"

using namespace doubles;
using pw::Vector3;

namespace {

struct SoccerPlayerTest : ::testing::Test, PitchFixture {
  // A yaw of 90 faces towards higher x, the end the home team attacks; -90 faces away from it.
  void Face(SoccerPlayer* p, float yaw) { p->transform().SetRotation(pw::Quat::Euler(0, yaw, 0)); }
  // Each footballer has a grid of his own, so a flag set through it is seen by him and not by the
  // others. The indices must lie on the grid, as the result is dereferenced unchecked.
  Region& Cell(SoccerPlayer* p, int x, int y) { return *p->Regions()->Item(x, y); }
  void Give(SoccerPlayer* p, int x, int y) { p->GiveNextRegion(&Cell(p, x, y)); }
};

// ---- focus chase ----

TEST(SoccerPlayerCases, AChaseOfTheHolderBecomesAStandingTackleWithinTheGenerationsReach) {
  // The distances sit just inside and just outside each generation's reach: between 4.7 and 4.9
  // for Second, between 2.9 and 3.1 for First.
  struct Case {
    PlayerGeneration gen;
    float distance;
    bool tackles;
  } cases[] = {{PlayerGeneration::Second, 4.7f, true},
               {PlayerGeneration::Second, 4.9f, false},
               {PlayerGeneration::First, 2.9f, true},
               {PlayerGeneration::First, 3.1f, false}};
  for (const Case& k : cases) {
    // A new pitch for each case, so no chase, tackle or ball owner is carried over from the one
    // before.
    PitchFixture f;
    SoccerPlayer* chaser = f.Player(f.home, {0, 0.355f, 0}, false, k.gen);
    SoccerPlayer* holder = f.Player(f.away, {k.distance, 0.355f, 0}, false);
    f.Hand(holder);
    chaser->SetFocusTarget(holder, true);
    // The line and the holder's ring show as soon as the target is set, before any frame has run;
    // a tackle hides both again.
    EXPECT_TRUE(f.match->line->IsShown());
    EXPECT_TRUE(PitchFixture::C(holder)->Indicators()->IsTacklee());
    f.engine.Frames(1);
    EXPECT_EQ(PitchFixture::C(chaser)->Called("Tackle"), k.tackles) << k.distance;
    EXPECT_EQ(chaser->State() == PlayerState::Tackling, k.tackles);
    EXPECT_EQ(chaser->IsFocusing(), !k.tackles);
    EXPECT_EQ(chaser->TackleTarget() == holder, k.tackles);
    if (k.tackles) {
      EXPECT_FALSE(f.match->line->IsShown());
      EXPECT_FALSE(PitchFixture::C(holder)->Indicators()->IsTacklee());
    }
  }
}

TEST_F(SoccerPlayerTest, ALockedChaserNeverTacklesButRunsTowardsTheTargetAfterTheTimeout) {
  SoccerPlayer* chaser = Player(home, {0, 0.355f, 0}, false);
  // At 1 m he is well within reach of a tackle, so the lock alone is what prevents it.
  SoccerPlayer* holder = Player(away, {1, 0.355f, 0}, false);
  Hand(holder);
  chaser->Lock(true);
  chaser->SetFocusTarget(holder, true);
  engine.Frames(11);  // 0.183 s
  EXPECT_TRUE(chaser->IsFocusing());
  EXPECT_TRUE(C(chaser)->moves.empty());
  // Now 13 frames, about 0.217 s. With the check at 0.183 s this brackets the timeout at around
  // 0.2 s.
  engine.Frames(2);
  EXPECT_FALSE(chaser->IsFocusing());
  EXPECT_FALSE(C(chaser)->Called("Tackle"));
  ASSERT_EQ(C(chaser)->moves.size(), 1u);
  EXPECT_TRUE(C(chaser)->moves[0].isDirection);
  // The reversed heading: the controller negates it into the run towards him.
  EXPECT_NEAR(C(chaser)->moves[0].dest.x, -1.0f, 1e-5f);
  EXPECT_FALSE(match->line->IsShown());
  EXPECT_FALSE(C(holder)->Indicators()->IsTacklee());
}

TEST_F(SoccerPlayerTest, AChaseEndsWhenTheTargetLosesOrTheBallIsTaken) {
  SoccerPlayer* chaser = Player(home, {0, 0.355f, 0}, false);
  // 20 m is out of tackling reach, so nothing but the change of ball owner can end the chase
  // within these few frames.
  SoccerPlayer* holder = Player(away, {20, 0.355f, 0}, false);
  Hand(holder);
  chaser->SetFocusTarget(holder, true);
  engine.Frames(1);
  holder->GiveBall(nullptr);
  engine.Frames(1);
  EXPECT_FALSE(chaser->IsFocusing());
  EXPECT_FALSE(C(chaser)->Called("Tackle"));

  // With the ball itself as target the rule turns round: the chase goes on while nobody holds it
  // and ends once somebody does.
  chaser->SetFocusTarget(ball, true);
  engine.Frames(1);
  EXPECT_TRUE(chaser->IsFocusing());
  holder->GiveBall(ball);
  engine.Frames(1);
  EXPECT_FALSE(chaser->IsFocusing());
}

// ---- region hand-over ----

TEST(SoccerPlayerCases, HandOverIsIgnoredForTheUsersALockedOrAReceivingFootballer) {
  struct Case {
    const char* name;
    std::function<void(SoccerPlayer*)> make;
  } cases[] = {{"user", [](SoccerPlayer* p) { p->SetIsPlayerControlled(true); }},
               {"locked", [](SoccerPlayer* p) { p->Lock(true); }},
               {"receiver", [](SoccerPlayer* p) { p->SetIsPasee(); }}};
  for (const Case& k : cases) {
    PitchFixture f;
    SoccerPlayer* p = f.Player(f.home, f.Centre(10, 10), true);
    Region* before = p->NextRegion();
    k.make(p);
    Region& target = *p->Regions()->Item(12, 10);
    // A cell in his range is one a footballer without the ball would normally run to. The flag
    // makes sure that it is his condition, and not a lack of reasons to move, that keeps him
    // still.
    p->Regions()->SetFlag(target.Index, RegionFlags::MOVERANGE_FLAG);
    p->GiveNextRegion(&target);
    f.engine.Frames(1);
    EXPECT_EQ(p->NextRegion(), before) << k.name;
    EXPECT_TRUE(PitchFixture::C(p)->moves.empty()) << k.name;
    EXPECT_TRUE(PitchFixture::C(p)->lookAts.empty()) << k.name;
  }
}

TEST_F(SoccerPlayerTest, ACellHandedOverAgainWhereHeStandsOnlyTurnsHimUnlessTheOpponentsHaveTheBall) {
  SoccerPlayer* p = Player(home, Centre(10, 10), true);
  SoccerPlayer* mate = Player(home, Centre(20, 10), false);
  SoccerPlayer* opponent = Player(away, Centre(25, 10), false);
  p->StartPlaying();  // the current cell is his target
  p->Regions()->SetFlag(Cell(p, 10, 10).Index, RegionFlags::MOVERANGE_FLAG);
  Hand(mate);
  Give(p, 10, 10);
  engine.Frames(1);
  EXPECT_EQ(C(p)->lookAts.size(), 1u);
  EXPECT_TRUE(C(p)->moves.empty());
  Hand(opponent);
  p->Regions()->SetFlag(Cell(p, 10, 10).Index, RegionFlags::MOVERANGE_FLAG);
  Give(p, 10, 10);
  engine.Frames(1);
  // The vectors add up over both halves of the test: still one turn from the first hand-over, and
  // now one move from the second.
  EXPECT_EQ(C(p)->lookAts.size(), 1u);
  EXPECT_EQ(C(p)->moves.size(), 1u);  // acted on again
}

// ---- the computer's decision ----

struct Decision {
  // The whole scene belongs to one decision. `arrange` sets flags and positions before calling
  // Decide, and `check` then reads what the controller recorded.
  PitchFixture f;
  SoccerPlayer* p = nullptr;
  Region* next = nullptr;
  Region& Cell(int x, int y) { return *p->Regions()->Item(x, y); }
  void Flag(int x, int y, RegionFlags fl) { p->Regions()->SetFlag(Cell(x, y).Index, fl); }
  // Remembers the cell for OffsetAfterClear and runs the one frame in which he acts on it. Flags
  // set after this call come too late.
  void Decide(int x, int y) {
    next = &Cell(x, y);
    p->GiveNextRegion(next);
    f.engine.Frames(1);
  }
  RecordingController* c() { return PitchFixture::C(p); }
  // Clearing the grid leaves only the penalty in the cell's weight: -10 after a decision that led
  // to nothing, 0 otherwise. Every call clears again and uses the penalty up, so it cannot be
  // called twice for the same answer.
  int OffsetAfterClear() {
    p->Regions()->ClearAll();
    return next->Weight;
  }
};

TEST(SoccerPlayerCases, TheComputersDecisionFollowsTheFlagsOfTheChosenCell) {
  struct Case {
    const char* name;
    std::function<void(Decision&)> arrange;
    std::function<void(Decision&)> check;
  };
  // About 2.33. Both the shot and the run at goal are aimed this far beyond the centre of cell
  // (42, 12) in x.
  const float w = 100.0f / 43.0f;
  Case cases[] = {
      {"shoots at the goal cell ahead",
       [](Decision& d) {
         d.p->transform().SetPosition(d.f.Centre(38, 12));
         d.p->transform().SetRotation(pw::Quat::Euler(0, 90, 0));
         d.f.Hand(d.p);
         d.Decide(42, 12);
       },
       [w](Decision& d) {
         // A failed ASSERT leaves only this lambda, so the remaining cases still run.
         ASSERT_EQ(d.c()->shots.size(), 1u);
         Vector3 expect = d.f.Centre(42, 12) + Vector3(w, 0, 0);
         EXPECT_NEAR(d.c()->shots[0].x, expect.x, 1e-4f);
         EXPECT_FLOAT_EQ(d.c()->shots[0].y, 0.355f);
         EXPECT_FLOAT_EQ(d.p->ShotPower(), 0.7f);
         EXPECT_EQ(d.p->State(), PlayerState::Shooting);
       }},
      {"facing away he runs at goal without a penalty",
       [](Decision& d) {
         d.p->transform().SetPosition(d.f.Centre(38, 12));
         d.p->transform().SetRotation(pw::Quat::Euler(0, -90, 0));
         d.f.Hand(d.p);
         d.Decide(42, 12);
       },
       [w](Decision& d) {
         EXPECT_TRUE(d.c()->shots.empty());
         ASSERT_EQ(d.c()->moves.size(), 1u);
         EXPECT_NEAR(d.c()->moves[0].dest.x, d.f.Centre(42, 12).x + w, 1e-4f);
         EXPECT_EQ(d.p->State(), PlayerState::Moving);
         // The run counts as acting on the cell, so it gets no penalty.
         EXPECT_EQ(d.OffsetAfterClear(), 0);
       }},
      {"an opponent first on the line blocks the shot",
       [](Decision& d) {
         d.p->transform().SetPosition(d.f.Centre(38, 12));
         d.p->transform().SetRotation(pw::Quat::Euler(0, 90, 0));
         d.f.Hand(d.p);
         // There is no opponent on this pitch. The shot is held back by the flag on his grid
         // alone, on the first cell between him and the goal.
         d.Flag(39, 12, RegionFlags::ENEMYON_FLAG);
         d.Decide(42, 12);
       },
       [](Decision& d) {
         EXPECT_TRUE(d.c()->shots.empty());
         EXPECT_EQ(d.OffsetAfterClear(), -10);
       }},
      {"short pass to a still mate three cells away",
       [](Decision& d) {
         d.p->transform().SetRotation(pw::Quat::Euler(0, 90, 0));
         SoccerPlayer* mate = d.f.Player(d.f.home, d.f.Centre(13, 13), false);
         d.f.Hand(d.p);
         // The flag leads the decision to the mate, but the mate must really stand there too, as
         // he is the one marked as receiver.
         d.Flag(13, 13, RegionFlags::TEAMON_FLAG);
         d.Decide(13, 13);
         // Checked here because `mate` is known only inside this lambda.
         EXPECT_TRUE(mate->IsPasee());
         EXPECT_EQ(d.p->SwitchTarget(), mate);
       },
       [](Decision& d) {
         ASSERT_EQ(d.c()->passes.size(), 1u);
         EXPECT_NEAR(d.c()->passes[0].x, d.f.Centre(13, 13).x, 1e-4f);
         EXPECT_EQ(d.p->State(), PlayerState::Passing);
       }},
      {"a mate one column away is never a short pass",
       [](Decision& d) {
         d.p->transform().SetRotation(pw::Quat::Euler(0, 90, 0));
         d.f.Player(d.f.home, d.f.Centre(11, 13), false);
         d.f.Hand(d.p);
         // The same set-up as the short pass before it, except that the mate is one column away
         // instead of three. The decision comes to nothing and the cell is penalised.
         d.Flag(11, 13, RegionFlags::TEAMON_FLAG);
         d.Decide(11, 13);
       },
       [](Decision& d) {
         EXPECT_TRUE(d.c()->passes.empty());
         EXPECT_EQ(d.OffsetAfterClear(), -10);
       }},
      {"direct pass into a mate's field of view",
       [](Decision& d) {
         d.p->transform().SetRotation(pw::Quat::Euler(0, 90, 0));
         d.f.Hand(d.p);
         // Nobody else is on the pitch, so there is no mate to lead and the ball goes to the
         // centre of the cell.
         d.Flag(14, 10, RegionFlags::TEAMFOV_FLAG);
         d.Decide(14, 10);
       },
       [](Decision& d) {
         ASSERT_EQ(d.c()->passes.size(), 1u);
         EXPECT_NEAR(d.c()->passes[0].x, d.f.Centre(14, 10).x, 1e-4f);
         EXPECT_FLOAT_EQ(d.c()->passes[0].y, 0.355f);
       }},
      {"a direct pass is the nearest mate's, led to where he meets it",
       [](Decision& d) {
         d.p->transform().SetRotation(pw::Quat::Euler(0, 90, 0));
         SoccerPlayer* mate = d.f.Player(d.f.home, d.f.Centre(14, 14), false);
         // A second mate, much farther from the chosen cell, so that picking just any mate would
         // fail the checks on the receiver.
         d.f.Player(d.f.home, d.f.Centre(5, 18), false);
         d.f.Hand(d.p);
         d.Flag(18, 14, RegionFlags::TEAMFOV_FLAG);
         d.Decide(18, 14);
         EXPECT_TRUE(mate->IsPasee());
         EXPECT_EQ(d.p->SwitchTarget(), mate);
       },
       [](Decision& d) {
         ASSERT_EQ(d.c()->passes.size(), 1u);
         // Short of the cell, on the mate's way to it.
         EXPECT_GT(d.c()->passes[0].x, d.f.Centre(14, 14).x + 1.0f);
         EXPECT_LT(d.c()->passes[0].x, d.f.Centre(18, 14).x - 1.0f);
         EXPECT_NEAR(d.c()->passes[0].z, d.f.Centre(18, 14).z, 1e-3f);
       }},
      {"an opponent in its line: no direct pass, he carries it on",
       [](Decision& d) {
         d.p->transform().SetRotation(pw::Quat::Euler(0, 90, 0));
         d.f.Player(d.f.home, d.f.Centre(14, 11), false);
         d.f.Player(d.f.away, d.f.Centre(12, 10), false);
         d.f.Hand(d.p);
         // The flags allow both a pass and a run. The opponent at (12, 10) has no flag on the
         // grid, so it is his real position between (10, 10) and (14, 10) that rules the pass out
         // and leaves the run.
         d.Flag(14, 10, RegionFlags::TEAMFOV_FLAG | RegionFlags::MOVERANGE_FLAG);
         d.Decide(14, 10);
       },
       [](Decision& d) {
         EXPECT_TRUE(d.c()->passes.empty());
         ASSERT_EQ(d.c()->moves.size(), 1u);
         EXPECT_NEAR(d.c()->moves[0].dest.x, d.f.Centre(14, 10).x, 1e-4f);
       }},
      {"pressed from the front he runs instead of passing",
       [](Decision& d) {
         d.p->transform().SetRotation(pw::Quat::Euler(0, 90, 0));
         d.f.Player(d.f.away, d.p->Position() + Vector3(0.5f, 0, 0), false);
         d.f.Hand(d.p);
         // The opponent half a metre in front stands in the footballer's own cell, which is
         // therefore flagged as well. Without this pressure the view flag on (14, 10) would lead
         // to a pass, as in the direct pass case.
         d.Flag(10, 10, RegionFlags::ENEMYON_FLAG);
         d.Flag(14, 10, RegionFlags::TEAMFOV_FLAG | RegionFlags::MOVERANGE_FLAG);
         d.Decide(14, 10);
       },
       [](Decision& d) {
         EXPECT_TRUE(d.c()->passes.empty());
         ASSERT_EQ(d.c()->moves.size(), 1u);
         EXPECT_NEAR(d.c()->moves[0].dest.x, d.f.Centre(14, 10).x, 1e-4f);
       }},
      {"without the ball he moves into his range",
       [](Decision& d) {
         // An opponent far away holds the ball, so it is neither his to play nor free to run to.
         d.f.Hand(d.f.Player(d.f.away, d.f.Centre(30, 5), false));
         d.Flag(12, 10, RegionFlags::MOVERANGE_FLAG);
         d.Decide(12, 10);
       },
       [](Decision& d) {
         ASSERT_EQ(d.c()->moves.size(), 1u);
         EXPECT_EQ(d.p->State(), PlayerState::Moving);
         EXPECT_EQ(d.OffsetAfterClear(), 0);
       }},
      {"the free ball in the chosen cell draws him to it",
       [](Decision& d) {
         // Placed off the cell's centre, so that a run to the ball can be told from a run to the
         // centre.
         d.f.ball->transform().SetPosition(d.f.Centre(12, 10) + Vector3(0.3f, 0.1f, 0.2f));
         d.Flag(12, 10, RegionFlags::MOVERANGE_FLAG);
         d.Decide(12, 10);
       },
       [](Decision& d) {
         ASSERT_EQ(d.c()->moves.size(), 1u);
         EXPECT_NEAR(d.c()->moves[0].dest.x, d.f.ball->Position().x, 1e-5f);
         EXPECT_FLOAT_EQ(d.c()->moves[0].dest.y, 0.355f);
       }},
      {"nothing to do: the cell is penalised and he stops",
       [](Decision& d) {
         // Reported as moving, so that there is a run to be stopped.
         d.c()->moving = true;
         d.f.Hand(d.p);
         d.Decide(15, 15);
       },
       [](Decision& d) {
         EXPECT_TRUE(d.c()->Called("StopNav"));
         EXPECT_EQ(d.OffsetAfterClear(), -10);
         EXPECT_EQ(d.OffsetAfterClear(), -10);
         // The penalty outlasts two clearings of the grid and is gone at the third.
         EXPECT_EQ(d.OffsetAfterClear(), 0);
       }},
  };
  for (Case& k : cases) {
    SCOPED_TRACE(k.name);
    Decision d;
    d.p = d.f.Player(d.f.home, d.f.Centre(10, 10), true);
    k.arrange(d);
    k.check(d);
  }
}

TEST_F(SoccerPlayerTest, AReceiverIsMarkedUntilAnybodyButThePasserHasTheBall) {
  struct Case {
    const char* name;
    int taker;  // 0 the receiver, 1 an opponent
  } cases[] = {{"he takes it", 0}, {"an opponent wins it", 1}};
  for (const Case& k : cases) {
    PitchFixture f;
    SoccerPlayer* passer = f.Player(f.home, f.Centre(10, 10), false);
    SoccerPlayer* mate = f.Player(f.home, f.Centre(16, 10), false);
    SoccerPlayer* opponent = f.Player(f.away, f.Centre(13, 12), false);
    f.Hand(passer);
    // The pass is ordered but FinishPassing is not called, so the ball stays with the passer while
    // the receiver is already marked.
    passer->PassBall(mate, false, Vector3(0.0f));
    f.engine.Frames(2);
    EXPECT_TRUE(mate->IsPasee()) << k.name << ": the passer still holds it";
    passer->GiveBall(nullptr);
    f.Hand(k.taker == 0 ? mate : opponent);
    f.engine.Frames(1);
    EXPECT_FALSE(mate->IsPasee()) << k.name;
  }
}

TEST_F(SoccerPlayerTest, TheComputersTackleIsTriedOnDrawsAbove50WithinACell) {
  SoccerPlayer* p = Player(home, Centre(10, 10), true);
  SoccerPlayer* holder = Player(away, Centre(10, 10) + Vector3(1.0f, 0, 0), false);
  Hand(holder);
  engine.Frames(20);  // the holder's cooldown has run out
  int tried = 0, skipped = 0;
  for (int i = 0; i < 30; ++i) {
    p->Regions()->SetFlag(Cell(p, 11, 10).Index, RegionFlags::ENEMYWITHBALL_FLAG);
    // A copy of the generator, so looking ahead does not use up the draw. The decision has to make
    // this draw first; an earlier one added to it would break the prediction. Draws 51 to 99
    // tackle, 50 does not.
    pw::RandomGen peek = pw::Random::Gen();
    bool expect = peek.IntInclusive(0, 99) > 50;
    C(p)->calls.clear();
    Give(p, 11, 10);
    engine.Frames(1);
    EXPECT_EQ(C(p)->Called("Tackle"), expect);
    EXPECT_EQ(p->ShouldBeTackling(), expect);
    (expect ? tried : skipped)++;
    p->FinishTackling(false);  // the tackle lands: the holder loses nothing in this test
    // Should the tackle have knocked the ball loose, he gets it back, so that each round starts
    // with an opponent on the ball.
    if (!holder->HasBall()) Hand(holder);
  }
  EXPECT_GT(tried, 0);
  EXPECT_GT(skipped, 0);
  // Beyond a cell's size from the ball no tackle starts, whatever the draw.
  holder->transform().SetPosition(Centre(10, 10) + Vector3(3.0f, 0, 0));
  // The ball has to move along with him, since the distance is measured to the ball.
  ball->transform().SetPosition(holder->Position());
  // Ten rounds make a pass by luck unlikely: if distance did not matter, all ten draws would have
  // to be 50 or below, about one chance in 800.
  for (int i = 0; i < 10; ++i) {
    p->Regions()->SetFlag(Cell(p, 11, 10).Index, RegionFlags::ENEMYWITHBALL_FLAG);
    C(p)->calls.clear();
    Give(p, 11, 10);
    engine.Frames(1);
    EXPECT_FALSE(C(p)->Called("Tackle"));
  }
}

// ---- ball actions ----

// Velocities of the ball's launches, for comparing a finish against the kick it should be.
struct Launches {
  std::vector<Vector3> v;
  // The handler holds `this`, so a Launches must stay where it was made and not be copied.
  // Declared after `v`, the subscription ends before the vector is destroyed. It hears launches
  // from the moment it is made, so tests create it just before the kick.
  pw::Subscription s = PhysicsBallMovement::BallTrajectory().Subscribe(
      [this](Vector3, Vector3 vel, float, float) { v.push_back(vel); });
};

TEST_F(SoccerPlayerTest, PassesFlyWithTheChargedPowerForTheUserAnd085ForTheComputerAndThrowsWith1) {
  SoccerPlayer* p = Player(home, {0, 0.355f, 0}, false);
  const Vector3 target{15, 0.01f, 4};
  // Kicks twice from the same spot, first through the footballer and then directly on the ball
  // with the expected power, and compares both launch velocities.
  auto finish = [&](bool user, float power, bool throwIn) {
    p->SetIsPlayerControlled(user);
    p->SetShotPower(power);
    Hand(p);
    const Vector3 from = ball->Position();
    Launches l;
    if (throwIn) {
      p->ThrowBall(target);
      p->FinishThrowing();
    } else {
      p->PassBall(target);
      p->FinishPassing();
    }
    EXPECT_FALSE(p->HasBall());
    EXPECT_EQ(p->State(), PlayerState::Idle);
    // The first kick may have moved the ball; from another starting point the same target would
    // need another velocity.
    ball->transform().SetPosition(from);
    if (throwIn)
      ball->PassTo(target, 1.0f, true);
    else
      ball->PassTo(target, user ? power : 0.85f);
    ASSERT_EQ(l.v.size(), 2u);
    EXPECT_NEAR(pw::Vec3::Distance(l.v[0], l.v[1]), 0.0f, 1e-4f);
  };
  // Expected powers in turn: the user's charged 0.3; 0.85 for the computer, its 0.3 ignored; and 1
  // for the throw, its 0.2 ignored.
  finish(true, 0.3f, false);
  finish(false, 0.3f, false);
  finish(false, 0.2f, true);
  // A throw broken off before the event throws nothing.
  Hand(p);
  p->ThrowBall(target);
  p->SafeUnlock();
  Launches l;
  p->FinishThrowing();
  EXPECT_TRUE(l.v.empty());
  EXPECT_EQ(p->State(), PlayerState::Idle);
}

TEST_F(SoccerPlayerTest, AStandingTackleKnocksTheBallTenMetresAheadOnlyWithinThreeMetres) {
  SoccerPlayer* t = Player(home, {0, 0.355f, 0}, false);
  SoccerPlayer* v = Player(away, {2, 0.355f, 0}, false);
  Face(t, 90);
  t->SetIsPlayerControlled(true);
  Hand(v);
  // A standing tackle works on a target named beforehand and forgets it once finished, so each
  // attempt below has to name him again.
  t->SetTackleTarget(v);
  t->TacklePlayer(false);
  Launches l;
  t->FinishTackling(false);
  EXPECT_FALSE(v->HasBall());
  EXPECT_FALSE(ball->HasOwner());
  EXPECT_EQ(ball->PreviousOwner(), t);
  EXPECT_TRUE(C(v)->Called("Tackled"));
  EXPECT_TRUE(C(v)->Called("Stagger"));
  ASSERT_EQ(l.v.size(), 1u);
  EXPECT_GT(l.v[0].x, 0.0f);  // ahead of the tackler
  ASSERT_EQ(match->stats.size(), 1u);
  EXPECT_EQ(match->stats[0].type, GameStatType::Tackle);
  EXPECT_EQ(t->TackleTarget(), nullptr);

  // Out of reach, or against a controller that refuses: nothing; a user's trick is reported.
  v->transform().SetPosition({3.5f, 0.355f, 0});
  // 3.5 m is beyond the reach of 3 m, so he keeps the ball.
  Hand(v);
  t->SetTackleTarget(v);
  t->FinishTackling(false);
  EXPECT_TRUE(v->HasBall());
  v->transform().SetPosition({2, 0.355f, 0});
  ball->transform().SetPosition(v->Position());
  // Back within reach, so the refusal alone saves him. As he is the user's and in a special move,
  // it counts as a TrickTackle.
  C(v)->canBeTackled = false;
  C(v)->specialMove = true;
  v->SetIsPlayerControlled(true);
  t->SetTackleTarget(v);
  t->FinishTackling(false);
  EXPECT_TRUE(v->HasBall());
  EXPECT_EQ(match->stats.back().type, GameStatType::TrickTackle);
}

TEST_F(SoccerPlayerTest, ASlideHitsWhoeverHoldsTheBallWithinFourMetresButNotMatesOrKeepersHands) {
  SoccerPlayer* s = Player(home, {0, 0.355f, 0}, false);
  SoccerPlayer* mate = Player(home, {2, 0.355f, 0}, false);
  SoccerPlayer* keeper = Player(away, {2, 0.355f, 0}, false, PlayerGeneration::Second, FieldObjectType::Goalkeeper);
  SoccerPlayer* v = Player(away, {3.9f, 0.355f, 0}, false);
  Face(s, 90);
  // Lets the cooldown after a change of ball run out, so that a slide that fails does so for the
  // reason under test. The same wait follows each time `v` gets the ball.
  engine.Frames(20);
  Hand(mate);
  // No target is named for a slide: it looks for the holder itself, and here that is a mate.
  s->FinishTackling(true);
  EXPECT_TRUE(mate->HasBall());
  ball->transform().SetPosition(keeper->Position());
  // The second argument puts the ball in the keeper's hands, which protects him although he is
  // within 4 m.
  keeper->GiveBall(ball, true);
  s->FinishTackling(true);
  EXPECT_TRUE(keeper->HasBall());
  Hand(v);
  engine.Frames(20);
  Launches l;
  s->FinishTackling(true);
  EXPECT_FALSE(v->HasBall());
  EXPECT_TRUE(C(v)->Called("Fall"));
  ASSERT_EQ(l.v.size(), 1u);
  // 0.2 m farther than in the slide that hit, just past the limit of 4 m.
  v->transform().SetPosition({4.1f, 0.355f, 0});
  Hand(v);
  engine.Frames(20);
  s->FinishTackling(true);
  EXPECT_TRUE(v->HasBall());
}

TEST_F(SoccerPlayerTest, TheShotFinishKicksAsTheSetPieceOfTheMoment) {
  SoccerPlayer* p = Player(home, {39, 0.355f, 0}, false);
  ball->transform().SetPosition({39, 0.25f, 0});
  // Penalties of the computer: a power from 0.4 to 1 and a miss in the draws above 75.
  match->state = GameState::PenaltyAttacking;
  bool sawMiss = false, sawOnTarget = false;
  // Stops once both outcomes were seen. A miss needs a draw of 76 to 99, so 24 rounds without one
  // have a chance of about one in 700.
  for (int i = 0; i < 24 && !(sawMiss && sawOnTarget); ++i) {
    pw::RandomGen saved = pw::Random::Gen();
    Launches l;
    p->FinishShooting();
    EXPECT_TRUE(match->penaltyStarted);
    // Rewinds the generator so that the lines below repeat the draws made by FinishShooting. Their
    // order has to match: first the miss, then the power, then the angle.
    pw::Random::Gen() = saved;
    int r = pw::Random::IntInclusive(0, 99);
    float power = pw::Random::Float(0.4f, 1.0f);
    pw::Vector2 a = Utils::RandomPenaltyShootingAngle(r > 75);
    (r > 75 ? sawMiss : sawOnTarget) = true;
    ball->PenaltyShoot({a.x, a.y, 0}, power, false);
    ASSERT_EQ(l.v.size(), 2u);
    EXPECT_NEAR(pw::Vec3::Distance(l.v[0], l.v[1]), 0.0f, 1e-4f) << r;
  }
  EXPECT_TRUE(sawMiss);
  EXPECT_TRUE(sawOnTarget);
  // The user's penalty takes his aim and charged power.
  home->isPlayerControlled = true;
  // The penalty is the user's because his team is marked as controlled; the footballer himself is
  // not.
  p->SetShotPower(0.6f);
  {
    Launches l;
    p->FinishShooting();
    ball->PenaltyShoot(match->shootingAngle, 0.6f, false);
    ASSERT_EQ(l.v.size(), 2u);
    EXPECT_NEAR(pw::Vec3::Distance(l.v[0], l.v[1]), 0.0f, 1e-4f);
  }
  // The user's corner: counted, and control goes to the mate nearest the landing point.
  SoccerPlayer* mate = Player(home, {40, 0.355f, 10}, false);
  match->state = GameState::Corner;
  p->FinishShooting();
  EXPECT_TRUE(match->cornerStarted);
  EXPECT_EQ(match->stats.back().type, GameStatType::Corner);
  ASSERT_FALSE(match->switches.empty());
  // The mate is the only other home footballer, so he is the nearest one whatever the landing
  // point.
  EXPECT_EQ(match->switches.back(), mate);
  // A kick that lands during a corner it does not take (another's, or before the corner is set)
  // leaves the set-up alone.
  for (bool otherTaker : {true, false}) {
    // Each round fails one condition only: first the corner is ready but somebody else takes it,
    // then anyone may take it but it is not ready.
    match->cornerStarted = false;
    match->standardTaker = otherTaker ? mate : nullptr;
    match->canShootCorner = otherTaker;
    p->FinishShooting();
    EXPECT_FALSE(match->cornerStarted) << otherTaker;
    EXPECT_EQ(p->State(), PlayerState::Idle);
  }
  match->standardTaker = nullptr;
  match->canShootCorner = true;
  // Open play: the held ball goes at the stored aim and power.
  match->state = GameState::Match;
  Hand(p);
  p->SetShotPower(0.5f);
  p->ShootBall(Vector3(50, 0.01f, 2));
  EXPECT_EQ(p->State(), PlayerState::Shooting);
  // The order locks him until the finish, which also takes the ball from him and returns him to
  // Idle.
  EXPECT_TRUE(p->IsLocked());
  ASSERT_EQ(C(p)->shots.size(), 1u);
  Launches l;
  p->FinishShooting();
  EXPECT_FALSE(p->HasBall());
  EXPECT_FALSE(p->IsLocked());
  EXPECT_EQ(p->State(), PlayerState::Idle);
  EXPECT_EQ(l.v.size(), 1u);
  // Without the ball, outside a set piece, a shot order does nothing.
  p->ShootBall(Vector3(50, 0.01f, 2));
  EXPECT_EQ(p->State(), PlayerState::Idle);
}

TEST_F(SoccerPlayerTest, TakingTheBallRestartsTheCooldownAndAnAirPassAllowsAFirstTimeShot) {
  SoccerPlayer* p = Player(home, {0, 0.355f, 0}, false);
  engine.Frames(20);
  ball->SetIsPassed(true);  // a pass that has not touched the pitch
  Hand(p);
  // Taking the ball starts a new cooldown, even though the one before had run out; 19 frames,
  // about 0.32 s, are enough to end it.
  EXPECT_FALSE(p->CanBeTackled());
  EXPECT_TRUE(p->CanDoOneTimeShot());
  engine.Frames(19);
  EXPECT_TRUE(p->CanBeTackled());
  p->SetIsPlayerControlled(true);
  // Given away and taken again, so that taking the ball is judged anew, this time for the user.
  p->GiveBall(nullptr);
  p->GiveBall(ball);
  EXPECT_FALSE(p->CanDoOneTimeShot());  // only for the computer
  // A keeper catching in a penalty defence grabs the ball at the height it came.
  SoccerPlayer* k = Player(away, {40, 0.355f, 0}, false, PlayerGeneration::Second, FieldObjectType::Goalkeeper);
  match->state = GameState::PenaltyDefending;
  // Freed first, so the keeper catches a loose ball and does not take it from a holder.
  p->GiveBall(nullptr);
  ball->transform().SetPosition({40, 1.7f, 0});
  k->GiveBall(ball, true);
  ASSERT_EQ(C(k)->grabs.size(), 1u);
  EXPECT_FLOAT_EQ(C(k)->grabs[0], 1.7f);
  EXPECT_TRUE(match->keeperHasBall);
}

TEST_F(SoccerPlayerTest, AFootballerWithoutAControllerTakesNoOrder) {
  auto* go = pw::GameObject::Create("Bare");
  // Put together by hand, as Player() would add a controller. The orders below must do nothing
  // instead of reaching for the controller he lacks.
  go->AddComponent<Regions>()->Setup(match->factory);
  auto* p = go->AddComponent<SoccerPlayer>();
  p->SetupData(home, 5, nullptr);
  EXPECT_EQ(p->PlayerNumber(), 5);
  Hand(p);
  p->MoveAndChangeState({5, 0, 5}, true);
  EXPECT_EQ(p->State(), PlayerState::Idle);
  EXPECT_FALSE(p->Walk());
  p->PassBall(Vector3(10, 0, 0));
  p->FinishPassing();
  p->StopAll(true);
  p->SetFocusTarget(ball, true);
  // Longer than the timeout of a chase, so one wrongly started would also have had to act on its
  // end without a controller.
  engine.Frames(20);
  EXPECT_FALSE(p->IsFocusing());
}

}  // namespace
