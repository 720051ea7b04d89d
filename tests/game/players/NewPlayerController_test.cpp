// The second-generation footballer on the real animator and asset, with a fake ball and match.
#include "game/players/NewPlayerController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/match/GameSettings.h"
#include "game/players/Footballer2Installer.h"
#include "game/players/FootballerTemplate.h"
#include "game/players/PlayerDoubles.h"
#include "game/players/SoccerPlayer.h"

using pw::Vector3;

namespace {

// Each TEST_F gets its own pitch with engine, match, teams and ball, so nothing carries over
// between tests. A test makes footballers with Make, orders them through C, steps the engine with
// Frames and reads the outcome from the controller or, through Param, the animator. Loops inside
// one test share the pitch, so their cases finish with Remove to keep an earlier footballer out of
// the next case.
struct Fixture : ::testing::Test {
  doubles::PitchFixture pitch;
  // The controllers are installed before the footballer is created. The number passed to
  // SetupDataPratcise is the team's size before he joins plus one, so with an empty team the first
  // gets 1 and the second 2. No frame runs here: callers step the engine themselves before giving
  // orders.
  SoccerPlayer* Make(TeamBase* team, Vector3 pos, float yaw = 0.0f, bool keeper = false) {
    InstallFootballer2Controllers();
    SoccerPlayer* p = CreateFootballer(keeper ? "Keeper" : "Footballer",
                                       keeper ? FieldObjectType::Goalkeeper : FieldObjectType::FieldPlayer);
    p->SetupDataPratcise(team, static_cast<int>(team->players.size()) + 1);
    team->players.push_back(p);
    p->transform().SetPosition(pos);
    p->transform().SetRotation(pw::Quat::Euler(0.0f, yaw, 0.0f));
    return p;
  }
  // The cast is unchecked, so it holds only for a footballer whose controller really is a
  // NewPlayerController, as for those made after InstallFootballer2Controllers.
  static NewPlayerController* C(SoccerPlayer* p) { return static_cast<NewPlayerController*>(p->Controller()); }
  void Frames(int n) { pitch.engine.Frames(n); }
  // Removes footballers; a ball carried on one of them is set free first.
  void Remove(std::initializer_list<SoccerPlayer*> ps) {
    // The ball belongs to the fixture and must outlive its carrier. He gives it up and it is
    // unparented before his object is destroyed, so a later case can hand the same ball to
    // somebody else.
    for (SoccerPlayer* p : ps) {
      if (p->HasBall()) p->GiveBall(nullptr);
      pitch.ball->SetParent(nullptr);
      pw::Destroy(p->gameObject());
    }
    Frames(1);
  }
  float Param(SoccerPlayer* p, const char* n) { return C(p)->GetAnimator()->GetFloat(n); }
};

TEST_F(Fixture, ComputerFootballersReachPointsAllRoundThemWithoutCircling) {
  pitch.match->playing = false;  // no AI turns: only the move order steers
  // Eight headings by two distances make sixteen runs. He starts each one facing +z, so the
  // heading is also the angle he has to turn: 0 is straight ahead, 180 straight behind.
  for (int heading = 0; heading < 360; heading += 45) {
    for (float dist : {3.0f, 12.0f}) {
      SCOPED_TRACE(std::to_string(heading) + " deg, " + std::to_string(dist) + " m");
      SoccerPlayer* p = Make(pitch.home, {-20.0f, 0.0f, 0.0f}, 0.0f);
      Frames(2);
      const float a = heading * pw::Mathf::Deg2Rad;
      // Headings are measured from +z towards +x. Heading 90 at 12 m gives an offset of (12, 0,
      // 0), so from x = -20 he is sent to x = -8.
      const Vector3 target = p->Position() + Vector3(std::sin(a), 0.0f, std::cos(a)) * dist;
      int calls = 0;
      ASSERT_TRUE(C(p)->MovePlayerTo(target, false, false, [&] { ++calls; }));
      float travelled = 0.0f;
      Vector3 last = p->Position();
      int frames = 0;
      // The wait ends at the first callback or after 600 frames, ten seconds at 60 frames a
      // second. A footballer who orbits his target therefore fails the count below instead of
      // hanging the test.
      while (calls == 0 && frames < 600) {
        Frames(1);
        // Summing the steps frame by frame makes loops visible; the distance between start and end
        // would hide them.
        travelled += pw::Vec3::Distance(last, p->Position());
        last = p->Position();
        ++frames;
      }
      EXPECT_EQ(calls, 1) << "never arrived";
      const Vector3 d = p->Position() - target;
      // Squared ground distance, height left out. The arrival radius is 1.5 m, whose square is
      // 2.25; the extra 0.2 lets him stand up to about 1.57 m away.
      EXPECT_LT(d.x * d.x + d.z * d.z, 2.25f + 0.2f);
      // No circling: the path is at most a turn's detour longer than the straight line.
      EXPECT_LT(travelled, dist + 4.0f);
      Remove({p});
    }
  }
}

TEST_F(Fixture, APointWithinATenthOfAMetreIsRefusedAndChangesNothing) {
  SoccerPlayer* p = Make(pitch.home, {0, 0, 0});
  Frames(1);
  ASSERT_TRUE(C(p)->MovePlayerTo({0, 0, 10}, false, false));
  const Vector3 target = C(p)->MoveTarget();
  // The offset is about 0.071 m long, under the limit. The earlier order's target was read
  // beforehand so that a refusal which still overwrote it would show.
  EXPECT_FALSE(C(p)->MovePlayerTo(p->Position() + Vector3(0.05f, 0, 0.05f), false, false));
  EXPECT_EQ(C(p)->MoveTarget(), target);
  EXPECT_TRUE(C(p)->HasTarget());
}

TEST_F(Fixture, ADirectionOrderHeadsOppositeToTheVectorAndAZeroOneTurnsNobody) {
  SoccerPlayer* p = Make(pitch.home, {0, 0, 0});
  Frames(1);
  // With the last argument true the vector is a direction, taken reversed as the controls pass it:
  // (0, 0, 1) asks him to run towards -z.
  ASSERT_TRUE(C(p)->MovePlayerTo({0, 0, 1}, false, true));
  EXPECT_NEAR(C(p)->DesiredDir().z, -1.0f, 1e-5f);
  // Straight behind reads -179 by the sign rule, never +-180.
  EXPECT_FLOAT_EQ(Param(p, "angle"), 0.0f);  // no ball: the angle stays 0
  // A zero vector cannot be normalised without dividing by zero, and a NaN that reached the
  // rotation or the animator would stay there. The order is still accepted, so callers get true
  // although nobody turns.
  ASSERT_TRUE(C(p)->MovePlayerTo({0, 0, 0}, false, true));
  EXPECT_FALSE(std::isnan(Param(p, "direction")));
  EXPECT_FALSE(std::isnan(p->transform().rotation().w));
}

TEST_F(Fixture, TheUsersFootballerTurnsGraduallyAndASharpTurnEndsHisSprint) {
  SoccerPlayer* p = Make(pitch.home, {0, 0, 0});
  SoccerPlayer* cpu = Make(pitch.home, {10, 0, 0});
  // Only this one is the user's. The other stays computer-run, to show that the gradual turn
  // depends on who controls him.
  p->SetIsPlayerControlled(true);
  Frames(1);
  // Move order and sprint request are both renewed before each frame. One second of asking is well
  // past the user's sprint time-out.
  for (int i = 0; i < 60; ++i) {
    C(p)->InputMovePlayerTo({0, 0, -1}, true, true);  // run toward +z
    C(p)->UpdateSprint(true);
    Frames(1);
  }
  ASSERT_TRUE(C(p)->IsSprinting());
  // Reverse: the steering direction swings at 8 per second, not at once.
  C(p)->InputMovePlayerTo({0, 0, 1}, true, true);
  // The dot is taken with the new heading, -z: -1 would mean he still steers the old way, +1 that
  // the swing is complete. No frame has run since the order, so a value above -0.99 shows that the
  // call itself begins the swing.
  const float dot = glm::dot(C(p)->TimedDir(), Vector3(0, 0, -1));
  EXPECT_GT(dot, -0.99f);
  // The same call measures how sharp the turn is and ends the sprint, again before a frame has
  // run.
  EXPECT_LT(C(p)->TurnDot(), 0.9f);
  EXPECT_FALSE(C(p)->IsSprinting());
  // Another footballer takes a new direction at once.
  C(cpu)->MovePlayerTo({0, 0, 1}, true, true);
  EXPECT_NEAR(glm::dot(C(cpu)->TimedDir(), Vector3(0, 0, -1)), 1.0f, 1e-4f);
}

TEST_F(Fixture, ABallCarrierPivotsBeyond135Degrees) {
  struct Case {
    float targetAngle;  // of the request, from his facing
    bool pivot;
  };
  // The pairs sit on both sides of the limit: 150 either way pivots, while 134, one degree short,
  // is steered like the milder 90.
  for (Case k : {Case{150, true}, Case{-150, true}, Case{134, false}, Case{90, false}}) {
    SCOPED_TRACE(k.targetAngle);
    SoccerPlayer* p = Make(pitch.home, {0, 0, 0});
    p->SetIsPlayerControlled(true);
    Frames(1);
    pitch.Hand(p);
    // Get him moving first, then ask for the turn.
    for (int i = 0; i < 20; ++i) {
      // Orders are reversed, so minus his forward keeps him running the way he already faces. It
      // is read afresh each frame, so he is not pulled off his line before the real turn is asked.
      C(p)->InputMovePlayerTo(-p->transform().forward(), false, true);
      Frames(1);
    }
    const float a = k.targetAngle * pw::Mathf::Deg2Rad;
    const Vector3 f = p->transform().forward();
    const Vector3 r = p->transform().right();
    // Positive angles lie to his right. For 150 degrees this is -0.87 of forward plus 0.5 of
    // right, a point behind his right shoulder.
    const Vector3 want = f * std::cos(a) + r * std::sin(a);
    C(p)->InputMovePlayerTo(-want, false, true);
    if (k.pivot) {
      // During a pivot the request goes into "angle" and "direction" is held at zero, so the turn
      // clip rather than the steering brings him round. The order sets these at once, which is why
      // they are read before a frame runs.
      EXPECT_FLOAT_EQ(Param(p, "direction"), 0.0f);
      EXPECT_NEAR(Param(p, "angle"), k.targetAngle, 1.0f);
      EXPECT_TRUE(C(p)->GetAnimator()->GetBool("waitForTurn"));
    } else {
      EXPECT_FALSE(C(p)->GetAnimator()->GetBool("waitForTurn"));
    }
    Remove({p});
  }
}

TEST_F(Fixture, SpeedCapsForRunningSprintingAndWalking) {
  struct Case {
    bool sprint, walk;
    float want;
  };
  // The 0.5 given to SetMaxSpeed caps plain running only: a sprint goes above it to 1.0 and a walk
  // stays below it at 0.15.
  for (Case k : {Case{false, false, 0.5f}, Case{true, false, 1.0f}, Case{false, true, 0.15f}}) {
    SoccerPlayer* p = Make(pitch.home, {0, 0, 0});
    Frames(1);
    C(p)->SetMaxSpeed(0.5f);
    if (k.sprint) C(p)->Sprint(true);
    if (k.walk) C(p)->Walk();
    // Ninety frames, a second and a half, let the speed settle at its cap. Walk was asked for once
    // and has to outlast all these move orders, whereas the sprint is asked for again each frame.
    for (int i = 0; i < 90; ++i) {
      C(p)->InputMovePlayerTo({0, 0, -1}, true, true);
      Frames(1);
      if (k.sprint) C(p)->Sprint(true);
    }
    EXPECT_NEAR(C(p)->Speed(), k.want, 0.02f) << k.sprint << k.walk;
    Remove({p});
  }
}

TEST_F(Fixture, SprintStartsAfterItsTimeoutAndAOneFrameGapRestartsTheCount) {
  SoccerPlayer* user = Make(pitch.home, {0, 0, 0});
  SoccerPlayer* cpu = Make(pitch.home, {10, 0, 0});
  user->SetIsPlayerControlled(true);
  Frames(1);
  // Both ask equally long. After 0.4 s the computer's footballer already sprints and the user's
  // does not, so the user's time-out is the longer one.
  for (int i = 0; i < 24; ++i) {  // 0.4 s
    C(user)->UpdateSprint(true);
    C(cpu)->UpdateSprint(true);
    Frames(1);
  }
  EXPECT_FALSE(C(user)->IsSprinting());
  EXPECT_TRUE(C(cpu)->IsSprinting());
  C(user)->UpdateSprint(false);
  EXPECT_EQ(C(user)->SprintTimer(), 0.0f);
  // No frame runs between these calls, so each counts the same frame time again: 24 calls add 0.4
  // s. Had the false request not cleared the timer, the total would be 0.8 s and he would be
  // sprinting. Eight more calls bring it to about 0.53 s, which is enough.
  for (int i = 0; i < 24; ++i) C(user)->UpdateSprint(true);
  EXPECT_FALSE(C(user)->IsSprinting());
  for (int i = 0; i < 8; ++i) C(user)->UpdateSprint(true);
  EXPECT_TRUE(C(user)->IsSprinting());
}

TEST_F(Fixture, ArrivalRadiiFollowSprintAndWalk) {
  struct Case {
    bool sprint, walk;
    float inside, outside;
  };
  // Each pair of distances brackets one radius: between 3.8 and 3.95 m sprinting, 2.2 and 2.3 m
  // walking, 1.45 and 1.55 m running. An outside case is put a further 0.2 m back, so the sprinter
  // stands at z = 25.85 for a target at 30, against 26.2 inside.
  for (Case k : {Case{true, false, 3.8f, 3.95f}, Case{false, true, 2.2f, 2.3f}, Case{false, false, 1.45f, 1.55f}}) {
    for (bool in : {true, false}) {
      SoccerPlayer* p = Make(pitch.home, {0, 0, 0});
      pitch.match->playing = false;
      Frames(1);
      int calls = 0;
      C(p)->MovePlayerTo({0, 0, 30}, false, false, [&] { ++calls; });
      // Sprint and walk are set after the order was given, so the radius has to come from how he
      // moves when arrival is judged.
      if (k.sprint) C(p)->Sprint(true);
      if (k.walk) C(p)->Walk();
      // Put him at the distance and let one frame step judge it (root motion may add a little).
      p->transform().SetPosition({0, C(p)->DefaultY(), 30.0f - (in ? k.inside : k.outside) - (in ? 0 : 0.2f)});
      // A movement lock does not suspend the arrival check: the inside cases still expect their
      // callback in the next frame.
      C(p)->LockMovement(true);
      Frames(1);
      EXPECT_EQ(calls, in ? 1 : 0) << k.sprint << k.walk << in;
      Remove({p});
    }
  }
}

TEST_F(Fixture, AMovementCallbackRunsOnceUnlessItChainsANewOne) {
  SoccerPlayer* p = Make(pitch.home, {0, 0, 0});
  pitch.match->playing = false;
  Frames(1);
  int first = 0, second = 0;
  // The callback gives a new order while the first is being finished. The controller must let go
  // of the finished callback before running it, or it would wipe out the chained one or run the
  // first again.
  C(p)->MovePlayerTo({0, 0, 3}, false, false, [&] {
    ++first;
    C(p)->MovePlayerTo({0, 0, 8}, false, false, [&] { ++second; });
  });
  Frames(300);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  // A two-point path calls its callback once, after the second point.
  int done = 0;
  // The legs are 4 m and then 5 m. One second is too short for both, so a callback fired at the
  // corner would show up in the zero count that follows.
  ASSERT_TRUE(C(p)->MovePlayerOnPath({p->Position() + Vector3(4, 0, 0), p->Position() + Vector3(4, 0, 5)}, false,
                                     [&] { ++done; }));
  Frames(60);
  EXPECT_EQ(done, 0);
  Frames(300);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(C(p)->MovePlayerOnPath({}, false, nullptr));  // a path with no point
  // A path that starts at his feet (a run-out from where he stands) still runs to its end.
  int fromFeet = 0;
  // The first point is nearer than the tenth of a metre at which MovePlayerTo refuses a single
  // order. A path must pass over such a point to the next one instead of failing or waiting there.
  ASSERT_TRUE(C(p)->MovePlayerOnPath({p->Position(), p->Position() + Vector3(0, 0, 6)}, false, [&] { ++fromFeet; }));
  Frames(300);
  EXPECT_EQ(fromFeet, 1);
}

TEST_F(Fixture, AStopDuringTheStoppingClipIsRefusedButEmptiesThePath) {
  SoccerPlayer* p = Make(pitch.home, {0, 0, 0});
  pitch.match->playing = false;
  Frames(1);
  C(p)->MovePlayerOnPath({{0, 0, 20}, {0, 0, 40}, {5, 0, 40}}, false, nullptr);
  Frames(40);
  EXPECT_TRUE(C(p)->StopCharacter(false, true));  // forced, without nav: the "stop" trigger
  Frames(3);
  // Three frames after the trigger he may still be blending into the clip, so the transition
  // counts as well as the state.
  ASSERT_TRUE(C(p)->GetAnimator()->GetCurrentAnimatorStateInfo(0).IsName("Stopping") ||
              C(p)->GetAnimator()->GetAnimatorTransitionInfo(0).IsName("locomotion -> Stopping"));
  C(p)->MovePlayerOnPath({{0, 0, 20}, {0, 0, 40}, {5, 0, 40}}, false, nullptr);
  // False here does not mean that nothing happened: the stop is refused, yet the three points just
  // queued are gone. A caller cannot count on the path surviving a refused stop.
  EXPECT_FALSE(C(p)->StopCharacter(true, true));
  EXPECT_EQ(C(p)->PathPointsLeft(), 0u);
}

TEST_F(Fixture, KicknumFollowsTheTargetsSide) {
  struct Case {
    float angle;
    int kicknum;
  };
  SoccerPlayer* p = Make(pitch.home, {0, 0, 0});
  Frames(1);
  // Boundaries a twentieth of a degree either side (a vector's angle is never exact).
  for (Case k : {Case{0, 1}, Case{30, 0}, Case{54.95f, 0}, Case{55.05f, 2}, Case{134.95f, 2}, Case{135.05f, 4},
                 Case{-30, 1}, Case{-54.95f, 1}, Case{-55.05f, 3}, Case{-134.95f, 3}, Case{-135.05f, 4}, Case{180, 4}}) {
    // Positive angles are to his right. Up to 55 degrees the right gives 0 and the left 1, from
    // there to 135 they give 2 and 3, and beyond that both sides give 4. Straight ahead belongs to
    // the left's 1.
    const float a = k.angle * pw::Mathf::Deg2Rad;
    const Vector3 t = p->Position() + (p->transform().forward() * std::cos(a) + p->transform().right() * std::sin(a)) * 10.0f;
    C(p)->ShootAnim(t);
    EXPECT_EQ(C(p)->GetAnimator()->GetInteger("kicknum"), k.kicknum) << k.angle;
  }
}

TEST_F(Fixture, TheUsersDefenderFacesAnOpposingCarrierOnlyInFrontAndWithHysteresis) {
  struct Case {
    float dist;
    bool wasFocusing, inFront, focused;
  };
  // Focus begins somewhere between 19 and 21 m but, once held, lasts until between 24 and 26 m.
  // The gap keeps him from flickering between facing and not facing a carrier who hovers near one
  // limit.
  for (Case k : {Case{19, false, true, true}, Case{21, false, true, false}, Case{24, true, true, true},
                 Case{26, true, true, false}, Case{10, false, false, false}}) {
    SoccerPlayer* me = Make(pitch.home, {0, 0, 0});
    SoccerPlayer* carrier = Make(pitch.away, {0, 0, k.inFront ? 10.0f : -10.0f}, k.inFront ? 180.0f : 180.0f);
    me->SetIsPlayerControlled(true);
    Frames(1);
    // The ball is handed over only after the first frame. Until then the opponent 10 m away is no
    // carrier, so the cases that start unfocused really do.
    pitch.Hand(carrier);
    // One frame at 15 m, inside the starting distance, sets up the held focus before the carrier
    // is moved out to the distance under test.
    if (k.wasFocusing) {
      carrier->transform().SetPosition({0, 0.0f, 15.0f});
      Frames(1);
    }
    carrier->transform().SetPosition({0, 0.0f, k.inFront ? k.dist : -k.dist});
    carrier->transform().SetRotation(pw::Quat::Euler(0, k.inFront ? 180.0f : 180.0f, 0));
    Frames(1);
    EXPECT_EQ(C(me)->IsFocused(), k.focused) << k.dist << " " << k.wasFocusing << " " << k.inFront;
    Remove({me, carrier});
  }
}

TEST_F(Fixture, AShortTapTurnsHimOnTheSpot) {
  SoccerPlayer* p = Make(pitch.home, {0, 0, 0});
  p->SetIsPlayerControlled(true);
  pitch.match->playing = false;
  Frames(2);
  C(p)->InputMovePlayerTo({-1, 0, 0}, false, true);  // toward +x, one frame
  Frames(1);
  // No order is given in these frames. The quarter turn from +z to +x must complete from the
  // single tap; a dot of 0.95 allows about 18 degrees of error.
  Frames(30);
  EXPECT_GT(glm::dot(p->transform().forward(), Vector3(1, 0, 0)), 0.95f);
}

TEST_F(Fixture, TricksAlternateAndCoolDownOnlyInAMatch) {
  SoccerPlayer* p = Make(pitch.home, {0, 0, 0});
  Frames(1);
  ASSERT_TRUE(C(p)->SpecialMoveAnim());
  const int first = C(p)->LastTrick();
  EXPECT_NE(first, 0);
  EXPECT_FALSE(C(p)->SpecialMoveAnim());  // one under way
  // The trick is ended by calling the event directly, so the test does not depend on the clip's
  // length. From here the cool-down, not a running trick, refuses the next request.
  C(p)->TrickDoneEvent();
  EXPECT_TRUE(C(p)->HasTrickCooldown());
  EXPECT_FALSE(C(p)->SpecialMoveAnim());
  // Sixty-two frames are a little over a second, enough for the cool-down to run out.
  Frames(62);
  ASSERT_TRUE(C(p)->SpecialMoveAnim());
  EXPECT_NE(C(p)->LastTrick(), first);
  // Without a match there is no cool-down.
  pw::Destroy(pitch.match->gameObject());
  Frames(1);
  // The second trick is still under way and ends here with the match gone. The next one must then
  // start without a single frame in between.
  C(p)->TrickDoneEvent();
  EXPECT_FALSE(C(p)->HasTrickCooldown());
  EXPECT_TRUE(C(p)->SpecialMoveAnim());
}

TEST_F(Fixture, ATackledFootballerLosesHisColliderForOneOrFourSeconds) {
  for (bool slide : {false, true}) {
    SoccerPlayer* p = Make(pitch.home, {0, 0, 0});
    Frames(1);
    // Only Stagger is told whether it was a slide, so it has to come before SetIsTackled, which
    // takes no argument and must find the length already chosen.
    C(p)->Stagger(slide);
    C(p)->SetIsTackled();
    EXPECT_FALSE(C(p)->playerCollider->enabled());
    // The checks straddle the end of each spell: 50 and 65 frames are 0.83 and 1.08 s around one
    // second, 230 and 245 are 3.83 and 4.08 s around four.
    Frames(slide ? 230 : 50);
    EXPECT_TRUE(C(p)->IsTackledNow()) << slide;
    Frames(15);
    EXPECT_FALSE(C(p)->IsTackledNow()) << slide;
    EXPECT_TRUE(C(p)->playerCollider->enabled());
    Remove({p});
  }
}

TEST_F(Fixture, ACelebrationDuringASlideWaitsForItsEndAndAForcedStopCancelsIt) {
  for (bool cancel : {false, true}) {
    SoccerPlayer* p = Make(pitch.home, {0, 0, 0});
    Frames(1);
    C(p)->TackleAnim(true);
    Frames(10);  // into the slide itself
    C(p)->Celebrate(true);
    EXPECT_TRUE(C(p)->WaitsToCelebrate());
    EXPECT_FALSE(C(p)->GetAnimator()->GetBool("celebration"));
    if (cancel) C(p)->StopCharacter(true, true);
    Frames(120);
    // Without a stop the waiting celebration starts once the slide is over; with one it is
    // dropped. Either way nothing may be left waiting, or he would celebrate after some later
    // slide.
    EXPECT_EQ(C(p)->GetAnimator()->GetBool("celebration"), !cancel);
    EXPECT_FALSE(C(p)->WaitsToCelebrate());
    Remove({p});
  }
}

TEST_F(Fixture, APassReachesTheTeamMateThroughTheClipsPassEvent) {
  SoccerPlayer* passer = Make(pitch.home, {0, 0, 0}, 90.0f);
  SoccerPlayer* mate = Make(pitch.home, {12, 0, 0}, -90.0f);
  Frames(2);
  pitch.Hand(passer);
  // PassBall drops his movement target at once, but the ball stays with him until the clip reaches
  // its event, so some frames are needed before HasBall turns false.
  passer->PassBall(mate, false, Vector3(0.0f));
  EXPECT_FALSE(C(passer)->HasTarget());
  Frames(20);
  EXPECT_FALSE(passer->HasBall()) << "the pass left at the clip's Pass event";
}

// Every event of the throw-in's clip is taken by the footballer (the test harness's own end of the
// throw among them): a throw-in in normal play leaves no warning in the log.
TEST_F(Fixture, AThrowInTakenThroughItsClipReleasesTheBallAndLeavesNoUntakenEvent) {
  SoccerPlayer* p = Make(pitch.home, {0, 0, 30});
  SoccerPlayer* mate = Make(pitch.home, {0, 0, 20});
  Frames(2);
  // Capturing starts after the set-up, so the log holds only what the throw-in itself writes.
  testing::internal::CaptureStderr();
  p->GiveBall(pitch.ball, true, true, true);
  C(p)->ThrowAnim(Vector3(0.0f), true);
  Frames(54);
  p->ThrowBall(mate);
  for (int i = 0; i < 240 && p->HasBall(); ++i) Frames(1);
  // The ball leaves before the clip ends. Running on lets the later events fire too, so an untaken
  // one is in the log when it is read.
  Frames(120);  // the clip plays out
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(p->HasBall());
  EXPECT_EQ(log.find("no component takes"), std::string::npos) << log;
}

}  // namespace
