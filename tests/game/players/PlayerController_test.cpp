// The first-generation footballer on the real animator, its asset and steering, with a fake
// ball and match.
#include "game/players/PlayerController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/players/Footballer1Installer.h"
#include "game/players/FootballerTemplate.h"
#include "game/players/PassMeeting.h"
#include "game/players/PlayerDoubles.h"
#include "game/players/PlayerMovement.h"
#include "game/players/SoccerPlayer.h"

using pw::Vector3;

namespace {

// Tests order a footballer through C or Steer, advance time with Frames and read the result from
// the controller, its steering agent or the animator. Each test gets a new pitch; loops that make
// several footballers destroy them in between, the ball given up first where one was handed over.
struct FirstGen : ::testing::Test {
  doubles::PitchFixture pitch;
  FirstGen() { pitch.match->playing = false; }  // no AI turns: only the orders steer
  // The footballer joins the home team numbered by its size before he is added, plus one. Unlike a
  // bare CreateFootballer, this also runs one frame, so orders can follow straight away. An
  // opponent has to be built by hand.
  SoccerPlayer* Make(Vector3 pos = {-20.0f, 0.0f, 0.0f}, float yaw = 0.0f) {
    InstallFootballer1Controllers();
    SoccerPlayer* p = CreateFootballer("Footballer", FieldObjectType::FieldPlayer, nullptr, PlayerGeneration::First);
    p->SetupDataPratcise(pitch.home, static_cast<int>(pitch.home->players.size()) + 1);
    pitch.home->players.push_back(p);
    p->transform().SetPosition(pos);
    p->transform().SetRotation(pw::Quat::Euler(0.0f, yaw, 0.0f));
    Frames(1);
    return p;
  }
  // Unchecked cast: it fits only footballers created as PlayerGeneration::First after the matching
  // controllers were installed.
  static PlayerController* C(SoccerPlayer* p) { return static_cast<PlayerController*>(p->Controller()); }
  void Frames(int n) { pitch.engine.Frames(n); }
  void Hand(SoccerPlayer* p) { pitch.Hand(p); }
  // Triggers are read like bools. Tests do so right after the order, before a frame gives the
  // animator a chance to use the trigger up.
  static bool Trigger(SoccerPlayer* p, const char* n) { return C(p)->GetAnimator()->GetBool(n); }
  static float Param(SoccerPlayer* p, const char* n) { return C(p)->GetAnimator()->GetFloat(n); }
  // A direction order along the heading `deg` (reversed, as the controls pass it).
  static bool Steer(SoccerPlayer* p, float deg) {
    // Headings run from +z towards +x, and the minus undoes the reversal of direction orders:
    // Steer(p, 90) passes (-1, 0, 0) and he heads for +x.
    const float a = deg * pw::Mathf::Deg2Rad;
    return C(p)->MovePlayerTo(-Vector3(std::sin(a), 0.0f, std::cos(a)), false, true);
  }
};

TEST_F(FirstGen, TemplateIsFirstGenerationWithOneKitMaterial) {
  SoccerPlayer* p = Make();
  EXPECT_EQ(p->Generation(), PlayerGeneration::First);
  ASSERT_NE(C(p), nullptr);
  EXPECT_TRUE(C(p)->Agent() && !C(p)->Agent()->IsInert());
  ASSERT_TRUE(p->_meshRenderer);
  EXPECT_TRUE(p->bodyRenderers.empty());
  auto kit = pw::Material::Create();
  p->SetMaterialTexture(kit, nullptr);
  Frames(1);
  // Every kit part wears the one material he was dressed in.
  int wearing = 0;
  // Passing true takes in inactive children as well, so parts that are switched off count too.
  // Sharing is tested by pointer: a copy of the material would not match.
  for (auto* r : p->gameObject()->GetComponentsInChildren<pw::Renderer>(true))
    if (r->sharedMaterial == kit) ++wearing;
  EXPECT_GE(wearing, 8);
}

TEST_F(FirstGen, PointOrdersNearerThanATenthOfAMetreAreRefused) {
  SoccerPlayer* p = Make();
  // About 0.071 m away, under the limit. The refusal must leave no path behind, or he would be
  // walking towards a point he was denied.
  EXPECT_FALSE(C(p)->MovePlayerTo(p->Position() + Vector3(0.05f, 0.0f, 0.05f), false, false));
  EXPECT_FALSE(C(p)->HasPath());
  EXPECT_TRUE(C(p)->MovePlayerTo(p->Position() + Vector3(0.0f, 0.0f, 3.0f), false, false));
  EXPECT_TRUE(C(p)->HasPath());
  // A path with no point is refused instead of reading an empty queue.
  EXPECT_FALSE(C(p)->MovePlayerOnPath({}, false));
}

TEST_F(FirstGen, SharpTurnsWithTheBallPlayTheTurnOfTheirBand) {
  struct Case {
    float heading;
    const char* trigger;
    bool mirrored;
  };
  // The cases bracket the bands: no turn at 60, "otocka 90" from 89.5 to 133.5, "otocka 135" from
  // 134.5 to 178.5. A turn to the left uses the same trigger with mirroring on, so -100 plays
  // "otocka 90" mirrored.
  const Case cases[] = {{89.5f, "otocka 90", false},   {133.5f, "otocka 90", false}, {134.5f, "otocka 135", false},
                        {178.5f, "otocka 135", false}, {-100.0f, "otocka 90", true}, {-150.0f, "otocka 135", true},
                        {60.0f, nullptr, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    SoccerPlayer* p = Make();
    Hand(p);
    ASSERT_TRUE(Steer(p, c.heading));
    // All three triggers are checked, so a second one set by mistake fails too. The pointer is
    // tested before the string is built, because the 60 degree case has a null trigger and a
    // std::string must not be made from null.
    for (const char* t : {"otocka 90", "otocka 135", "otocka 180"})
      EXPECT_EQ(Trigger(p, t), c.trigger && std::string(t) == c.trigger) << t;
    EXPECT_EQ(C(p)->IsWaitingForTurning(), c.trigger != nullptr);
    if (c.trigger) EXPECT_EQ(C(p)->IsMirrored(), c.mirrored);
    // The same ball is handed to the next case's footballer, so it is taken back before its
    // carrier is destroyed.
    p->GiveBall(nullptr);
    pw::Destroy(p->gameObject());
    Frames(1);
  }
}

TEST_F(FirstGen, NoTurnAnimationWhenTurningIsOffOrMovementLocked) {
  // Variant 0 switches the turn clips off, variant 1 locks movement. Either must hold back a half
  // turn that would otherwise play "otocka 180", and the order still reports success.
  for (int variant = 0; variant < 2; ++variant) {
    SoccerPlayer* p = Make();
    Hand(p);
    if (variant == 0) C(p)->animationTurning = false;
    else C(p)->LockMovement(true);
    EXPECT_TRUE(Steer(p, 180.0f));
    EXPECT_FALSE(Trigger(p, "otocka 180"));
    EXPECT_FALSE(C(p)->IsWaitingForTurning());
    p->GiveBall(nullptr);
    pw::Destroy(p->gameObject());
    Frames(1);
  }
}

TEST_F(FirstGen, WithTheBallASecondDirectionWithinTheTimeoutIsDropped) {
  SoccerPlayer* p = Make();
  Hand(p);
  // From 30 to -30 is a change of 60 degrees, too small for a turn clip, so it is the time-out
  // alone that decides whether the second order counts.
  ASSERT_TRUE(Steer(p, 30.0f));
  const Vector3 first = C(p)->Agent()->TargetDirection();
  Frames(6);  // 0.1 s
  // The dropped order returns true, so the return value does not tell a caller whether the
  // direction was taken; the agent's target direction does.
  EXPECT_TRUE(Steer(p, -30.0f));  // acknowledged, ignored
  EXPECT_NEAR(C(p)->Agent()->TargetDirection().x, first.x, 1e-4f);
  // Together with the six frames above this is 0.6 s since the first order, so the same request
  // now gets through and x turns negative.
  Frames(30);  // past the half second
  EXPECT_TRUE(Steer(p, -30.0f));
  EXPECT_LT(C(p)->Agent()->TargetDirection().x, 0.0f);
}

TEST_F(FirstGen, TricksNeverRepeatTheLastOne) {
  SoccerPlayer* p = Make();
  std::set<int> seen;
  for (int i = 0; i < 30; ++i) {
    // The last trick is read before each request, so every new one is compared with its direct
    // predecessor.
    const int last = C(p)->LastTrick();
    ASSERT_TRUE(C(p)->SpecialMoveAnim());
    EXPECT_NE(C(p)->LastTrick(), last);
    EXPECT_GE(C(p)->LastTrick(), 1);
    EXPECT_LE(C(p)->LastTrick(), 3);
    seen.insert(C(p)->LastTrick());
    EXPECT_FALSE(C(p)->SpecialMoveAnim());  // one at a time
    // Ending the trick separates the two refusals: the one before comes from a trick still
    // running, the one after from the cool-down. The 70 frames that follow, about 1.2 s, let it
    // expire.
    C(p)->StopTrick();
    EXPECT_FALSE(C(p)->SpecialMoveAnim());  // the cool-down
    Frames(70);
  }
  // Avoiding repeats could also be done by swapping between two tricks; the set shows that all
  // three turn up.
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(FirstGen, SprintStartsAfterHalfASecondOfAskingInTotalAndBlendsToOnePointTwo) {
  SoccerPlayer* p = Make();
  // The target is 40 m off so that he does not arrive, and lose his pace, while the sprint is
  // being measured.
  ASSERT_TRUE(C(p)->MovePlayerTo(p->Position() + Vector3(0.0f, 0.0f, 40.0f), true, false));
  Frames(2);
  for (int i = 0; i < 18; ++i) {  // 0.3 s
    C(p)->UpdateSprint(true);
    Frames(1);
  }
  // A pause in asking keeps the time already gathered: 18 calls give 0.3 s, and up to 12 more
  // after the gap complete the half second. Starting afresh would need 30 new calls, and the next
  // loop would run out first.
  for (int i = 0; i < 6; ++i) Frames(1);  // not asking
  EXPECT_FALSE(C(p)->IsSprinting());
  for (int i = 0; i < 12 && !C(p)->IsSprinting(); ++i) {  // 0.2 s more
    C(p)->UpdateSprint(true);
    Frames(1);
  }
  EXPECT_TRUE(C(p)->IsSprinting());
  EXPECT_TRUE(C(p)->Agent()->IsSprinting());
  // The sprint has only just begun, so the modifier has hardly left 1.0. Six more frames, a tenth
  // of a second, bring it to 1.2.
  const float start = C(p)->LastSpeedMod();
  EXPECT_NEAR(start, 1.0f, 0.04f);
  for (int i = 0; i < 6; ++i) {
    C(p)->UpdateSprint(true);
    Frames(1);
  }
  EXPECT_NEAR(C(p)->LastSpeedMod(), 1.2f, 1e-3f);
  EXPECT_NEAR(Param(p, "xAxis"), 1.2f, 1e-3f);
  // The flag drops at once, but the modifier blends back, so it is read six frames later.
  C(p)->UpdateSprint(false);
  EXPECT_FALSE(C(p)->IsSprinting());
  Frames(6);
  EXPECT_NEAR(C(p)->LastSpeedMod(), 1.0f, 1e-3f);
}

TEST_F(FirstGen, DirectionOrdersAimFiftyMetresAndArriveOrPassTheirPoint) {
  SoccerPlayer* p = Make({0.0f, 0.0f, 0.0f});
  ASSERT_TRUE(Steer(p, 90.0f));
  // A direction order becomes a point 50 m along the heading. Starting from the origin, heading 90
  // must give (50, 0, 0).
  EXPECT_NEAR(C(p)->Agent()->Target().x, 50.0f, 1e-3f);
  EXPECT_NEAR(C(p)->Agent()->Target().z, 0.0f, 1e-3f);
  // A point order ends near the point, the footballer standing again.
  SoccerPlayer* q = Make({-10.0f, 0.0f, 10.0f});
  int arrived = 0;
  ASSERT_TRUE(C(q)->MovePlayerTo({-10.0f, 0.0f, 18.0f}, false, false, [&] { ++arrived; }));
  // The run is 8 m and may take up to 400 frames; the loop stops at the callback, so the distance
  // below is measured where he arrived.
  for (int i = 0; i < 400 && arrived == 0; ++i) Frames(1);
  EXPECT_EQ(arrived, 1);
  EXPECT_LT(pw::Vec3::Distance(q->Position(), Vector3(-10.0f, 0.0f, 18.0f)), 1.0f);
}

TEST_F(FirstGen, MovementWithoutSpeedNeverStarts) {
  SoccerPlayer* p = Make();
  // With no speed the order is still accepted. He must neither count as moving nor drift from z =
  // 0, where Make put him.
  C(p)->Agent()->movementSpeed = 0.0f;
  EXPECT_TRUE(C(p)->MovePlayerTo(p->Position() + Vector3(0.0f, 0.0f, 5.0f), false, false));
  Frames(10);
  EXPECT_FALSE(C(p)->IsMoving());
  EXPECT_NEAR(p->Position().z, 0.0f, 1e-4f);
}

TEST_F(FirstGen, FacingACarrierHeBacksAwayAtHalfSpeed) {
  SoccerPlayer* p = Make({0.0f, 0.0f, 0.0f}, 0.0f);
  // An opponent holding the ball ahead of him, facing him.
  InstallFootballer1Controllers();
  // Built by hand because Make puts footballers on the home team, and this one has to be an
  // opponent.
  SoccerPlayer* carrier = CreateFootballer("Carrier", FieldObjectType::FieldPlayer, nullptr, PlayerGeneration::First);
  carrier->SetupDataPratcise(pitch.away, 1);
  pitch.away->players.push_back(carrier);
  carrier->transform().SetPosition({0.0f, 0.0f, 8.0f});
  carrier->transform().SetRotation(pw::Quat::Euler(0.0f, 180.0f, 0.0f));
  Frames(1);
  Hand(carrier);
  // He faces +z towards the carrier and is sent to -z. His position must therefore fall while his
  // forward stays near +1, at half the agent's top speed.
  ASSERT_TRUE(C(p)->MovePlayerTo({0.0f, 0.0f, -10.0f}, false, false));  // straight back
  Frames(40);
  EXPECT_NEAR(C(p)->Agent()->Speed(), 0.5f * C(p)->Agent()->MaxSpeed(), 0.05f);
  EXPECT_LT(Param(p, "xAxis"), -0.9f);  // back-pedalling
  EXPECT_LT(p->Position().z, -0.5f);
  EXPECT_NEAR(p->transform().forward().z, 1.0f, 0.05f);  // still facing the carrier
}

TEST_F(FirstGen, ATurnPausesSteeringAndRunsOnAlongTheNewDirection) {
  SoccerPlayer* p = Make({0.0f, 0.0f, 0.0f});
  // He is first set running towards +z, so that the half turn interrupts a movement which can be
  // resumed afterwards.
  ASSERT_TRUE(C(p)->MovePlayerTo({0.0f, 0.0f, 30.0f}, false, false));
  Frames(20);
  Hand(p);
  ASSERT_TRUE(Steer(p, 180.0f));
  ASSERT_TRUE(Trigger(p, "otocka 180"));
  Frames(3);
  EXPECT_TRUE(C(p)->InputBlocked());
  // False, unlike a direction dropped by the time-out, which returns true: during a turn the input
  // is really refused.
  EXPECT_FALSE(Steer(p, 90.0f));  // input blocked during the turn
  // The turn's length is not fixed here; up to 80 frames are allowed, and the check after the loop
  // fails if it is still going.
  for (int i = 0; i < 80 && C(p)->IsWaitingForTurning(); ++i) Frames(1);
  EXPECT_FALSE(C(p)->IsWaitingForTurning());
  EXPECT_FALSE(C(p)->InputBlocked());
  EXPECT_FALSE(Trigger(p, "mirror"));
  EXPECT_LT(p->transform().forward().z, -0.9f);  // turned round by the curve
  EXPECT_TRUE(C(p)->IsMoving());
  // No new order is given after the turn, so a falling z can only come from the movement resuming
  // by itself.
  const float z = p->Position().z;
  Frames(20);
  EXPECT_LT(p->Position().z, z);  // and runs on the new way
}

TEST_F(FirstGen, AStopDuringATurnPreventsTheResumption) {
  SoccerPlayer* p = Make({0.0f, 0.0f, 0.0f});
  ASSERT_TRUE(C(p)->MovePlayerTo({0.0f, 0.0f, 30.0f}, false, false));
  Frames(20);
  Hand(p);
  ASSERT_TRUE(Steer(p, -179.5f));
  Frames(3);
  // The stop is accepted in the middle of the turn. It has to cancel the run that would follow,
  // not just the present motion, so the test waits as long as a whole turn may take before
  // looking.
  EXPECT_TRUE(C(p)->StopCharacter(true, true));
  for (int i = 0; i < 80; ++i) Frames(1);
  EXPECT_FALSE(C(p)->IsMoving());
  EXPECT_FALSE(C(p)->HasPath());
}

TEST_F(FirstGen, KicksAndTacklesSwitchTheBodyColliderOffWhileTheyPlay) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, since the lambdas below capture nothing and convert to
    // it.
    void (*start)(PlayerController*);
  };
  const Case cases[] = {{"shoot", [](PlayerController* c) { c->ShootAnim({10, 0, 0}); }},
                        {"pass_in", [](PlayerController* c) { c->PassAnim({10, 0, 0}, -1.0f); }},
                        {"pass_out", [](PlayerController* c) { c->PassAnim({10, 0, 0}, 1.0f); }},
                        {"tackle", [](PlayerController* c) { c->TackleAnim(false); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoccerPlayer* p = Make();
    c.start(C(p));
    // A few frames let the clip's state begin, as the collider follows the state being played. It
    // must come back by itself within 150 frames, or he would stay without a body.
    Frames(5);
    EXPECT_FALSE(C(p)->playerCollider->enabled());
    for (int i = 0; i < 150 && !C(p)->playerCollider->enabled(); ++i) Frames(1);
    EXPECT_TRUE(C(p)->playerCollider->enabled());
    EXPECT_EQ(C(p)->HashStackSize(), 0u);  // Idle reports no state
    pw::Destroy(p->gameObject());
    Frames(1);
  }
}

TEST_F(FirstGen, ATrickEndsOnceAndStartsTheCooldown) {
  SoccerPlayer* p = Make();
  ASSERT_TRUE(C(p)->SpecialMoveAnim());
  Frames(2);
  EXPECT_TRUE(C(p)->IsSpecialMove());
  // Here the trick is left to run out by itself, with no call to StopTrick, so the clip's own end
  // has to clear the flag, reset "trick" to 0 and start the cool-down.
  for (int i = 0; i < 120 && C(p)->IsSpecialMove(); ++i) Frames(1);
  EXPECT_FALSE(C(p)->IsSpecialMove());
  EXPECT_TRUE(C(p)->HasTrickCooldown());
  EXPECT_EQ(C(p)->GetAnimator()->GetInteger("trick"), 0);
}

}  // namespace

namespace {
TEST_F(FirstGen, AThrowInPreparedAndThenTakenReleasesTheBall) {
  SoccerPlayer* p = Make({0.0f, 0.0f, 30.0f});
  SoccerPlayer* mate = Make({0.0f, 0.0f, 20.0f});
  p->GiveBall(pitch.ball, true, true, true);
  C(p)->ThrowAnim(Vector3(0.0f), true);
  // The throw has two stages: ThrowAnim prepares it, and after 0.9 s ThrowBall names the receiver.
  // The ball is let go some time after that, so the loop waits up to four seconds.
  Frames(54);
  p->ThrowBall(mate);
  for (int i = 0; i < 240 && p->HasBall(); ++i) {
    Frames(1);
  }
  EXPECT_FALSE(p->HasBall());
  // Giving up the ball is not enough: a lock left over from the throw-in would keep him from
  // playing on.
  EXPECT_FALSE(p->IsLocked());
}
}  // namespace

namespace {
// A pass for a first-generation receiver, who runs at his steering's pace (11 m/s): it flies at its
// launch pace to where it comes down, then slows on the grass at the pace the meeting reckons with.
struct ScriptedPass {
  Vector3 from, down;
  float speed;
  // Ground distance over launch speed: 20 m at 16 m/s is 1.25 s in the air. The speed must not be
  // zero, and the two points must differ on the ground or Dir would divide by zero.
  float Flight() const { return std::hypot(down.x - from.x, down.z - from.z) / speed; }
  Vector3 Dir() const { return (down - from) / std::hypot(down.x - from.x, down.z - from.z); }
  Vector3 At(float t) const {
    if (t < Flight()) return from + (down - from) * (t / Flight());
    // Rolling time is capped at the moment the ball stops; past it the formula would carry the
    // ball backwards. At 17 m/s and 8.5 m/s² that is 2 s, after 34 - 17 = 17 m of roll.
    const float s = std::min(t - Flight(), speed / PassMeeting::RollDeceleration);
    return down + Dir() * (speed * s - 0.5f * PassMeeting::RollDeceleration * s * s);
  }
  float SpeedAt(float t) const {
    return t < Flight() ? speed : std::max(0.0f, speed - PassMeeting::RollDeceleration * (t - Flight()));
  }
};
}  // namespace

TEST(FirstGenReceiver, MeetsAPassAtHisOwnPace) {
  struct Case {
    const char* name;
    float aim;        // how far the pass is aimed, along x
    Vector3 offset;   // the receiver from where it comes down
  } cases[] = {{"a long ball dropping ahead of him", 20.0f, {-4.0f, 0.0f, 7.0f}},
               {"a long ball beside him", 20.0f, {0.0f, 0.0f, 9.0f}},
               {"a long ball behind him", 20.0f, {6.0f, 0.0f, 6.0f}}};
  for (const Case& k : cases) {
    // A fresh pitch for each case, held as a local because this is a plain TEST. Nobody has to be
    // removed between cases.
    doubles::PitchFixture f;
    f.match->playing = true;
    InstallFootballer1Controllers();
    SoccerPlayer* r = CreateFootballer("Receiver", FieldObjectType::FieldPlayer, nullptr, PlayerGeneration::First);
    r->SetupDataPratcise(f.home, 1);
    f.home->players.push_back(r);
    auto* ground = pw::GameObject::Create("Pitch");
    // The tagged object stands for the pitch: it is handed to HandleCollision below when the ball
    // comes down.
    ground->SetTag(Core::HriskoTag);
    const Vector3 from{0.0f, 0.11f, 0.0f};
    f.ball->SetParent(nullptr);
    f.ball->SetPosition(from);
    // The ball works out its own landing point and launch velocity, and the script is built from
    // those. The receiver is thus judged on the pass the game would really play, with only its
    // height flattened.
    f.ball->PassTo(from + Vector3(k.aim, 0.0f, 0.0f), 0.85f);
    const Vector3 v = f.body.velocity;
    const ScriptedPass pass{from, Vector3(f.ball->Target().x, from.y, f.ball->Target().z), std::hypot(v.x, v.z)};
    // The offset counts from the landing point, not from the passer. He gets no move order in this
    // test: after SetIsPasee he has to find the meeting point himself.
    r->transform().SetPosition(Vector3(pass.down.x, 0.0f, 0.0f) + k.offset);
    r->transform().SetRotation(pw::Quat::Euler(0.0f, 180.0f, 0.0f));
    r->SetIsPasee();
    float t = 0.0f, met = -1.0f, metAt = 0.0f;
    bool down = false;
    for (int i = 0; i < 300 && met < 0.0f; ++i) {
      // Position and velocity are both overwritten before each step, so the receiver reckons with
      // a ball that matches the script.
      f.ball->SetPosition(pass.At(t));
      f.body.velocity = pass.Dir() * pass.SpeedAt(t);
      // The landing is reported once, in the first step at or after the flight time, and before
      // the engine runs, so that the frame already sees a ball on the ground.
      if (!down && t >= pass.Flight()) {
        f.ball->HandleCollision(ground);
        down = true;
      }
      f.engine.Frames(1);
      t += pw::Time::deltaTime();
      const Vector3 d = r->Position() - f.ball->Position();
      // Meeting counts only after the ball is down, within a metre on the ground. Running under it
      // while it is still in the air does not end the loop.
      if (down && std::hypot(d.x, d.z) < 1.0f) {
        met = t;
        metAt = f.ball->Position().x - pass.down.x;
      }
    }
    // He is there as it comes down, not trailing it down its roll.
    ASSERT_GT(met, 0.0f) << k.name;
    EXPECT_LT(met - pass.Flight(), 0.4f) << k.name;
    // The pass runs along x, so this is how far past its landing the ball was met. At 17 m/s it
    // rolls 2.5 m in about 0.15 s, which makes this the tighter limit for a fast ball.
    EXPECT_LT(std::fabs(metAt), 2.5f) << k.name;
  }
}
