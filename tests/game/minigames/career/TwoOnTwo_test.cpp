// The two-on-two drills on the real practice scene with the real footballers: the computer
// carrier's pass rule, the defending drills (danger zone, the computer defender, the scatter,
// switching, one pass in the variants) and the attacking drill (which goals count, the still
// ball after one that did not), the templates' checks.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match/Ball.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/career/AttackingPratcise.h"
#include "game/minigames/career/DefenceCareer2.h"
#include "game/minigames/career/DefenceCareer4.h"
#include "game/minigames/career/DefenceCareer5.h"
#include "game/minigames/career/DefendingPratcise.h"
#include "game/players/AbstractController.h"
#include "game/players/NewPlayerController.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "support/MiniGameRig.h"
#include "support/TestEngine.h"

using pw::Vector3;
using pwtest::MiniGameRig;
using pwtest::RigLevel;

namespace {
RigLevel CareerLevel(const char* game) {
  RigLevel l;
  l.type = GameType::Pratcise;
  l.objectives = 3;
  l.attempts = 10;
  l.data = game;
  return l;
}

// A career level of game T (3 objectives, 10 attempts) waiting for its first tap.
template <class T>
struct Level {
  explicit Level(uint64_t seed = 5) : rig(MiniGameRig::Options{seed, {}, "", false}) {
    rig.Start(CareerLevel(T::Name));
    rig.RunUntil([this] { return game() != nullptr; }, 300);
  }
  T* game() const { return rig.As<T>(); }
  void Play() {
    rig.Tap();
    rig.Frames(2);
  }
  void Run(float seconds) { rig.Frames(static_cast<int>(std::lround(seconds * 60.0f))); }
  size_t reports() const { return rig.Reports().size(); }
  bool lastWon() const { return !rig.Reports().empty() && rig.Reports().back().success; }
  MiniGameRig rig;
};

::Ball* TheBall() { return ::Ball::Instance(); }
void Hand(SoccerPlayer* p) { p->GiveBall(TheBall()); }
void Loose() {
  if (BallOwner* o = TheBall()->Owner()) o->GiveBall(nullptr);
}
bool IsRed(PratciseCheckpoint* z) { return z->Fill()->color.r == PratciseCheckpoint::Red.r && z->Fill()->color.g == PratciseCheckpoint::Red.g; }
// He has a run order or a chase under way.
bool Ordered(SoccerPlayer* p) {
  auto* c = dynamic_cast<NewPlayerController*>(p->Controller());
  return p->IsFocusing() || (c && c->HasTarget());
}
std::string Where(const Vector3& v) { return std::to_string(v.x) + "," + std::to_string(v.z); }
Vector3 MoveTarget(SoccerPlayer* p) {
  auto* c = dynamic_cast<NewPlayerController*>(p->Controller());
  return c ? c->MoveTarget() : Vector3(1e9f);
}
// The ball knocked loose and kicked up from above the grass, so it flies before it first lands.
void Loft(const Vector3& along) {
  Loose();
  const Vector3 from = TheBall()->transform().position();
  TheBall()->SetPosition(from + Vector3(0.0f, 2.0f, 0.0f), false);
  TheBall()->PassTo(from + along, 0.5f);
}
float FlatDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }
}  // namespace

// ---- the computer carrier's pass rule ----

