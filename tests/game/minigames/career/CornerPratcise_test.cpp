// The corner drill on the mini-game rig: the real practice scene, footballers, ball and physics.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/match/Ball.h"
#include "game/match/Branka.h"
#include "game/match/MatchContracts.h"
#include "game/match/Stadium.h"
#include "game/match/Team.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/career/CornerPratcise.h"
#include "game/players/AbstractController.h"
#include "game/players/PenaltyArrow.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseBubble.h"
#include "game/practice/PratciseGame.h"
#include "support/MiniGameRig.h"

using pw::Vector3;
using pwtest::MiniGameRig;
using pwtest::RigLevel;

namespace {
// The catalog's own template, changed by `tweak` before the scene uses it.
MiniGameRegistry::Builder Template(std::function<void(CornerPratcise&)> tweak) {
  return [tweak](pw::GameObject* go) -> PratciseData* {
    MiniGameCatalog::RegisterAll();
    const MiniGameEntry* e = MiniGameCatalog::Find(CornerPratcise::Name);
    auto* g = e ? dynamic_cast<CornerPratcise*>(e->build(go)) : nullptr;
    if (g && tweak) tweak(*g);
    return g;
  };
}

struct CornerLevel {
  explicit CornerLevel(std::function<void(CornerPratcise&)> tweak = nullptr, uint64_t seed = 2)
      : rig(MiniGameRig::Options{seed, {}, {}, false}) {
    if (tweak) rig.UseTemplate(Template(tweak));
    RigLevel l;
    l.type = ::GameType::Pratcise;
    l.objectives = 9;
    l.attempts = 20;
    l.data = CornerPratcise::Name;
    rig.Start(l);
    rig.RunUntil([this] { return rig.MiniGame() != nullptr; }, 300);
    g = rig.As<CornerPratcise>();
  }
  void Tap() {
    rig.Tap();
    rig.Frames(2);
  }
  // The ball still at `p` with nobody on the books, as after a kick that came to rest there.
  void BallAtRest(const Vector3& p) {
    Ball* b = Ball::Instance();
    rig.GiveBall(nullptr);
    b->UpdateOwnership(nullptr, true);
    b->Stop();
    b->SetParent(nullptr);
    b->SetPosition(p, true);
  }
  PratciseGame* game() const { return rig.Game(); }
  SoccerPlayer* Taker() const { return g->Attackers()[0].Get(); }
  // Holds Shoot for `frames` frames and lets go: the taker's real corner kick. The set-piece
  // flight carries far: a low, soft corner drops into the box.
  bool Kick(int frames, float elevation) {
    game()->SetShootingArrow(0.0f, elevation);
    rig.Button("Shoot", true);
    rig.Frames(frames);
    rig.Button("Shoot", false);
    return rig.RunUntil([this] { return game()->Mode() == PratciseGameMode::Normal; }, 180);
  }
  MiniGameRig rig;
  CornerPratcise* g = nullptr;
};
}  // namespace

