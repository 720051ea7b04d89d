// The second-generation keeper on the real animator and asset, with a fake ball and match (no
// stadium and no goal: the standard goal's size and every spot inside the box).
#include "game/players/NewBrankarController.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/physics/SphereCollider.h"
#include "game/players/Footballer2Installer.h"
#include "game/players/FootballerTemplate.h"
#include "game/players/NewPlayerVocabulary.h"
#include "game/players/PlayerDoubles.h"
#include "game/players/SoccerPlayer.h"

using pw::AnimHash;
using pw::Vector3;

namespace {

// The goal's width and height in metres. Bands are written as fractions of them: W / 4 is 1.83 and
// H / 2 is 1.22.
constexpr float W = 7.32f, H = 2.44f;

struct Keeper : ::testing::Test {
  doubles::PitchFixture pitch;
  SoccerPlayer* keeper = nullptr;
  NewBrankarController* k = nullptr;
  void SetUp() override {
    // Must come before Make: the unchecked static_cast below holds only if the keeper was given
    // this controller.
    InstallFootballer2Controllers();
    keeper = Make(pitch.away, {49, 0, 0}, -90.0f, true);  // keeps the right goal, facing -x
    k = static_cast<NewBrankarController*>(keeper->Controller());
    pitch.engine.Frames(2);
    k->UpdateBasePosition();
    k->UpdateBaseRotation();
  }
  SoccerPlayer* Make(TeamBase* team, Vector3 pos, float yaw, bool isKeeper) {
    SoccerPlayer* p = CreateFootballer(isKeeper ? "Keeper" : "Footballer",
                                       isKeeper ? FieldObjectType::Goalkeeper : FieldObjectType::FieldPlayer);
    // The number is taken before the footballer joins the list, so the first in an empty team gets
    // 1.
    p->SetupDataPratcise(team, static_cast<int>(team->players.size()) + 1);
    team->players.push_back(p);
    p->transform().SetPosition(pos);
    p->transform().SetRotation(pw::Quat::Euler(0.0f, yaw, 0.0f));
    return p;
  }
  void Frames(int n) { pitch.engine.Frames(n); }
  // Tells whether the trigger is still pending. A transition clears it, so the tests read it right
  // after the call, before another frame runs.
  bool Jumped() const { return k->GetAnimator()->GetBool("gkJump"); }
  // Collects the saves traced since the engine started, in order: the size counts the choices made
  // and back() is the latest.
  std::vector<nlohmann::json> Saves() {
    std::vector<nlohmann::json> out;
    for (const auto& j : pitch.engine->trace().lines())
      if (j.value("event", "") == "gk_save") out.push_back(j);
    return out;
  }
  // The owner lets go and the parent is cleared before the ball is placed, so neither still holds
  // it at its new spot.
  void FreeBallAt(const Vector3& p) {
    if (BallOwner* o = pitch.ball->Owner()) o->GiveBall(nullptr);
    pitch.ball->SetParent(nullptr);
    pitch.ball->SetPosition(p);
  }
};

TEST_F(Keeper, TheSaveTableUsesStrictBands) {
  using namespace NewPlayerVocabulary;
  struct Row {
    float d, y;
    bool miss, mirroredMiss;
    int32_t state;
  };
  // The columns are distance, height and the two miss flags. A plain miss swaps the saves by
  // height: at 0.6 H a wide ball gets the full dive, but with the miss set the low one, and at 0.4
  // H the reverse. The mirrored miss is tried close to him, where it turns a pick-up into a full
  // dive.
  const Row rows[] = {
      {0.5f, 0.2f * H, false, false, kPickUp},     {0.5f, 0.2f * H, false, true, kMasterCatch},
      {0.5f, 0.3f * H, false, false, kEasyCatch},  {0.5f, 0.3f * H, false, true, kDiveCatch},
      {3.0f, H / 2, false, false, kMediumJumpCatch},  // exactly H/2 falls to the lower band
      {3.0f, 0.6f * H, false, false, kMasterCatch}, {3.0f, 0.2f * H, false, false, kDiveCatch},
      {1.0f, 0.9f * H, false, false, kCatchEasyJump}, {1.0f, 0.9f * H, false, true, kDiveCatch},
      {1.5f, 0.5f * H, false, false, kDiveCatch},   {1.5f, 0.1f * H, false, false, kDiveCatch},
      {W / 4, 0.9f * H, false, false, kCatchEasyJump},  // exactly W/4 is still near
      {2.0f, 0.4f * H, true, false, kMasterCatch},  {2.0f, 0.6f * H, true, false, kDiveCatch},
  };
  for (const Row& r : rows)
    EXPECT_EQ(k->GetJumpAnimationByParams(r.d, r.y, r.miss, r.mirroredMiss), r.state) << r.d << " " << r.y / H << " "
                                                                                     << r.miss << r.mirroredMiss;
}

TEST_F(Keeper, SaveChanceFollowsTheDistanceInOpenPlayOnly) {
  struct Case {
    GameState state;
    float ballDistance;
    int chance;  // 100: no miss drawn
  };
  for (Case c : {Case{GameState::Match, 10.0f, 40}, Case{GameState::Match, 120.0f, 75}, Case{GameState::Corner, 10.0f, 100},
                 Case{GameState::FreeKick, 30.0f, 100}}) {
    pitch.match->state = c.state;
    FreeBallAt({49.0f - c.ballDistance, 0.25f, 0.0f});
    // The trace keeps growing over the cases, so each call is judged by the one line it adds.
    const size_t before = Saves().size();
    ASSERT_TRUE(k->HandleJumpAnimation(true, 2.0f, 1.0f, 0.9f, false));
    ASSERT_EQ(Saves().size(), before + 1);
    EXPECT_EQ(Saves().back()["chance"], c.chance) << static_cast<int>(c.state) << " " << c.ballDistance;
    // Below 100 the miss is drawn, so its outcome is left unchecked there.
    if (c.chance == 100) EXPECT_FALSE(Saves().back()["miss"].get<bool>());
    // Ends this save and lets its animation run out, since a keeper still busy would not take up
    // the next case.
    k->StopCharacter(true, true);
    Frames(100);
  }
}

TEST_F(Keeper, ASaveWaitsTheTimeToImpactLessTheCatchingMomentButNeverInAPenalty) {
  FreeBallAt({30, 0.25f, 0});
  ProceduralAnimation* full = k->GetAnimationByHash(AnimHash("master_catch"));
  ASSERT_NE(full, nullptr);
  ASSERT_TRUE(full->HasEventTime());
  EXPECT_GT(full->EventTime(), 0.0f);
  pitch.match->state = GameState::Corner;  // no miss drawn
  // A point 3 m to the side at a height of 1.6, above H / 2 = 1.22, asks for the full dive, whose
  // event time was read above.
  k->SetFocusPoint({49.9f, 1.6f, 3.0f}, 1.2f, true, true);
  ASSERT_FALSE(Saves().empty());
  EXPECT_NEAR(Saves().back()["delay"].get<float>(), 1.2f - full->EventTime(), 1e-4f);
  // IsJumping covers the wait before the dive; the trigger is raised only when that wait is over.
  EXPECT_TRUE(k->IsJumping());
  EXPECT_FALSE(Jumped());
  // A second prediction while the save waits is ignored.
  k->SetFocusPoint({49.9f, 0.3f, -1.0f}, 1.0f, true, true);
  EXPECT_EQ(Saves().size(), 1u);
  // The wait in frames at 60 a second, plus two to spare. With a catching moment at 0.5 s it would
  // be 0.7 s, or 42 + 2 frames.
  Frames(static_cast<int>((1.2f - full->EventTime()) * 60.0f) + 2);
  EXPECT_FALSE(k->IsJumping());
  EXPECT_TRUE(k->GetAnimator()->GetCurrentAnimatorStateInfo(3).IsName("master_catch") ||
              k->GetAnimator()->GetNextAnimatorStateInfo(3).IsName("master_catch"));
  // In a penalty duel the dive starts at once.
  k->StopCharacter(true, true);
  Frames(120);
  pitch.match->state = GameState::PenaltyDefending;
  Frames(1);
  k->SetFocusPoint({49.9f, 1.0f, 2.5f}, 1.5f, true, true);
  EXPECT_FALSE(k->IsJumping());
  EXPECT_TRUE(Jumped());
}

TEST_F(Keeper, ZakrokClaimsOnlyInsideSevenMetres) {
  // The refused distance comes first, because after the claim at 6.9 he has the ball. The limit is
  // strict: exactly 7 is too far.
  for (float dist : {7.0f, 6.9f}) {
    SCOPED_TRACE(dist);
    FreeBallAt(keeper->Position() + Vector3(-dist, 0.25f, 0.0f));
    k->Zakrok(1);
    EXPECT_EQ(keeper->HasBall(), dist < 7.0f);
  }
  EXPECT_TRUE(keeper->BallInHands());
}

// A full dive is the save for a high ball wide of him; when a misread picks it for a low ball
// (the table's miss) his hands go over that ball, so the low ball is not caught there. Both
// sides, at every frame of the dive up to the catching moment.
TEST_F(Keeper, AFullDivesHandsPassOverTheLowBallsItIsPickedToMiss) {
  FreeBallAt({30, 0.25f, 0});
  pitch.match->state = GameState::PenaltyDefending;
  Frames(1);
  ProceduralAnimation* full = k->GetAnimationByHash(AnimHash("master_catch"));
  ASSERT_NE(full, nullptr);
  constexpr float BallRadius = 0.25f;
  for (bool m : {false, true}) {
    k->StopCharacter(true, true);
    Frames(120);
    k->JumpAnimation(full->TypeParam(), m, true);
    const float side = m ? -1.0f : 1.0f;
    int seen = 0;
    // Steps frame by frame up to the catching moment, with two frames over.
    for (int f = 0; f < static_cast<int>(full->EventTime() * 60.0f) + 2; ++f) {
      Frames(1);
      auto* zone = dynamic_cast<pw::SphereCollider*>(k->diveCollider.Get());
      ASSERT_NE(zone, nullptr);
      if (!zone->enabled()) continue;
      ++seen;
      const Vector3 c = k->transform().TransformPoint(zone->center());
      // With the ball's radius added, the reach bounds the heights at which a ball's centre
      // touches the zone: the lowest must stay above 1.22 and the highest pass 2.44.
      const float reach = zone->radius() + BallRadius;
      EXPECT_GT(c.y - reach, H / 2.0f) << "a low ball is caught by a full dive, frame " << f;
      EXPECT_GT(c.y + reach, H) << "a full dive does not reach the bar, frame " << f;
      // The hands are out to the side he dives to.
      EXPECT_GT(k->transform().InverseTransformPoint(c).x * side, 0.5f) << f;
    }
    // Frames with the zone switched off are skipped, so without this count a zone that stayed off
    // would pass unchecked.
    EXPECT_GT(seen, 0) << "the full dive's zone never came on";
  }
}

TEST_F(Keeper, TheUsersJumpIsRefusedWithTheBallOrMidSave) {
  pitch.Hand(keeper);
  k->JumpRight();
  EXPECT_FALSE(Jumped());
  FreeBallAt({30, 0.25f, 0});
  Frames(2);
  k->JumpLeft();
  EXPECT_TRUE(Jumped());
  Frames(10);
  // Cleared by hand, so a trigger seen below could come only from the second jump.
  k->GetAnimator()->ResetTrigger("gkJump");
  k->JumpRight();
  EXPECT_FALSE(Jumped()) << "already in a save";
}

TEST_F(Keeper, AFocusedKeeperAdvancesNoFurtherThanTwelveMetresAgainstAFarCarrier) {
  SoccerPlayer* carrier = Make(pitch.home, {-10, 0, 0}, 90.0f, false);
  Frames(1);
  pitch.Hand(carrier);
  Frames(1);
  k->AddTarget();
  ASSERT_TRUE(k->HasFocus());
  Frames(1);
  const Vector3 target = k->MoveTarget();
  // The carrier stands 59 m from the keeper's base, yet the target stops 12 m out, at about x =
  // 37.
  EXPECT_NEAR(pw::Vec3::Distance(target, k->BasePosition()), 12.0f, 0.05f);
  EXPECT_LT(target.x, k->BasePosition().x);  // out toward the carrier
}

TEST_F(Keeper, ATeamMateOnTheBallEndsTheChaseAndSendsHimBack) {
  SoccerPlayer* mate = Make(pitch.away, {35, 0, 0}, -90.0f, false);
  // He starts away from his base at x = 49, so there is a way back to walk once the chase ends.
  keeper->transform().SetPosition({42, 0, 3});
  Frames(1);
  k->AddTarget();
  ASSERT_TRUE(k->HasFocus());
  pitch.Hand(mate);
  Frames(1);
  EXPECT_FALSE(k->HasFocus());
  EXPECT_TRUE(k->HasTarget());  // walking back to his spot
  EXPECT_NEAR(k->MoveTarget().x, 49.0f, 1e-3f);
}

}  // namespace