TEST(TwoOnTwoPass, NeedsANearDefenderALevelDefenderAFarPartnerAndNoLock) {
  // Carrier at the origin; x difference is the carrier's x minus the defender's.
  auto at = [](float dist, float xDiff) { return Vector3(-xDiff, 0.0f, std::sqrt(dist * dist - xDiff * xDiff)); };
  const Vector3 far(60.0f, 0.0f, 0.0f);
  const Vector3 partnerFar(0.0f, 0.0f, -20.1f);
  struct Case {
    const char* what;
    Vector3 d0, d1, partner;
    bool locked, pass;
  };
  const Case cases[] = {
      {"9.9 away, level at -3", at(9.9f, -3.0f), far, partnerFar, false, true},
      {"9.9 away, level at 5", at(9.9f, 5.0f), far, partnerFar, false, true},
      {"9.9 away at -3.01", at(9.9f, -3.01f), far, partnerFar, false, false},
      {"9.9 away at -6, the other far and not level", at(9.9f, -6.0f), Vector3(40.0f, 0.0f, 0.0f), partnerFar, false, false},
      {"one near but not level, the other level but far", at(9.9f, -6.0f), Vector3(0.0f, 0.0f, 30.0f), partnerFar, false, true},
      {"10 away is not near", at(10.0f, 0.0f), far, partnerFar, false, false},
      {"partner exactly 20 away", at(5.0f, 0.0f), far, Vector3(0.0f, 0.0f, -20.0f), false, false},
      {"partner 20.1 away", at(5.0f, 0.0f), far, partnerFar, false, true},
      {"locked carrier", at(5.0f, 0.0f), far, partnerFar, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(TwoOnTwo::PassWanted(Vector3(0.0f), c.d0, c.d1, c.partner, c.locked), c.pass);
    // The defenders' order does not matter.
    EXPECT_EQ(TwoOnTwo::PassWanted(Vector3(0.0f), c.d1, c.d0, c.partner, c.locked), c.pass);
  }
}

// ---- defending ----

TEST(DefendingPratcise, ACarrierInsideTheZoneFailsAtTheNextStepAndShootsWhileTheDefendersStand) {
  Level<DefendingPratcise> d;
  DefendingPratcise* g = d.game();
  ASSERT_NE(g->Attacker(1), nullptr);
  EXPECT_TRUE(g->Attacker(0)->HasBall());
  d.Play();
  SoccerPlayer* a1 = g->Attacker(1);
  // Inside without the ball: nothing.
  MiniGameRig::Enter(g->pratciseCheckpoint.Get(), a1->gameObject());
  EXPECT_TRUE(g->InsideB());
  d.rig.Frames(3);
  EXPECT_EQ(d.reports(), 0u);
  // He receives it there: the next step fails, paints the zone red and he shoots.
  Hand(a1);
  d.rig.Frame();
  ASSERT_EQ(d.reports(), 1u);
  EXPECT_FALSE(d.lastWon());
  EXPECT_TRUE(IsRed(g->pratciseCheckpoint.Get()));
  EXPECT_EQ(a1->State(), PlayerState::Shooting);
  d.rig.RunUntil([&] { return !TheBall()->HasOwner(); }, 120);
  EXPECT_EQ(TheBall()->PreviousOwner(), static_cast<BallOwner*>(a1));
  d.rig.Frames(20);
  EXPECT_LT(TheBall()->transform().position().x, a1->transform().position().x);  // towards the Left goal
  EXPECT_FALSE(Ordered(g->Defender(0)));
  EXPECT_FALSE(Ordered(g->Defender(1)));
  // The shot's goal or exit cannot add a second outcome.
  d.rig.BallFlags(true, false, false);
  d.rig.Frame();
  EXPECT_EQ(d.reports(), 1u);
  // The next attempt forgets who was inside.
  d.rig.Tap();
  d.rig.Frames(2);
  EXPECT_FALSE(g->InsideB());
  EXPECT_TRUE(g->Attacker(0)->HasBall());
}

TEST(DefendingPratcise, EitherDefenderWinningTheBallSucceedsAndEverybodyStops) {
  for (int who : {0, 1}) {
    SCOPED_TRACE(who);
    Level<DefendingPratcise> d;
    DefendingPratcise* g = d.game();
    d.Play();
    d.Run(0.5f);
    EXPECT_TRUE(Ordered(g->Attacker(0)));
    Hand(g->Defender(who));
    d.rig.Frame();
    ASSERT_EQ(d.reports(), 1u);
    EXPECT_TRUE(d.lastWon());
    d.rig.Frames(40);
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_FALSE(Ordered(g->Attacker(i))) << "attacker " << i;
      EXPECT_FALSE(Ordered(g->Defender(i))) << "defender " << i;
    }
  }
}

