/*
 * Checks the pitch queries of a Stadium against a fixture with round numbers, mostly with points
 * on a line and just beside it, so that strict and inclusive edges are told apart. SetUp makes a
 * 100 by 64 field box, links it through the StadiumField and sets the penalty and attacking lines.
 * The tests then ask where a point lies, or where it is moved to, and the last ones use corner,
 * light and kick-off markers that they add themselves. The fixture is built anew for each test, so
 * one may shrink the box or add markers without touching the next.
 */
#include "game/match/Stadium.h"

#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include "game/match/BallOwner.h"
#include "game/match/TeamBase.h"
#include "support/TestEngine.h"

using pw::Vector3;

namespace {
struct StadiumFixture : ::testing::Test {
  pwtest::TestEngine engine;
  Stadium* s = nullptr;
  StadiumField* field = nullptr;
  pw::BoxCollider* box = nullptr;
  void SetUp() override {
    auto* go = pw::GameObject::Create("Stadium");
    s = go->AddComponent<Stadium>();
    field = go->AddComponent<StadiumField>();
    auto* pitch = pw::GameObject::Create("Pitch");
    box = pitch->AddComponent<pw::BoxCollider>();
    box->SetSize({100, 1, 64});
    field->fieldCollider = box;
    s->field = field;
    // The cases below show which world axis these are held against: penaltyZ against x,
    // penaltyXMin and penaltyXMax against z. Left is the half with negative x, so its area is x
    // beyond -36 with z between -20 and 20.
    s->leftSide.penaltyZ = -36;
    s->rightSide.penaltyZ = 36;
    // A side's attacking line lies in the opposite half: Left attacks towards positive x and has
    // to pass 25, Right has to pass -25.
    s->leftSide.matchfinishZ = 25;
    s->rightSide.matchfinishZ = -25;
    s->penaltyXMin = -20;
    s->penaltyXMax = 20;
  }
};

// A team backed by a plain vector, so kick-off placing can be tested without creating a real Team.
// GetPlayer does not check its index; callers must stay below PlayerSlotCount.
class SlotTeam : public TeamBase {
 public:
  std::vector<BallOwner*> slots;
  int PlayerSlotCount() const override { return static_cast<int>(slots.size()); }
  BallOwner* GetPlayer(int i) const override { return slots[static_cast<size_t>(i)]; }
};
}  // namespace

TEST_F(StadiumFixture, RegistersAsTheInstance) { EXPECT_EQ(Stadium::Instance(), s); }