TEST(CornerPratcise, AttemptsGoRoundTheCornersWhateverTheResultsAndTheLevelRestartStartsAgain) {
  CornerLevel level;
  ASSERT_NE(level.g, nullptr);
  IPracticeController* host = IPracticeController::Current();
  ASSERT_NE(host, nullptr);
  struct Want {
    const char* code;
    float yaw;
    FieldSide side;
    StadiumCornerSide sub;
  };
  const Want order[] = {{"RB", -112.5f, FieldSide::Right, StadiumCornerSide::Bottom},
                        {"RT", 112.5f, FieldSide::Right, StadiumCornerSide::Top},
                        {"LB", -67.5f, FieldSide::Left, StadiumCornerSide::Bottom},
                        {"LT", 67.5f, FieldSide::Left, StadiumCornerSide::Top},
                        {"RB", -112.5f, FieldSide::Right, StadiumCornerSide::Bottom}};
  level.Tap();
  for (size_t i = 0; i < std::size(order); ++i) {
    SCOPED_TRACE(order[i].code);
    // The kick and the controls see the corner through the practice host.
    EXPECT_TRUE(host->IsCornerPratcise());
    EXPECT_EQ(host->CornerSide(), order[i].side);
    EXPECT_EQ(host->CornerSubSide(), order[i].sub);
    EXPECT_EQ(level.game()->Mode(), PratciseGameMode::Corner);
    const PenaltyArrow* arrow = level.game()->shootingArrow.Get();
    ASSERT_NE(arrow, nullptr);
    EXPECT_NEAR(std::remainder(arrow->transform().eulerAngles().y - order[i].yaw, 360.0f), 0.0f, 1e-3f);
    // The ball on the corner's spot and the taker on the corner's own point.
    const StadiumCorner& c = Stadium::Instance()->Corner(order[i].side, order[i].sub);
    const Vector3 spot = c.BallPosition()->transform().position();
    EXPECT_NEAR(Ball::Instance()->Position().x, spot.x, 1e-3f);
    EXPECT_NEAR(Ball::Instance()->Position().z, spot.z, 1e-3f);
    EXPECT_NEAR(level.Taker()->Position().x, c.PlayerPosition()->transform().position().x, 1e-3f);
    EXPECT_EQ(level.game()->ControlledPlayer(), level.Taker());
    EXPECT_TRUE(Ball::Instance()->HasOwner());  // on the books for the scorer credit
    EXPECT_FALSE(level.Taker()->HasBall());
    if (i % 2) level.g->Success();
    else level.g->Fail();
    level.Tap();
  }
  std::vector<std::string> codes;
  for (const auto& j : level.rig.TraceOf("minigame_layout")) codes.push_back(j.value("corner", ""));
  EXPECT_EQ(codes, (std::vector<std::string>{"RB", "RT", "LB", "LT", "RB", "RT"}));
  // A retry of the level goes back to Right bottom.
  level.game()->RetryLevel();
  level.rig.Frames(2);
  EXPECT_EQ(host->CornerSide(), FieldSide::Right);
  EXPECT_EQ(host->CornerSubSide(), StadiumCornerSide::Bottom);
}

TEST(CornerPratcise, TheAimStopsAtItsNarrowLimitAndEveryAttemptStartsStraight) {
  CornerLevel level;
  ASSERT_NE(level.g, nullptr);
  level.Tap();
  for (float dir : {1.0f, -1.0f}) {
    for (int i = 0; i < 60; ++i) {  // a second at full deflection asks for 75 degrees
      level.game()->UpdateShootingArrow(dir, 0.0f);
      level.rig.Frame();
    }
    EXPECT_FLOAT_EQ(level.game()->ShootingArrowX(), dir * CornerPratcise::AimLimit);
    level.g->Fail();
    level.Tap();
    EXPECT_FLOAT_EQ(level.game()->ShootingArrowX(), 0.0f);
    EXPECT_FLOAT_EQ(level.game()->ShootingArrowY(), 25.0f);
  }
}

TEST(CornerPratcise, OtherCornersMirrorTheTemplatesLayout) {
  CornerLevel level;
  ASSERT_NE(level.g, nullptr);
  level.Tap();
  struct Case {
    const char* code;
    float sx, sz;
  };
  for (Case c : {Case{"RB", 1, 1}, Case{"RT", 1, -1}, Case{"LB", -1, 1}, Case{"LT", -1, -1}}) {
    SCOPED_TRACE(c.code);
    for (size_t i = 0; i < level.g->Defenders().size(); ++i) {
      const Vector3 t = level.g->defendingPositions[i]->transform().position();
      const Vector3 p = level.g->Defenders()[i]->Position();
      EXPECT_NEAR(p.x, c.sx * t.x, 1e-3f);
      EXPECT_NEAR(p.z, c.sz * t.z, 1e-3f);
    }
    for (size_t i = 1; i < level.g->Attackers().size(); ++i) {
      const Vector3 t = level.g->attackingPositions[i]->transform().position();
      const Vector3 p = level.g->Attackers()[i]->Position();
      EXPECT_NEAR(p.x, c.sx * t.x, 1e-3f);
      EXPECT_NEAR(p.z, c.sz * t.z, 1e-3f);
    }
    level.g->Fail();
    level.Tap();
  }
}