TEST(DefendingPratcise, TheComputerDefenderMarksHisManUntilAFreeBallHasComeDown) {
  Level<DefendingPratcise> d;
  DefendingPratcise* g = d.game();
  d.Play();
  SoccerPlayer* d1 = g->Defender(1);
  SoccerPlayer* a1 = g->Attacker(1);
  ASSERT_FALSE(d1->IsPlayerControlled());
  // A lofted ball: up in the air it is left to fly while he follows attacker 1.
  Loft({-15.0f, 0.0f, 0.0f});
  d.rig.Frames(2);
  ASSERT_FALSE(TheBall()->CanBeFocused());
  EXPECT_LT(FlatDistance(MoveTarget(d1), a1->transform().position()), 1.0f)
      << Where(MoveTarget(d1)) << " for " << Where(a1->transform().position()) << " ball " << Where(TheBall()->transform().position());
  // Once it has touched the pitch he goes for it.
  ASSERT_TRUE(d.rig.RunUntil([] { return TheBall()->CanBeFocused() || TheBall()->HasOwner(); }, 300))
      << Where(TheBall()->transform().position()) << " y " << TheBall()->transform().position().y;
  d.rig.Frame();
  if (!TheBall()->HasOwner()) {
    EXPECT_LT(FlatDistance(MoveTarget(d1), TheBall()->transform().position()), 1.5f);
  }
  // Attacker 1 with the ball: he goes at him.
  Hand(a1);
  d.rig.Frame();
  EXPECT_EQ(d1->FocusTarget(), static_cast<FieldObject*>(a1));
}

TEST(DefendingPratcise, EachRestartScattersEveryFootballerUpTo8FromHisAnchor) {
  Level<DefendingPratcise> d;
  DefendingPratcise* g = d.game();
  float maxX = 0.0f, maxZ = 0.0f;
  for (int i = 0; i < 150; ++i) {
    g->Restart(false);
    const auto layout = d.rig.TraceOf("minigame_layout");
    ASSERT_FALSE(layout.empty());
    const auto& last = layout.back();
    struct Who {
      SoccerPlayer* p;
      const pw::GameObject* anchor;
      const char* key;
    };
    for (const Who& w : {Who{g->Defender(0), g->positions[0].Get(), "u0"}, Who{g->Defender(1), g->positions[1].Get(), "u1"},
                         Who{g->Attacker(0), g->enemyPositions[0].Get(), "c0"},
                         Who{g->Attacker(1), g->enemyPositions[1].Get(), "c1"}}) {
      const Vector3 off = w.p->transform().position() - w.anchor->transform().position();
      ASSERT_LE(std::fabs(off.x), 8.0f + 1e-3f);
      ASSERT_LE(std::fabs(off.z), 8.0f + 1e-3f);
      // The trace carries the draws the footballer was placed by, dx along x and dz along z.
      EXPECT_NEAR(last.value(std::string(w.key) + "dx", 99.0f), off.x, 1e-3f);
      EXPECT_NEAR(last.value(std::string(w.key) + "dz", 99.0f), off.z, 1e-3f);
      maxX = std::max(maxX, std::fabs(off.x));
      maxZ = std::max(maxZ, std::fabs(off.z));
    }
    EXPECT_TRUE(g->Attacker(0)->HasBall());
  }
  EXPECT_GT(maxX, 7.8f);
  EXPECT_GT(maxZ, 7.8f);
}

TEST(DefendingPratcise, ABallFlagFailsAndDefenderZeroIsTheUsersAfterEveryRestart) {
  Level<DefendingPratcise> d;
  DefendingPratcise* g = d.game();
  // Before the first tap nothing counts.
  d.rig.BallFlags(false, true, false);
  d.rig.Frame();
  EXPECT_EQ(d.reports(), 0u);
  d.Play();
  EXPECT_EQ(d.rig.Player(), g->Defender(0));
  d.rig.BallFlags(false, false, true);
  d.rig.Frame();
  ASSERT_EQ(d.reports(), 1u);
  EXPECT_FALSE(d.lastWon());
  d.rig.Tap();
  d.rig.Frames(2);
  EXPECT_EQ(d.rig.Player(), g->Defender(0));
  EXPECT_TRUE(g->Defender(0)->IsPlayerControlled());
  EXPECT_FALSE(g->Defender(1)->IsPlayerControlled());
}