TEST_F(StadiumFixture, PenaltyAreaIsStrictAndTheClampingFormInclusive) {
  // strict is the answer of the plain form, clamped that of the form with an output point, and
  // fixed is that point.
  struct Case { Vector3 p; FieldSide side; bool strict; bool clamped; Vector3 fixed; };
  const Case cases[] = {
      {{-40, 0, 0}, FieldSide::Left, true, true, {-40, 0, 0}},
      {{-36, 0, 0}, FieldSide::Left, false, true, {-36, 0, 0}},   // on the line
      {{36, 0, 20}, FieldSide::Right, false, true, {36, 0, 20}},  // on both lines
      {{40, 0, 21}, FieldSide::Right, false, false, {40, 0, 20}},
      {{0, 0, -25}, FieldSide::Left, false, false, {-36, 0, -20}},
      {{-40, 0, 0}, FieldSide::Right, false, false, {36, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(s->IsInPenaltyArea(c.p, c.side), c.strict) << c.p.x << "," << c.p.z;
    Vector3 fixed;
    // The output is written in both outcomes: a point inside comes back unchanged, one outside is
    // moved to the nearest edge. For Left, (0, 0, -25) becomes (-36, 0, -20).
    EXPECT_EQ(s->IsInPenaltyArea(c.p, c.side, fixed), c.clamped) << c.p.x << "," << c.p.z;
    EXPECT_EQ(fixed, c.fixed);
  }
}

// The offset moves the line towards negative x on both halves: -36 is not enough on the Left but
// -36.25 is, while the Right already accepts 35.75.
TEST_F(StadiumFixture, WithinPenaltySubtractsTheOffsetOnBothHalves) {
  EXPECT_TRUE(s->IsWithinPenalty({-36.25f, 0, 0}, FieldSide::Left));
  EXPECT_TRUE(s->IsWithinPenalty({35.75f, 0, 0}, FieldSide::Right));
  EXPECT_FALSE(s->IsWithinPenalty({-36, 0, 0}, FieldSide::Left));
  EXPECT_TRUE(s->IsWithinPenalty({36, 0, 0}, FieldSide::Right));
  EXPECT_TRUE(s->IsWithinPenalty({40, 0, 19}, FieldSide::Right));
  EXPECT_FALSE(s->IsWithinPenalty({40, 0, 19.5f}, FieldSide::Right));
}

TEST_F(StadiumFixture, PenaltySafePositionWritesTheLineIntoZ) {
  EXPECT_EQ(s->PenaltySafePosition({-45, 0, 5}, FieldSide::Left), Vector3(-45, 0, -26));
  EXPECT_EQ(s->PenaltySafePosition({45, 0, 5}, FieldSide::Right), Vector3(45, 0, 26));
  EXPECT_EQ(s->PenaltySafePosition({0, 0, 5}, FieldSide::Left), Vector3(0, 0, 5));
}

// Half the box is 50 by 32 and the limits are 55 and 34, so the allowance is 5 along x and 2 along
// z. A point exactly on the limit, such as (55, 0, -34), is inside.
TEST_F(StadiumFixture, InsideFieldClampsWithTheAllowance) {
  Vector3 fixed;
  EXPECT_FALSE(s->IsInsideField({60, 0, 0}, fixed));
  EXPECT_EQ(fixed, Vector3(55, 0, 0));
  EXPECT_TRUE(s->IsInsideField({52, 0, 33}, fixed));
  EXPECT_TRUE(s->IsInsideField({55, 0, -34}, fixed));
  EXPECT_FALSE(s->IsInsideField({-70, 0, 40}, fixed));
  EXPECT_EQ(fixed, Vector3(-55, 0, 34));
  box->SetSize({0, 0, 0});  // no size: the axis is not tested
  EXPECT_TRUE(s->IsInsideField({500, 0, 500}, fixed));
}

TEST_F(StadiumFixture, AttackingPositionIsStrict) {
  EXPECT_TRUE(s->IsInAttackingPosition({26, 0, 0}, FieldSide::Left));
  EXPECT_FALSE(s->IsInAttackingPosition({25, 0, 0}, FieldSide::Left));
  EXPECT_TRUE(s->IsInAttackingPosition({-26, 0, 0}, FieldSide::Right));
  EXPECT_FALSE(s->IsInAttackingPosition({-25, 0, 0}, FieldSide::Right));
  // Without a side, passing either team's line is enough: -30 is beyond the Right side's -25,
  // while 0 is beyond neither.
  EXPECT_TRUE(s->IsInAttackingPosition({-30, 0, 0}));
  EXPECT_FALSE(s->IsInAttackingPosition({0, 0, 0}));
}

TEST_F(StadiumFixture, CornersAndLight) {
  auto* a = pw::GameObject::Create("a");
  auto* b = pw::GameObject::Create("b");
  s->leftSide.topCorner.ballPosition = a;
  s->rightSide.bottomCorner.ballPosition = b;
  EXPECT_EQ(s->Corner(FieldSide::Left, StadiumCornerSide::Top).BallPosition().Get(), a);
  EXPECT_EQ(s->Corner(FieldSide::Right, StadiumCornerSide::Bottom).BallPosition().Get(), b);
  s->SetLightRotation(30);  // no light: nothing
  s->ballPlayersLightTr = a;
  s->SetLightRotation(30);
  EXPECT_NEAR(a->transform().eulerAngles().y, 30, 1e-3f);
}

TEST_F(StadiumFixture, KickOffPositionsMirrorForTheRightHalf) {
  std::vector<pw::GameObject*> markers;
  for (int i = 0; i < 3; ++i) {
    auto* m = pw::GameObject::Create("m");
    // The markers are (-5, 0, 2), (-6, 0, 3) and (-7, 0, 4), different on both axes so that a
    // wrong order or a missing sign change shows.
    m->transform().SetPosition({-5.0f - i, 0, 2.0f + i});
    s->kickoffAttackers.push_back(m);
  }
  auto* teamGo = pw::GameObject::Create("team");
  auto* team = teamGo->AddComponent<SlotTeam>();
  team->fieldSide = FieldSide::Right;
  for (int i = 0; i < 11; ++i) {
    auto* p = pw::GameObject::Create("p")->AddComponent<BallOwner>();
    p->type = i == 0 ? FieldObjectType::Goalkeeper : FieldObjectType::FieldPlayer;
    // A place no marker gives, so a footballer who was not moved can be recognised.
    p->transform().SetPosition({100, 0, 100});
    team->slots.push_back(p);
  }
  s->ApplyKickOffPositions(team, true);
  // Markers are handed out downwards from slot 9, because slot 10 takes the kick. For the Right
  // half x and z both change sign: marker 0 at (-5, 0, 2) puts slot 9 at (5, 0, -2).
  EXPECT_EQ(team->slots[9]->Position(), Vector3(5, 0, -2));
  EXPECT_EQ(team->slots[8]->Position(), Vector3(6, 0, -3));
  EXPECT_EQ(team->slots[7]->Position(), Vector3(7, 0, -4));
  EXPECT_EQ(team->slots[10]->Position(), Vector3(100, 0, 100));  // the taker
  EXPECT_EQ(team->slots[6]->Position(), Vector3(100, 0, 100));
}
