// The first-generation goalkeeper on the real animator and asset, with a fake ball and match.
#include "game/players/BrankarController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/AnimHash.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/players/Footballer1Installer.h"
#include "game/players/FootballerTemplate.h"
#include "game/players/PlayerDoubles.h"
#include "game/players/PlayerMovement.h"
#include "game/players/SoccerPlayer.h"

using pw::Vector3;

namespace {

struct Keeper1 : ::testing::Test {
  doubles::PitchFixture pitch;
  SoccerPlayer* keeper = nullptr;
  Keeper1() {
    InstallFootballer1Controllers();
    keeper = Make(FieldObjectType::Goalkeeper, pitch.home, {-50.0f, 0.0f, 0.0f}, 90.0f);
  }
  SoccerPlayer* Make(FieldObjectType type, TeamBase* team, Vector3 pos, float yaw) {
    SoccerPlayer* p = CreateFootballer("P", type, nullptr, PlayerGeneration::First);
    p->SetupDataPratcise(team, static_cast<int>(team->players.size()) + 1);
    team->players.push_back(p);
    p->transform().SetPosition(pos);
    p->transform().SetRotation(pw::Quat::Euler(0.0f, yaw, 0.0f));
    Frames(1);
    if (auto* c = dynamic_cast<BrankarController*>(p->Controller())) {
      c->UpdateBasePosition();
      c->UpdateBaseRotation();
    }
    return p;
  }
  BrankarController* K() const { return static_cast<BrankarController*>(keeper->Controller()); }
  pw::Animator* A() const { return K()->GetAnimator(); }
  bool Trig(const char* n) const { return A()->GetBool(n); }
  bool InState(const char* n) const { return A()->GetCurrentAnimatorStateInfo(0).shortNameHash == pw::AnimHash(n); }
  void Frames(int n) { pitch.engine.Frames(n); }
};

TEST_F(Keeper1, IsAFirstGenerationGoalkeeperInGoalkeeperMode) {
  ASSERT_NE(dynamic_cast<BrankarController*>(keeper->Controller()), nullptr);
  EXPECT_EQ(K()->Type(), FieldObjectType::Goalkeeper);
  EXPECT_TRUE(K()->InGkMode());
  EXPECT_FALSE(K()->CanSpecialMove());
  EXPECT_NE(K()->GetAnimationByHash(pw::AnimHash("dive")), nullptr);
}

TEST_F(Keeper1, ATeamMateOnTheBallStartsNoChase) {
  SoccerPlayer* mate = Make(FieldObjectType::FieldPlayer, pitch.home, {-45.0f, 0.0f, 0.0f}, 0.0f);
  pitch.Hand(mate);
  K()->AddTarget();
  EXPECT_FALSE(K()->HasFocus());
  mate->GiveBall(nullptr);
  K()->AddTarget();
  EXPECT_TRUE(K()->HasFocus());
}

TEST_F(Keeper1, WalksBackBeyondOnePointFiveMetresFromHisSpot) {
  for (auto [off, walks] : {std::pair{1.5f, true}, std::pair{1.4f, false}}) {
    SCOPED_TRACE(off);
    K()->StopCharacter(true, true);
    keeper->transform().SetPosition(K()->BasePosition() + Vector3(0.0f, 0.0f, off));
    Frames(2);
    EXPECT_EQ(K()->IsMoving(), walks);  // squared 2.25 walks, 1.96 stays
  }
}

TEST_F(Keeper1, SweepsADribblerAndPicksUpALooseBallOfTheOpponents) {
  SoccerPlayer* opp = Make(FieldObjectType::FieldPlayer, pitch.away, {-48.0f, 0.0f, 0.0f}, -90.0f);
  pitch.Hand(opp);
  K()->AddTarget();
  Frames(12);
  EXPECT_TRUE(InState("zakrok"));
  EXPECT_TRUE(K()->IsLocked());
}

TEST_F(Keeper1, ALooseBallOfTheOpponentsWithinThreeMetresStartsTheGroundPickUp) {
  SoccerPlayer* opp = Make(FieldObjectType::FieldPlayer, pitch.away, {-40.0f, 0.0f, 0.0f}, -90.0f);
  pitch.Hand(opp);
  opp->GiveBall(nullptr);
  pitch.ball->SetParent(nullptr);
  pitch.ball->transform().SetPosition({-48.0f, 1.0f, 0.0f});
  K()->AddTarget();
  Frames(12);
  EXPECT_TRUE(InState("pick_ground_stop"));
  EXPECT_EQ(A()->GetInteger("gk_action_type"), BrankarController::GkActionTypeGroundStop);
}

TEST_F(Keeper1, APenaltyKeeperStepsFourMetresAndStaysWithinThirteenOfTheMiddle) {
  struct Case {
    GameState state;
    float z, aimZ;  // from z, a direction order towards +z aims at aimZ
  } cases[] = {{GameState::PenaltyDefending, 0.0f, 4.0f},
               {GameState::PenaltyDefending, 11.0f, 13.0f},
               {GameState::Match, 0.0f, 50.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    pitch.match->state = c.state;
    K()->StopCharacter(true, true);
    keeper->transform().SetPosition({-50.0f, 0.0f, c.z});
    ASSERT_TRUE(K()->MovePlayerTo({0.0f, 0.0f, -1.0f}, false, true));
    EXPECT_NEAR(K()->Agent()->Target().z, c.aimZ, 1e-3f);
    EXPECT_NEAR(K()->Agent()->Target().x, -50.0f, 1e-3f);
  }
  // Steering on, he never passes the line's end.
  pitch.match->state = GameState::PenaltyDefending;
  K()->StopCharacter(true, true);
  keeper->transform().SetPosition({-50.0f, 0.0f, 12.5f});
  ASSERT_TRUE(K()->MovePlayerTo({0.0f, 0.0f, -1.0f}, false, true));
  Frames(120);
  EXPECT_LE(keeper->Position().z, 13.0f + 1e-3f);
  EXPECT_NEAR(keeper->Position().x, -50.0f, 1e-3f);
}

TEST_F(Keeper1, APickUpTakesTheBallWithinFiveMetresAndOtherwiseSendsHimBack) {
  for (auto [distance, takes] : {std::pair{4.9f, true}, std::pair{5.1f, false}}) {
    SCOPED_TRACE(distance);
    if (keeper->HasBall()) keeper->GiveBall(nullptr);
    pitch.ball->SetParent(nullptr);
    pitch.ball->transform().SetPosition(keeper->Position() + Vector3(distance, 0.11f, 0.0f));
    K()->ReceiveMessage("PickFromGround", pw::MessageArg{});
    EXPECT_EQ(keeper->HasBall(), takes);
    EXPECT_EQ(K()->ReturnAfterFinish(), !takes);
  }
}

TEST_F(Keeper1, AfterAKickFromTheHandsHeWalksBackToHisSpot) {
  pitch.ball->transform().SetPosition(keeper->Position() + Vector3(0.0f, 1.0f, 0.3f));
  keeper->GiveBall(pitch.ball, true);
  keeper->transform().SetPosition(K()->BasePosition() + Vector3(6.0f, 0.0f, 0.0f));
  keeper->ShootBall(Vector3(0.0f, 0.0f, 10.0f), false);
  EXPECT_TRUE(K()->IsLocked());
  for (int i = 0; i < 300 && K()->IsLocked(); ++i) Frames(1);
  EXPECT_FALSE(K()->IsLocked());
  EXPECT_FALSE(keeper->HasBall());
  Frames(2);
  EXPECT_TRUE(K()->IsMoving());  // back towards the spot he left
}

// A kick from the hands leaves from against his body: the body is off while the kick plays (a
// body left on sent the ball back off him, behind his own line at times) and on again after.
TEST_F(Keeper1, HisBodyIsOffWhileHeKicksFromTheHands) {
  pw::Collider* body = keeper->GetComponent<pw::CapsuleCollider>();
  ASSERT_NE(body, nullptr);
  pitch.ball->transform().SetPosition(keeper->Position() + Vector3(0.0f, 1.0f, 0.3f));
  keeper->GiveBall(pitch.ball, true);
  ASSERT_TRUE(body->enabled());
  keeper->ShootBall(Vector3(0.0f, 0.0f, 10.0f), false);
  int kickFrames = 0, bodyOn = 0;
  for (int i = 0; i < 300 && K()->IsLocked(); ++i) {
    Frames(1);
    if (InState("shoot_hands")) ++kickFrames, bodyOn += body->enabled();
  }
  EXPECT_GT(kickFrames, 0);
  EXPECT_EQ(bodyOn, 0);
  EXPECT_FALSE(K()->IsLocked());
  EXPECT_TRUE(body->enabled());
}

// A shoot-out kick is read the same whichever side takes it (PenaltyDefending: the user's side
// on the computer, as in an autoplayed shoot-out).
TEST_F(Keeper1, PenaltyRollsUpToTwentyFiveReadTheShot) {
  for (GameState state : {GameState::PenaltyAttacking, GameState::PenaltyDefending}) {
    pitch.match->state = state;
    for (auto [roll, misread] : {std::pair{0, false}, std::pair{25, false}, std::pair{26, true}, std::pair{99, true}}) {
      SCOPED_TRACE(::testing::Message() << "state " << static_cast<int>(state) << " roll " << roll);
      K()->forcedRoll = roll;
      A()->SetBool("mirror", false);
      // A shot to his left-hand post, 3 m from him: a far, goal-bound shot.
      K()->SetFocusPoint({-50.0f, 1.8f, 3.0f}, misread ? 1.0f : 0.0f, true, true);
      EXPECT_EQ(K()->LastThreshold(), 25);
      EXPECT_TRUE(Trig("dive"));
      // Keepers defending the left end dive mirrored to higher z; a misread flips it.
      EXPECT_EQ(A()->GetBool("mirror"), !misread);
      A()->ResetTrigger("dive");
      // Wide of the post: a read only looks after it, a misread dives the wrong way at once.
      K()->SetFocusPoint({-50.0f, 1.0f, 6.0f}, 0.5f, false, true);
      EXPECT_EQ(Trig("obzretie"), !misread);
      EXPECT_EQ(Trig("dive_ground"), misread);
      A()->ResetTrigger("obzretie");
      A()->ResetTrigger("dive_ground");
    }
  }
}

TEST_F(Keeper1, OpenPlayShotsWideOfTheGoalChangeNothingAndOtherStatesRollNothing) {
  pitch.match->state = GameState::Match;
  K()->forcedRoll = 99;
  K()->SetFocusPoint({-50.0f, 1.0f, 6.0f}, 0.5f, false, true);
  EXPECT_FALSE(Trig("obzretie") || Trig("dive") || Trig("dive_ground"));
  pitch.match->state = GameState::Corner;
  K()->SetFocusPoint({-50.0f, 1.8f, 3.0f}, 0.0f, true, true);
  EXPECT_EQ(K()->LastThreshold(), 100) << "no roll, no stale chance in the trace";
  EXPECT_EQ(A()->GetBool("mirror"), true) << "read the right way";
}

TEST_F(Keeper1, FifteenMetresWithAFlatCurveReadsFortyOneRollsOfAHundred) {
  K()->hitChanceCurve = pw::AnimationCurve::Constant(0.0f);
  pitch.ball->transform().SetPosition(keeper->Position() + Vector3(12.0f, 0.0f, 0.0f));
  for (auto [roll, misread] : {std::pair{40, false}, std::pair{41, true}}) {
    K()->forcedRoll = roll;
    A()->SetBool("mirror", false);
    K()->SetFocusPoint({-50.0f, 0.5f, 3.0f}, 2.0f, true, true);
    EXPECT_EQ(K()->LastThreshold(), 40);
    EXPECT_EQ(Trig("dive_ground"), misread);  // a correct read waits for the ball
    A()->ResetTrigger("dive_ground");
  }
}

// The authored curve: he reads three shots in four from any distance, close in as from 60 m (a
// wrong-way dive lets in nearly every shot nobody blocks, so his misreads must stay few).
TEST_F(Keeper1, TheAuthoredKeeperReadsThreeShotsInFourFromAnyDistance) {
  pitch.match->state = GameState::Match;
  for (float dist : {6.0f, 15.0f, 22.5f, 30.0f, 60.0f}) {
    SCOPED_TRACE(dist);
    pitch.ball->transform().SetPosition(keeper->Position() + Vector3(dist, 0.0f, 0.0f));
    for (auto [roll, misread] : {std::pair{75, false}, std::pair{76, true}}) {
      K()->forcedRoll = roll;
      A()->SetBool("mirror", false);
      K()->SetFocusPoint({-50.0f, 0.5f, 3.0f}, 2.0f, true, true);
      EXPECT_EQ(K()->LastThreshold(), 75);
      EXPECT_EQ(Trig("dive_ground"), misread);  // a misread dives at once, a read waits for the ball
      A()->ResetTrigger("dive_ground");
    }
  }
}

TEST_F(Keeper1, ADiveIsTimedSoItsCatchMeetsTheBall) {
  K()->GetAnimationByHash(pw::AnimHash("dive"))->SetEventTime(0.4f);
  K()->forcedRoll = 0;
  K()->SetFocusPoint({-50.0f, 1.8f, 3.0f}, 1.0f, true, true);
  Frames(33);  // 0.55 s
  EXPECT_FALSE(Trig("dive"));
  Frames(6);
  EXPECT_TRUE(Trig("dive") || K()->IsAnimating());
  // Less time than the catching moment needs: at once.
  SoccerPlayer* other = Make(FieldObjectType::Goalkeeper, pitch.away, {50.0f, 0.0f, 0.0f}, -90.0f);
  auto* k2 = static_cast<BrankarController*>(other->Controller());
  k2->GetAnimationByHash(pw::AnimHash("dive"))->SetEventTime(0.4f);
  k2->forcedRoll = 0;
  k2->SetFocusPoint({50.0f, 1.8f, -3.0f}, 0.3f, true, true);
  EXPECT_TRUE(k2->GetAnimator()->GetBool("dive"));
}

// A dive carries him the lateral distance it is made for: to a shot he reads, toward it; to one he
// misreads, a quarter of the goal's width the wrong way.
TEST_F(Keeper1, ADiveCarriesHimTheDistanceItIsMadeFor) {
  struct Case {
    float y, z;  // where the shot crosses his line; he stands at z 0
    int roll;
    const char* dive;
    float expectZ;
  };
  const float quarter = 7.32f / 4.0f;
  for (const Case& c : {Case{1.8f, 3.0f, 0, "dive", 3.0f}, Case{0.5f, -3.2f, 0, "dive_ground", -3.2f},
                        Case{1.8f, 0.5f, 99, "dive", -quarter}, Case{0.5f, -0.5f, 99, "dive_ground", quarter}}) {
    SCOPED_TRACE(::testing::Message() << c.dive << " to z " << c.z << " roll " << c.roll);
    K()->StopCharacter(true, true);
    Frames(150);
    K()->ResetPosition(true);
    Frames(1);
    K()->forcedRoll = c.roll;
    K()->SetFocusPoint({-50.0f, c.y, c.z}, 0.0f, true, true);
    ASSERT_TRUE(Trig(c.dive));
    Frames(70);  // past the end of the dive's travel, before he gets up
    EXPECT_NEAR(keeper->Position().z, c.expectZ, 0.15f);
    EXPECT_NEAR(keeper->Position().x, -50.0f, 0.15f);
  }
}

TEST_F(Keeper1, TheUsersDiveLengthFollowsTheForwardStick) {
  A()->SetFloat("zAxis", 0.75f);
  K()->JumpLeft();
  EXPECT_TRUE(Trig("dive"));
  EXPECT_FALSE(A()->GetBool("mirror"));
  EXPECT_NEAR(K()->ProceduralDistance() * K()->GetAnimationByHash(pw::AnimHash("dive"))->BaseDistanceUnit(), 4.5f, 1e-4f);
  Frames(120);
  A()->SetFloat("zAxis", 0.3f);
  K()->JumpRight();
  EXPECT_TRUE(Trig("dive_ground"));
  EXPECT_TRUE(A()->GetBool("mirror"));
  EXPECT_NEAR(K()->ProceduralDistance() * K()->GetAnimationByHash(pw::AnimHash("dive_ground"))->BaseDistanceUnit(), 5.0f,
              1e-4f);
}

// A dive's zone is at his hands on the side he dives to, both ways, and covers the heights the
// dive is chosen for: the high dive from half the goal's height to the bar, the low one from the
// ground to half the height; standing, he holds balls from the ground to above his head and his
// raised hands, solid, reach on to the bar.
TEST_F(Keeper1, EachZoneLeadsHisDiveAndCoversTheHeightsItsMoveIsChosenFor) {
  constexpr float H = 2.44f, BallRadius = 0.25f, BallY = 0.25f;
  auto* standing = dynamic_cast<pw::BoxCollider*>(K()->defaultCollider.Get());
  ASSERT_NE(standing, nullptr);
  EXPECT_LE(standing->center().y - standing->size().y / 2.0f, BallY);
  EXPECT_GE(standing->center().y + standing->size().y / 2.0f + BallRadius, 2.0f);
  pw::Transform* raised = keeper->transform().Find("RaisedHands");
  ASSERT_NE(raised, nullptr);
  auto* hands = raised->gameObject()->GetComponent<pw::CapsuleCollider>();
  ASSERT_NE(hands, nullptr);
  EXPECT_FALSE(hands->isTrigger());
  EXPECT_GE(hands->center().y + hands->radius() + BallRadius, H);
  struct Case {
    const char* dive;
    float zAxis;
    float low, high;  // ball centres the zone must reach
  };
  for (const Case& c : {Case{"dive", 0.75f, H / 2.0f, H}, Case{"dive_ground", 0.0f, BallY, H / 2.0f}}) {
    for (bool right : {false, true}) {
      SCOPED_TRACE(::testing::Message() << c.dive << (right ? " right" : " left"));
      K()->StopCharacter(true, true);
      Frames(120);
      K()->ResetPosition(true);
      const Vector3 start = keeper->Position(), startRight = keeper->transform().right();
      A()->SetFloat("zAxis", c.zAxis);
      right ? K()->JumpRight() : K()->JumpLeft();
      ASSERT_TRUE(Trig(c.dive));
      pw::Collider* zone = c.dive == std::string("dive") ? K()->diveCollider.Get() : K()->diveGroundCollider.Get();
      auto* sphere = dynamic_cast<pw::SphereCollider*>(zone);
      ASSERT_NE(sphere, nullptr);
      const float catchAt = K()->GetAnimationByHash(pw::AnimHash(c.dive))->EventTime();
      int seen = 0;
      for (int f = 0; f < static_cast<int>(catchAt * 60.0f) + 2; ++f) {
        Frames(1);
        if (!sphere->enabled()) continue;
        ++seen;
        const Vector3 centre = keeper->transform().TransformPoint(sphere->center());
        const float moved = glm::dot(keeper->Position() - start, startRight);
        const float lead = glm::dot(centre - keeper->Position(), startRight);
        if (std::fabs(moved) > 0.2f) EXPECT_GT(lead * moved, 0.0f) << "the zone trails his dive, frame " << f;
        const float reach = sphere->radius() + BallRadius;
        EXPECT_LE(centre.y - reach, c.low) << f;
        EXPECT_GE(centre.y + reach, c.high) << f;
      }
      EXPECT_GT(seen, 0) << "the dive's zone never came on";
    }
  }
}

TEST_F(Keeper1, AFrozenKeeperIgnoresEveryPrediction) {
  K()->SetCompleteBlock(true);
  K()->forcedRoll = 99;
  K()->SetFocusPoint({-50.0f, 1.8f, 3.0f}, 0.0f, true, true);
  EXPECT_FALSE(Trig("dive"));
  EXPECT_FALSE(K()->HasFocusPoint());
}

}  // namespace