namespace {
// Pass clicks with attacker 0 on the ball and defender 1 nearest to it: who does the user control?
template <class T>
int ControlledAfterPass() {
  Level<T> d;
  T* g = d.game();
  d.Play();
  g->Defender(1)->SetPosition(g->Attacker(0)->transform().position() + Vector3(-2.0f, 0.0f, 0.0f), true);
  d.rig.Frame();
  d.rig.Button("Pass", true);
  d.rig.Frame();
  d.rig.Button("Pass", false);
  d.rig.Frames(2);
  SoccerPlayer* p = d.rig.Player();
  return p == g->Defender(0) || p == g->Defender(1) ? p->PlayerNumber() : 0;
}

// Attacker 0 pressed with his partner far, twice in one attempt: how many passes start?
template <class T>
int PassesInOneAttempt() {
  Level<T> d;
  T* g = d.game();
  d.Play();
  SoccerPlayer *a0 = g->Attacker(0), *a1 = g->Attacker(1);
  int passes = 0;
  for (int round = 0; round < 2; ++round) {
    Hand(a0);
    a0->SetPosition({-5.0f, 0.0f, 0.0f}, true);
    g->Defender(0)->SetPosition({-6.0f, 0.0f, 3.0f}, true);
    a1->SetPosition({-5.0f, 0.0f, -28.0f}, true);
    d.rig.Frame();
    if (!a0->IsLocked()) continue;
    ++passes;
    d.rig.RunUntil([&] { return !a0->IsLocked() && !a0->HasBall(); }, 120);
    d.rig.Frames(2);
  }
  EXPECT_EQ(d.reports(), 0u);
  return passes;
}
}  // namespace

TEST(DefendingDrills, OnlyTheFirstDrillSwitchesDefendersWithPassAndOnlyTheLaterOnesPassOnce) {
  struct Case {
    const char* what;
    std::function<int()> controlled;
    std::function<int()> passes;
    bool switches;
    int passCount;
  };
  const Case cases[] = {
      {"DefendingPratcise", [] { return ControlledAfterPass<DefendingPratcise>(); }, [] { return PassesInOneAttempt<DefendingPratcise>(); }, true, 2},
      {"DefenceCareer2", [] { return ControlledAfterPass<DefenceCareer2>(); }, [] { return PassesInOneAttempt<DefenceCareer2>(); }, false, 1},
      {"DefenceCareer5", [] { return ControlledAfterPass<DefenceCareer5>(); }, [] { return PassesInOneAttempt<DefenceCareer5>(); }, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.controlled(), c.switches ? 2 : 1);  // the defenders wear 1 and 2
    EXPECT_EQ(c.passes(), c.passCount);
  }
}

TEST(DefenceCareer4, TheSparksGoOffOnAWinAndTheAttackersAreKeptApartFromTheReactions) {
  Level<DefenceCareer4> d;
  DefenceCareer4* g = d.game();
  EXPECT_EQ(g->_player.size(), 2u);
  EXPECT_TRUE(g->_enemyPlayer.empty());  // the attackers live in the drill's own array
  ASSERT_FALSE(g->_particles.empty());
  d.Play();
  Hand(g->Defender(1));
  d.rig.Frame();
  ASSERT_EQ(d.reports(), 1u);
  EXPECT_TRUE(d.lastWon());
  EXPECT_TRUE(g->_particles[0]->isPlaying());
  d.rig.Tap();
  d.rig.Frames(2);
  EXPECT_FALSE(g->_particles[0]->isPlaying());
  EXPECT_TRUE(g->Attacker(0)->HasBall());
}

// ---- attacking ----

namespace {
// Attacker `who` kicks the ball at the Right goal; the zone entries and exits come around the
// goal report as `before` and `after` say (+1 enters, -1 leaves, 0 nothing).
struct GoalCase {
  const char* what;
  int who;
  int before, after;  // for the shooter: before the kick, between the kick and the goal
  bool success;
};
}  // namespace

