/*
 * Drives the developer AI scene, in which markers of two teams chase, avoid and return to
 * formation points around one ball. Harness builds the scene, and its Steer method runs a single
 * player's step, so a test can place markers by hand and read the flags and vectors that result;
 * one test runs whole frames through Simulate instead. After set-up the ball is with the first
 * player of the first team, and tests that want a loose ball take it away first. Some flags carry
 * over from step to step, so the order of steps within a test matters.
 */
#include "game/devtools/AiTest.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/devtools/AiTestBall.h"
#include "game/devtools/AiTestPlayer.h"
#include "game/devtools/AiTestTeam.h"
#include "support/TestEngine.h"

namespace {

// Two teams of `n` markers at the given positions; team 1 attacks towards +x. Formation points
// default to where each marker stands.
struct Harness {
  pwtest::TestEngine te;
  AiTest* game = nullptr;
  AiTestTeam* teams[2] = {};
  std::vector<AiTestPlayer*> players[2];

  Harness(std::vector<pw::Vector3> right, std::vector<pw::Vector3> left) {
    auto* go = pw::GameObject::Create("AiTest");
    // The driver stays inactive until its teams and ball are filled in below, so both activation
    // and SetupHarness see a complete scene.
    go->SetActive(false);
    game = go->AddComponent<AiTest>();
    const std::vector<pw::Vector3>* at[2] = {&right, &left};
    for (int t = 0; t < 2; ++t) {
      auto* tgo = pw::GameObject::Create(t == 0 ? "Right" : "Left");
      teams[t] = tgo->AddComponent<AiTestTeam>();
      teams[t]->side = t == 0 ? FieldSide::Right : FieldSide::Left;
      // The formation starts with an empty entry, so the player at index j uses the position at j
      // + 1. Without it every marker would get its neighbour's point.
      teams[t]->formation.positions.emplace_back();
      for (size_t j = 0; j < at[t]->size(); ++j) {
        auto* p = pw::GameObject::Create("P", &tgo->transform())->AddComponent<AiTestPlayer>();
        p->transform().SetLocalPosition((*at[t])[j]);
        p->transform().SetLocalRotation(pw::Quat::LookRotation(t == 0 ? pw::Vec3::Right : pw::Vec3::Left));
        TeamFormationPosition f;
        // Authored for a team attacking +x; a Left team's points are mirrored at set-up.
        const pw::Vector3 own = t == 0 ? (*at[t])[j] : pw::Vector3(-(*at[t])[j].x, 0.0f, -(*at[t])[j].z);
        // With both points equal, the blend between defence and attack has no effect until a test
        // overrides one of them.
        f.defendingPosition = f.attackingPosition = own;
        teams[t]->formation.positions.emplace_back(f);
        teams[t]->players.emplace_back(p);
        players[t].push_back(p);
      }
      game->teams.emplace_back(teams[t]);
    }
    game->ball = pw::Ref<AiTestBall>(pw::GameObject::Create("Ball")->AddComponent<AiTestBall>());
    go->SetActive(true);
    game->SetupHarness();
  }
  // Pair distances as the driver keeps them, then one steering step of `p`.
  void Steer(AiTestPlayer* p, float dt = 1.0f / 60.0f) {
    // Tests move markers directly, so the distances have to be brought up to date before AI runs.
    game->UpdateDistances();
    p->AI(dt);
  }
};

TEST(AiTest, SpringStartsBeyondTenAndHoldsUntilWithinOne) {
  // The only opponent stands far away in both x and z, so that pursuit and avoidance don't mix
  // with the spring.
  Harness h({{0, 0, 0}}, {{300, 0, 300}});
  AiTestPlayer* p = h.players[0][0];
  p->GiveBall(nullptr, false);
  h.game->ball->GiveTo(nullptr);
  // The steps share one player and depend on each other: 5 off gives true on the way in from 10.5,
  // but false once 0.9 has released the spring. Reordering the rows would change the expected
  // results.
  struct Step { float offset; bool applied; };
  // On the point, 10.5 off (starts), 5 off (held), 0.9 off (released), 5 off again (stays off).
  for (const Step& s : {Step{0.0f, false}, Step{10.5f, true}, Step{5.0f, true}, Step{0.9f, false}, Step{5.0f, false}}) {
    p->transform().SetLocalPosition({s.offset, 0.0f, 0.0f});
    h.Steer(p);
    EXPECT_EQ(p->isSpringApplied, s.applied) << s.offset;
    EXPECT_EQ(p->moving, s.applied) << s.offset;
    if (s.applied) EXPECT_FLOAT_EQ(p->springWeight, s.offset);
  }
}

TEST(AiTest, PursuitEngagesAt34OnlyAfterPursuingTheFrameBefore) {
  // The carrier of team 1 stands 34 from a defender of team 2 (30 + 5 - 5 < 34 < 30 + 5 + 5).
  Harness h({{0, 0, 0}}, {{34, 0, 0}});
  AiTestPlayer* defender = h.players[1][0];
  // Without pursuit in the frame before, the limit is 30 + 5 - 5 = 30 and 34 is too far; with it,
  // the limit is 40 and the chase goes on. The gap keeps a defender near the edge from switching
  // on and off each frame.
  for (bool was : {false, true}) {
    defender->wasPursueing = was;
    h.Steer(defender);
    EXPECT_EQ(defender->isPursueing, was) << was;
  }
}

TEST(AiTest, LeadFactorByFacingAndWhereTheCarrierIs) {
  struct Case { float facingDot, directionDot, factor; };
  // A facingDot of 1 means that both face the same way, and a directionDot of 1 that the carrier
  // is straight ahead of the defender, -1 that he is behind.
  for (const Case& c : {Case{-1, 1, 0.85f}, Case{0, 1, 1.8f}, Case{1, 1, 4.0f}, Case{-1, 0, 4.0f}, Case{0, 0, 0.8f},
                        Case{1, 0, 1.0f}, Case{-1, -1, 2.0f}, Case{0, -1, 2.0f}, Case{1, -1, 0.5f}})
    EXPECT_FLOAT_EQ(AiTestPlayer::LeadFactor(c.facingDot, c.directionDot), c.factor) << c.facingDot << " " << c.directionDot;
  // In a scene: both facing +x, the carrier 15 behind (0.5: 0.075 s) or 15 ahead (4.0: 0.6 s,
  // capped at 0.1 s).
  for (float carrierX : {-15.0f, 15.0f}) {
    Harness h({{carrierX, 0, 0}}, {{0, 0, 0}});
    AiTestPlayer* defender = h.players[1][0];
    defender->transform().SetLocalRotation(pw::Quat::LookRotation(pw::Vec3::Right));
    // The lead time is distance times factor over 100, so 15 * 0.5 / 100 = 0.075. The y of
    // moveVector is world z, and the carrier is taken to cover 100 units a second, so the
    // intercept point lies 7.5 units along z, or 10 at the cap.
    h.players[0][0]->moveVector = {0.0f, 1.0f};
    h.Steer(defender);
    ASSERT_TRUE(defender->isPursueing);
    EXPECT_FLOAT_EQ(defender->lastPredictTime, carrierX < 0 ? 0.075f : 0.1f);
    EXPECT_NEAR(defender->interceptPoint.z, 100.0f * defender->lastPredictTime, 1e-4f);
  }
}

TEST(AiTest, LerpPositionFollowsTheBallBetweenTheCarriersPoints) {
  Harness h({{0, 0, 0}}, {{200, 0, 200}});
  AiTestPlayer* carrier = h.players[0][0];
  carrier->defensePosition = {-100, 0, 0};
  carrier->offensePosition = {100, 0, 0};
  struct Case { float ballX, own, other; };
  // The own value is the ball's place between the two points, clamped to 0 and 1: at 50 it is (50
  // + 100) / 200 = 0.75. The other team gets one minus that, so one side moves up as the other
  // drops back.
  for (const Case& c : {Case{0, 0.5f, 0.5f}, Case{-300, 0, 1}, Case{300, 1, 0}, Case{50, 0.75f, 0.25f}}) {
    carrier->transform().SetLocalPosition({c.ballX, 0, 0});
    EXPECT_FLOAT_EQ(h.teams[0]->LerpPosition(), c.own) << c.ballX;
    EXPECT_FLOAT_EQ(h.teams[1]->LerpPosition(), c.other) << c.ballX;
  }
  // No carrier: 0 for both, and everyone targets the defending point.
  h.game->ball->GiveTo(nullptr);
  EXPECT_FALSE(carrier->HasBall());
  EXPECT_EQ(h.teams[0]->LerpPosition(), 0.0f);
  EXPECT_EQ(h.teams[1]->LerpPosition(), 0.0f);
  AiTestPlayer* other = h.players[1][0];
  // Moving the attacking point far from the defending one makes a blend above 0 visible in the
  // target.
  other->offensePosition = {-500, 0, 0};
  h.Steer(other);
  EXPECT_EQ(other->targetPosition, other->defensePosition);
}

TEST(AiTest, SeekStopsInsideTheArrivalRadius) {
  Harness h({{0, 0, 0}}, {{300, 0, 0}});
  AiTestPlayer* p = h.players[0][0];
  p->moveVector = {1.0f, 0.0f};
  // Height is ignored, so 5 up still counts as arrived. The result is zero and not (-1, 0), which
  // shows that the current move isn't subtracted once the player is there.
  EXPECT_EQ(p->GetSeekVector({0.2f, 5.0f, 0.1f}, true), pw::Vector2(0.0f));
  EXPECT_EQ(p->GetSeekVector({3.0f, 0.0f, 4.0f}, false), pw::Vector2(3.0f, 4.0f));
  // With true the current move vector is taken off the offset: (3, 4) - (1, 0) = (2, 4).
  EXPECT_EQ(p->GetSeekVector({3.0f, 0.0f, 4.0f}, true), pw::Vector2(2.0f, 4.0f));
}

TEST(AiTest, TheCarriersTeamMatesAvoidOpponents) {
  // Team 1 has the ball at slot 0; its team-mate at slot 1 has an opponent 10 to its +x.
  Harness h({{-200, 0, 0}, {0, 0, 0}}, {{10, 0, 0}, {300, 0, 300}});
  AiTestPlayer* mate = h.players[0][1];
  // These two checks guard the premise: the avoidance tested here is that of a team-mate without
  // the ball.
  ASSERT_TRUE(h.teams[0]->hasBall);
  ASSERT_FALSE(mate->HasBall());
  h.Steer(mate);
  EXPECT_TRUE(mate->isAvoiding);
  EXPECT_TRUE(mate->moving);
  EXPECT_LT(mate->moveVector.x, -0.99f);  // pushed away from him
}

TEST(AiTest, ADefenderOnTheCarrierNeverMakesNaN) {
  Harness h({{0, 0, 0}, {-100, 0, 50}}, {{0, 0, 0}, {40, 0, -20}});
  h.players[0][0]->offensePosition = {400, 0, 0};
  for (int f = 0; f < 600; ++f) {
    // Each frame puts the defender exactly on the carrier, so the offset between them has no
    // length, and normalising it without a check would divide zero by zero. nextPos is moved too,
    // so that both positions agree when the frame starts.
    h.players[1][0]->transform().SetLocalPosition(h.players[0][0]->transform().localPosition());
    h.players[1][0]->nextPos = h.players[0][0]->transform().localPosition();
    h.game->Simulate(1.0f / 60.0f);
    for (auto& team : h.players)
      for (AiTestPlayer* p : team) {
        const pw::Vector3 at = p->transform().position();
        // Testing every frame stops at the first bad one; a NaN spreads through later sums and
        // would hide where it began.
        ASSERT_FALSE(std::isnan(at.x) || std::isnan(at.z) || std::isnan(p->moveVector.x) || std::isnan(p->moveVector.y))
            << "frame " << f;
      }
  }
  EXPECT_GT(h.players[0][0]->transform().position().x, 100.0f);  // the carrier still ran its way
}

}  // namespace