TEST(CornerPratcise, WithTheComputerABallAtRestFailsOnlyFortyMetresFromTheKeeperSpot) {
  struct Case {
    float distance;
    bool fails;
  };
  for (Case c : {Case{39.9f, false}, Case{40.0f, true}}) {
    SCOPED_TRACE(c.distance);
    CornerLevel level([](CornerPratcise& g) { g.numDefendingPlayers = 0; });
    ASSERT_NE(level.g, nullptr);
    level.Tap();
    level.g->Next();  // the strike
    const Vector3 spot = level.g->DistancePoint();
    level.BallAtRest({spot.x - c.distance, 0.0f, spot.z});
    level.rig.Frame();
    EXPECT_EQ(level.rig.Failures(), c.fails ? 1 : 0);
  }
}

TEST(CornerPratcise, WithoutTheComputerEachTouchHasFourSeconds) {
  const auto noAi = [](CornerPratcise& g) { g.useAi = false; };
  // A real corner that lands and lies: the timer starts on landing and fails at 4 s.
  {
    CornerLevel level(noAi);
    ASSERT_NE(level.g, nullptr);
    level.Tap();
    ASSERT_TRUE(level.Kick(2, 5.0f));
    ASSERT_TRUE(level.rig.RunUntil([&] { return level.g->HasTimer() || !level.rig.Reports().empty(); }, 600));
    ASSERT_TRUE(level.rig.Reports().empty()) << Ball::Instance()->Position().x << " " << Ball::Instance()->Position().z;
    const int64_t started = pw::Time::frameCount();
    // A new owner restarts the four seconds; the ball becoming free again does not.
    level.rig.Frames(120);
    SoccerPlayer* mate = level.g->Attackers()[2].Get();
    level.BallAtRest(mate->Position());
    mate->GiveBall(Ball::Instance());
    level.rig.Frame();
    EXPECT_LT(level.g->FailTimer(), 0.05f);
    const int64_t renewed = pw::Time::frameCount();
    mate->GiveBall(nullptr);
    level.rig.Frame();
    EXPECT_TRUE(level.g->HasTimer());
    EXPECT_GT(level.g->FailTimer(), 0.0f);
    ASSERT_TRUE(level.rig.RunUntil([&] { return !level.rig.Reports().empty(); }, 400));
    EXPECT_FALSE(level.rig.Reports()[0].success);
    const float seconds = (level.rig.Reports()[0].frame - renewed) / 60.0f;
    EXPECT_NEAR(seconds, CornerPratcise::FailTimeout, 2.0f / 60.0f);
    EXPECT_GT(level.rig.Reports()[0].frame - started, 300);
  }
  // A shot still in the air when the time runs out fails all the same.
  {
    CornerLevel level(noAi);
    ASSERT_NE(level.g, nullptr);
    level.Tap();
    level.g->Next();
    const Vector3 spot = level.g->DistancePoint();
    level.BallAtRest({spot.x - 15.0f, 0.0f, spot.z});
    SoccerPlayer* mate = level.g->Attackers()[1].Get();
    mate->GiveBall(Ball::Instance());
    const int64_t owned = pw::Time::frameCount();
    level.rig.Frames(3 * 60);
    Ball* b = Ball::Instance();
    mate->GiveBall(nullptr);
    b->PassTo({spot.x - 40.0f, 0.0f, spot.z}, 1.0f, false, true, true);  // a long ball, far from landing
    ASSERT_TRUE(level.rig.RunUntil([&] { return !level.rig.Reports().empty(); }, 120));
    EXPECT_TRUE(b->IsMoving());
    EXPECT_NEAR((level.rig.Reports()[0].frame - owned) / 60.0f, CornerPratcise::FailTimeout, 2.0f / 60.0f);
  }
  // Fifty metres from the keeper spot fails at once, moving or not.
  {
    CornerLevel level(noAi);
    ASSERT_NE(level.g, nullptr);
    level.Tap();
    level.g->Next();
    const Vector3 spot = level.g->DistancePoint();
    level.BallAtRest({spot.x - 49.0f, 0.0f, spot.z});
    level.rig.Frame();
    EXPECT_TRUE(level.rig.Reports().empty());
    Ball::Instance()->PassTo({spot.x - 70.0f, 0.0f, spot.z}, 1.0f, false, true, true);
    ASSERT_TRUE(level.rig.RunUntil([&] { return !level.rig.Reports().empty(); }, 60));
    EXPECT_TRUE(Ball::Instance()->IsMoving());
  }
}