TEST(AttackingPratcise, OnlyAGoalByAnAttackerInsideTheZoneWhenItIsReportedCounts) {
  const GoalCase cases[] = {
      {"attacker 0 from inside", 0, +1, 0, true},
      {"attacker 0 from outside", 0, 0, 0, false},
      {"attacker 1 from inside", 1, +1, 0, true},
      {"left the zone before the ball crossed", 0, +1, -1, false},
      {"entered after his shot", 0, 0, +1, true},
  };
  for (const GoalCase& c : cases) {
    SCOPED_TRACE(c.what);
    Level<AttackingPratcise> d;
    AttackingPratcise* g = d.game();
    d.Play();
    SoccerPlayer* shooter = g->Attacker(c.who);
    PratciseCheckpoint* zone = g->pratciseCheckpoint.Get();
    auto zoneStep = [&](int step) {
      if (step > 0) MiniGameRig::Enter(zone, shooter->gameObject());
      if (step < 0) MiniGameRig::Exit(zone, shooter->gameObject());
    };
    zoneStep(c.before);
    Hand(shooter);
    Loose();
    TheBall()->PassTo({52.0f, 0.0f, 0.0f}, 1.0f);
    zoneStep(c.after);
    ASSERT_EQ(TheBall()->PreviousOwner(), static_cast<BallOwner*>(shooter));
    d.rig.BallFlags(true, false, false);
    d.rig.Frame();
    ASSERT_EQ(d.reports(), c.success ? 1u : 0u);
    if (c.success) {
      EXPECT_TRUE(d.lastWon());
      EXPECT_FALSE(Ordered(g->Defender(0)));
    } else {
      EXPECT_TRUE(g->AfterVoidGoal());
      EXPECT_FALSE(g->Blocked());  // the attempt goes on
    }
  }
}

TEST(AttackingPratcise, AfterAGoalThatDidNotCountADefenderWithTheBallFails) {
  Level<AttackingPratcise> d;
  AttackingPratcise* g = d.game();
  d.Play();
  Loose();
  TheBall()->PassTo({52.0f, 0.0f, 0.0f}, 1.0f);
  d.rig.BallFlags(true, false, false);
  d.rig.Frame();
  ASSERT_EQ(d.reports(), 0u);
  Hand(g->Defender(1));
  d.rig.Frame();
  ASSERT_EQ(d.reports(), 1u);
  EXPECT_FALSE(d.lastWon());
  EXPECT_TRUE(IsRed(g->pratciseCheckpoint.Get()));
}

TEST(AttackingPratcise, AFreeBallLeftStillFor5SecondsAfterAVoidGoalFails) {
  Level<AttackingPratcise> d;
  AttackingPratcise* g = d.game();
  d.Play();
  // The ball lies where nobody gets to it in time: the far corner behind the user's side.
  auto leaveInCorner = [] {
    Loose();
    TheBall()->SetPosition({-49.0f, 0.0f, -31.0f}, true);
    TheBall()->Stop();
  };
  // Still and free before any goal: no clock.
  leaveInCorner();
  d.rig.Frames(10);
  EXPECT_FLOAT_EQ(g->StillTime(), 0.0f);
  d.rig.BallFlags(true, false, false);
  d.rig.Frame();
  ASSERT_TRUE(g->AfterVoidGoal());
  d.rig.RunUntil([&] { return d.reports() > 0; }, 60 * 6);
  ASSERT_EQ(d.reports(), 1u) << g->StillTime() << " owner " << TheBall()->HasOwner() << " moving " << TheBall()->IsMoving()
                             << " at " << Where(TheBall()->transform().position());
  EXPECT_FALSE(d.lastWon());
  EXPECT_GE(g->StillTime(), AttackingPratcise::StillBallLimit);
  EXPECT_FALSE(d.rig.TraceOf("minigame_event").empty());
  // The restart clears it.
  d.rig.Tap();
  d.rig.Frames(2);
  EXPECT_FALSE(g->AfterVoidGoal());
  EXPECT_FLOAT_EQ(g->StillTime(), 0.0f);
}

TEST(AttackingPratcise, DefendersGoForAFlyingBallAndARestartTakesItBackAtOnce) {
  Level<AttackingPratcise> d;
  AttackingPratcise* g = d.game();
  d.Play();
  Loft({15.0f, 0.0f, 0.0f});
  d.rig.Frames(2);
  ASSERT_FALSE(TheBall()->CanBeFocused());
  ASSERT_TRUE(TheBall()->IsMoving());
  for (size_t i = 0; i < 2; ++i)
    EXPECT_LT(FlatDistance(MoveTarget(g->Defender(i)), TheBall()->transform().position()), 1.5f) << i;
  // Out over the touch line while it flies: a failure, and the tap gives it back to attacker 0.
  d.rig.BallFlags(false, false, true);
  d.rig.Frame();
  ASSERT_EQ(d.reports(), 1u);
  d.rig.Tap();
  d.rig.Frame();
  EXPECT_TRUE(g->Attacker(0)->HasBall());
  EXPECT_EQ(d.rig.Player(), g->Attacker(0));
}