TEST(CornerPratcise, ARealCornerFliesAlongTheArrowAndTheComputerFootballersGoForIt) {
  CornerLevel level;
  ASSERT_NE(level.g, nullptr);
  level.Tap();
  const Vector3 from = Ball::Instance()->Position();
  ASSERT_TRUE(level.Kick(2, 5.0f));
  // Right bottom at aim 0: 22.5 degrees off the goal line, into the box.
  const Vector3 land = Ball::Instance()->Target();
  const Vector3 d = land - from;
  EXPECT_GT(d.z, 5.0f);
  EXPECT_LT(d.x, 0.0f);
  EXPECT_NEAR(std::atan2(-d.x, d.z) * 180.0f / 3.14159265f, 22.5f, 3.0f);
  // The user keeps the taker; the nearest attacker to the landing point and the first defender run.
  level.rig.Frames(3);
  EXPECT_EQ(level.game()->ControlledPlayer(), level.Taker());
  SoccerPlayer* runner = level.g->FocusingAttacker();
  ASSERT_NE(runner, nullptr);
  EXPECT_EQ(runner, level.g->attackingTeam->GetClosestPlayer(land, level.Taker(), false));
  EXPECT_EQ(level.g->FocusingDefender(), level.g->Defenders()[0].Get());
  EXPECT_TRUE(runner->Controller()->IsMoving());
  EXPECT_TRUE(level.g->FocusingDefender()->Controller()->IsMoving());
  // The corner plays out to one result, and no team AI works in the practice scene.
  ASSERT_TRUE(level.rig.RunUntil([&] { return !level.rig.Reports().empty(); }, 60 * 30));
  for (Team* t : {level.g->attackingTeam.Get(), level.g->defendingTeam.Get()}) EXPECT_EQ(t->TeamAI(), nullptr);
}

TEST(CornerPratcise, ADefenderWithTheBallClearsWhenHeFacesThePitchCentreAndDribblesTowardsItOtherwise) {
  struct Case {
    float yaw;  // the defender's facing
    bool clearsAtOnce;
  };
  // At the Right bottom corner the centre lies towards -x: yaw -90 faces it, 90 turns his back.
  for (Case c : {Case{-90.0f, true}, Case{90.0f, false}}) {
    SCOPED_TRACE(c.yaw);
    CornerLevel level;
    ASSERT_NE(level.g, nullptr);
    level.Tap();
    level.g->Next();
    SoccerPlayer* d = level.g->Defenders()[0].Get();
    d->SetAngle(c.yaw);
    level.BallAtRest(d->Position());
    d->GiveBall(Ball::Instance());
    const auto clearances = [&] {
      size_t n = 0;
      for (const auto& j : level.rig.TraceOf("minigame_event")) n += j.value("what", "") == "clearance";
      return n;
    };
    level.rig.Frames(2);
    EXPECT_EQ(clearances(), c.clearsAtOnce ? 1u : 0u);
    if (c.clearsAtOnce) continue;
    // He carries the ball round towards the centre, and clears once he faces it.
    EXPECT_EQ(level.g->FocusingDefender(), d);
    EXPECT_TRUE(d->HasBall());
    EXPECT_TRUE(d->Controller()->IsMoving());
    ASSERT_TRUE(level.rig.RunUntil([&] { return clearances() > 0; }, 120));
  }
}