// ---- templates and the practice scene ----

TEST(TwoOnTwoTemplates, EachCheckNamesTheFieldABrokenTemplateGetsWrong) {
  pwtest::TestEngine te;
  MiniGameCatalog::RegisterAll();
  struct Case {
    const char* game;
    std::function<void(PratciseData*)> breakIt;
    const char* field;  // nullptr: the built template passes
  };
  auto defending = [](PratciseData* d) { return static_cast<DefendingPratcise*>(d); };
  auto attacking = [](PratciseData* d) { return static_cast<AttackingPratcise*>(d); };
  const Case cases[] = {
      {DefendingPratcise::Name, nullptr, nullptr},
      {DefenceCareer2::Name, nullptr, nullptr},
      {DefenceCareer4::Name, nullptr, nullptr},
      {DefenceCareer5::Name, nullptr, nullptr},
      {AttackingPratcise::Name, nullptr, nullptr},
      {DefendingPratcise::Name, [&](PratciseData* d) { defending(d)->enemyPositions.pop_back(); }, "enemyPositions: 2"},
      {DefendingPratcise::Name, [&](PratciseData* d) { defending(d)->positions[1] = nullptr; }, "positions[1]"},
      {DefendingPratcise::Name, [&](PratciseData* d) { defending(d)->goal = nullptr; }, "goal"},
      {DefendingPratcise::Name, [&](PratciseData* d) { defending(d)->pratciseCheckpoint = nullptr; }, "pratciseCheckpoint"},
      {DefendingPratcise::Name, [&](PratciseData* d) { defending(d)->teamA->isPlayerControlled = false; }, "teamA"},
      {AttackingPratcise::Name, [&](PratciseData* d) { attacking(d)->positions.resize(1); }, "positions: 2"},
      {AttackingPratcise::Name, [&](PratciseData* d) { attacking(d)->pratciseCheckpoint->SetParent(nullptr); }, "pratciseCheckpoint"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.game) + " " + (c.field ? c.field : "as built"));
    const MiniGameEntry* e = MiniGameCatalog::Find(c.game);
    ASSERT_NE(e, nullptr);
    PratciseData* d = e->build(pw::GameObject::Create("MiniGame"));
    if (c.breakIt) c.breakIt(d);
    const auto problems = e->check(d);
    if (!c.field) {
      EXPECT_TRUE(problems.empty()) << problems.front();
      continue;
    }
    ASSERT_EQ(problems.size(), 1u) << problems.front();
    EXPECT_NE(problems[0].find(c.field), std::string::npos) << problems[0];
  }
}

TEST(TwoOnTwoTemplates, ALevelWithOneAttackerAnchorShortPlaysOnWithoutAnOutcome) {
  for (const char* name : {DefendingPratcise::Name, AttackingPratcise::Name}) {
    SCOPED_TRACE(name);
    MiniGameRig rig(MiniGameRig::Options{2, {}, "", false});
    const MiniGameEntry* e = nullptr;
    rig.UseTemplate([&](pw::GameObject* go) -> PratciseData* {
      e = MiniGameCatalog::Find(name);
      PratciseData* d = e ? e->build(go) : nullptr;
      if (auto* g = dynamic_cast<DefendingPratcise*>(d)) g->enemyPositions.pop_back();
      if (auto* g = dynamic_cast<AttackingPratcise*>(d)) g->enemyPositions.pop_back();
      return d;
    });
    rig.Start(CareerLevel(name));
    rig.Frames(30);
    rig.Tap();
    rig.Frames(120);
    rig.Tap();
    rig.Frames(10);
    EXPECT_TRUE(rig.Reports().empty());
    EXPECT_NE(rig.MiniGame(), nullptr);
  }
}