TEST(CornerPratcise, TooFewPositionsStopTheLevelWithOneMessage) {
  struct Case {
    const char* what;
    std::function<void(CornerPratcise&)> tweak;
  };
  const Case cases[] = {
      {"defenders", [](CornerPratcise& g) { g.defendingPositions.resize(2); }},
      {"attackers", [](CornerPratcise& g) { g.numAttackingPlayers = 6; }},
      {"a missing marker", [](CornerPratcise& g) { g.attackingPositions[3] = nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CornerLevel level(c.tweak);
    ASSERT_NE(level.g, nullptr);
    EXPECT_TRUE(level.g->Broken());
    EXPECT_TRUE(level.g->Attackers().empty());
    EXPECT_TRUE(level.g->Defenders().empty());
    size_t messages = 0;
    for (const auto& j : level.rig.TraceOf("minigame_event")) messages += j.value("what", "") == "template_error";
    EXPECT_EQ(messages, 1u);
    level.Tap();
    level.rig.Frames(30);
    EXPECT_TRUE(level.rig.Reports().empty());
  }
  // The catalog's own check names the same fault.
  CornerLevel level;
  auto* go = pw::GameObject::Create("Check");
  MiniGameCatalog::RegisterAll();
  const MiniGameEntry* e = MiniGameCatalog::Find(CornerPratcise::Name);
  ASSERT_NE(e, nullptr);
  auto* g = dynamic_cast<CornerPratcise*>(e->build(go));
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(e->check(g).empty());
  g->defendingPositions.pop_back();
  ASSERT_EQ(e->check(g).size(), 1u);
  EXPECT_NE(e->check(g)[0].find("defendingPositions"), std::string::npos);
}

TEST(CornerPratcise, TheHintThatOpensAfterTwoMissesLeavesTheCornerKickableOnceClosed) {
  CornerLevel level;
  ASSERT_NE(level.g, nullptr);
  level.Tap();
  level.g->Fail();
  level.Tap();
  level.g->Fail();
  level.Tap();  // the third attempt opens the hint by itself
  PratciseBubble* hint = level.game()->hintBubble.Get();
  ASSERT_NE(hint, nullptr);
  ASSERT_FALSE(hint->IsHidden());
  level.rig.Frames(30);
  level.Tap();  // closes it
  ASSERT_TRUE(level.rig.RunUntil([&] { return hint->IsHidden(); }, 240));
  level.rig.Frames(5);
  EXPECT_EQ(level.game()->Mode(), PratciseGameMode::Corner);
  EXPECT_TRUE(level.Kick(2, 5.0f)) << "Shoot stayed held off after the hint closed";
}

TEST(CornerPratcise, AnyDefenderWhoWinsTheBallPlaysItSoTheAttemptEnds) {
  CornerLevel level;
  ASSERT_NE(level.g, nullptr);
  level.Tap();
  level.g->Next();
  SoccerPlayer* d = level.g->Defenders()[2].Get();  // not the first defender, who chases
  d->SetAngle(-90.0f);                              // facing the pitch centre
  level.BallAtRest(d->Position());
  d->GiveBall(Ball::Instance());
  level.rig.Frames(2);
  EXPECT_EQ(level.g->FocusingDefender(), d);
  // His clearance comes to rest far from the goal: the attempt fails instead of hanging.
  ASSERT_TRUE(level.rig.RunUntil([&] { return !level.rig.Reports().empty(); }, 60 * 20));
  EXPECT_FALSE(level.rig.Reports()[0].success);
}
