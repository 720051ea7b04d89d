// Collect coins on the real practice scene: the reports per level type, the opponent, the coins'
// spin and block, the respawn cases and the ray intersection.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/challenge/CollectCoinsCareer.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/Coin.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "support/MiniGameRig.h"

using LT = LevelChallengeType;
using pw::Vector3;
using pwtest::MiniGameRig;
using pwtest::RigLevel;

namespace {
// Tests pass attempts only for the Attempts type and leave it at 0 for the others.
RigLevel Level(LT type, int objectives = 0, std::vector<int> ranks = {60, 45, 30}, int attempts = 0) {
  return pwtest::ChallengeLevel(CollectCoinsCareer::Name, type, objectives, std::move(ranks), attempts);
}

// Holds one running game together with shortcuts for what can happen in it. Coins and zones are
// triggered by calling their enter and exit handlers directly, so nobody has to walk there and no
// frame passes between two events.
struct Hunt {
  explicit Hunt(RigLevel level, int coins = 0, uint64_t seed = 5) : rig(MiniGameRig::Options{seed, {}, "", false}) {
    // Zero keeps the game's own number of coins. Any other count has to be set on the template
    // before Start, because the running game is built from it. The lambda copies the number, as it
    // is called later than it is made.
    if (coins)
      rig.UseTemplate([coins](pw::GameObject* go) {
        auto* g = dynamic_cast<CollectCoinsCareer*>(MiniGameCatalog::Find(CollectCoinsCareer::Name)->build(go));
        g->activeCoins = coins;
        return g;
      });
    rig.Start(level);
    rig.RunUntil([this] { return game() != nullptr; }, 300);
  }
  CollectCoinsCareer* game() const { return rig.As<CollectCoinsCareer>(); }
  void Play() {
    rig.Tap();
    // Play is open once the game is no longer blocked. The wait stops after ten frames even if
    // that never happens.
    rig.RunUntil([this] { return !game()->Blocked(); }, 10);
  }
  PratciseCheckpoint* Coin(size_t i = 0) const { return game()->coinsTr[i]->GetComponent<PratciseCheckpoint>(); }
  PratciseCheckpoint* Bad() const { return game()->badCoins[0]->GetComponent<PratciseCheckpoint>(); }
  pw::GameObject* user() const { return game()->Player()->gameObject(); }
  pw::GameObject* enemy() const { return game()->Enemy()->gameObject(); }
  void UserTakes(int n = 1) {
    // Goes round the coins in order, starting from coin 0 on each call. More takes than there are
    // coins simply come back to the first, which is in play again by then.
    for (int i = 0; i < n; ++i) MiniGameRig::Enter(Coin(i % game()->coinsTr.size()), user());
  }
  void EnemyTakes(int n = 1) {
    for (int i = 0; i < n; ++i) MiniGameRig::Enter(Coin(i % game()->coinsTr.size()), enemy());
  }
  void Leaves(pw::GameObject* who) { MiniGameRig::Exit(game()->zoneCheckpoint.Get(), who); }
  // Needs at least one report, so callers check the count first.
  const pwtest::RigReport& Last() const { return rig.Reports().back(); }
  MiniGameRig rig;
};
}  // namespace

TEST(CollectCoins, WhatEachTypeReports) {
  // The flags and the value describe the last report only, while reports is the total for the
  // case. The blocked field says whether the game has stopped taking play.
  struct Case {
    const char* what;
    LT type;
    int objectives;
    std::function<void(Hunt&)> act;
    size_t reports;
    bool success, checkpoint, force, blocked;
    float value;  // Score and Attempts
  };
  // A counted step has checkpoint set and leaves play open, whereas a closing report has it clear
  // and blocks the game. In Score each coin is worth 100 whoever takes it, so two coins report
  // 200.
  const Case cases[] = {
      {"Time: the user's coin is counted", LT::Time, 5, [](Hunt& h) { h.UserTakes(); }, 1, true, true, false, false, 0},
      {"Time: a bad coin is no report", LT::Time, 5, [](Hunt& h) { MiniGameRig::Enter(h.Bad(), h.user()); }, 0, false,
       false, false, false, 0},
      {"Time: the user leaving fails", LT::Time, 5, [](Hunt& h) { h.Leaves(h.user()); }, 1, false, false, true, true, 0},
      {"Time: the opponent leaving wins", LT::Time, 5, [](Hunt& h) { h.Leaves(h.enemy()); }, 1, true, false, false, true,
       0},
      {"Score: the user's coin, counted", LT::Score, 3, [](Hunt& h) { h.UserTakes(); }, 1, true, true, false, false, 100},
      {"Score: the opponent's coin adds and counts", LT::Score, 3, [](Hunt& h) { h.EnemyTakes(); }, 1, true, true, false,
       false, 100},
      {"Score: the last coin closes", LT::Score, 2, [](Hunt& h) { h.UserTakes(2); }, 2, true, false, false, true, 200},
      {"Score: a bad coin counts towards the end", LT::Score, 2,
       [](Hunt& h) {
         // One good coin gives 100. The bad coin adds no points but is the second of two
         // objectives, so it closes the run at 100.
         h.UserTakes();
         MiniGameRig::Enter(h.Bad(), h.user());
       },
       2, true, false, false, true, 100},
      {"Attempts: each coin a counted step, play goes on", LT::Attempts, 3, [](Hunt& h) { h.UserTakes(); }, 1, true, true,
       false, false, 1},
      {"Attempts: a bad coin fails", LT::Attempts, 3, [](Hunt& h) { MiniGameRig::Enter(h.Bad(), h.user()); }, 1, false,
       false, true, true, 0},
      {"Attempts: the opponent leaving wins", LT::Attempts, 3, [](Hunt& h) { h.Leaves(h.enemy()); }, 1, true, false,
       false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Hunt h(Level(c.type, c.objectives, {60, 45, 30}, c.type == LT::Attempts ? 10 : 0));
    h.Play();
    c.act(h);
    h.rig.Frame();  // reports are collected after a frame
    ASSERT_EQ(h.rig.Reports().size(), c.reports);
    EXPECT_EQ(h.game()->Blocked(), c.blocked);
    // The blocked state is checked for every case, but with no report there is nothing for Last to
    // return.
    if (!c.reports) continue;
    EXPECT_EQ(h.Last().success, c.success);
    EXPECT_EQ(h.Last().checkpoint, c.checkpoint);
    EXPECT_EQ(h.Last().force, c.force);
    if (c.type != LT::Time) EXPECT_FLOAT_EQ(h.Last().value, c.value);
  }
}

TEST(CollectCoins, TheClockAndTheOpponentWaitForTheUsersFirstCoin) {
  Hunt h(Level(LT::Time, 5));
  CollectCoinsCareer* g = h.game();
  h.Play();
  const Vector3 from = g->Enemy()->Position();
  // Three seconds without a coin: the clock must stay at zero and the opponent must have neither a
  // target nor any real movement.
  h.rig.Frames(180);
  EXPECT_FLOAT_EQ(g->_timer, 0.0f);
  EXPECT_LT(pw::Vec3::Distance(g->Enemy()->Position(), from), 0.05f);
  EXPECT_EQ(g->EnemyTarget(), nullptr);
  h.UserTakes();
  h.rig.Frames(120);
  // 120 frames after the first coin are two seconds, counted from that coin and not from the start
  // of play.
  EXPECT_NEAR(g->_timer, 2.0f, 0.05f);
  EXPECT_NE(g->EnemyTarget(), nullptr);
  EXPECT_GT(pw::Vec3::Distance(g->Enemy()->Position(), from), 1.0f);
}

TEST(CollectCoins, TheOpponentsTenthCoinFailsTimeAndAttemptsButNotScore) {
  for (LT type : {LT::Time, LT::Attempts, LT::Score}) {
    SCOPED_TRACE(static_cast<int>(type));
    Hunt h(Level(type, 0, {60, 45, 30}, type == LT::Attempts ? 10 : 0));
    h.Play();
    // The opponent waits for this first coin. The frame after it lets its report be collected, so
    // that the count taken next covers everything before the opponent's coins.
    h.UserTakes();
    h.rig.Frame();
    const size_t before = h.rig.Reports().size();
    h.EnemyTakes(9);
    EXPECT_FALSE(h.game()->Blocked());
    h.EnemyTakes();
    h.rig.Frame();
    if (type == LT::Score) {
      EXPECT_FALSE(h.game()->Blocked());
      // One coin of the user and ten of the opponent, 11 times 100.
      EXPECT_EQ(h.game()->_score, 1100);
      continue;
    }
    // Exactly one more report: the opponent's first nine coins make none in these types, and the
    // tenth makes the failure.
    EXPECT_EQ(h.rig.Reports().size(), before + 1);
    EXPECT_FALSE(h.Last().success);
    EXPECT_TRUE(h.Last().force);
    EXPECT_TRUE(h.game()->Blocked());
  }
}

TEST(CollectCoins, ScoreWithoutObjectivesLastsTenCoinsOfTheUser) {
  Hunt h(Level(LT::Score, 0));
  CollectCoinsCareer* g = h.game();
  EXPECT_EQ(g->MaxNumSpawns, 10);
  h.Play();
  h.EnemyTakes(3);
  h.UserTakes(9);
  // Twelve coins are gone by now, three of them the opponent's. Those score but do not use up the
  // user's ten.
  EXPECT_FALSE(g->Blocked());
  h.UserTakes();
  h.rig.Frame();
  EXPECT_TRUE(g->Blocked());
  EXPECT_FALSE(h.Last().checkpoint);
  // Three coins of the opponent and ten of the user make 13 times 100.
  EXPECT_FLOAT_EQ(h.Last().value, 1300.0f);
}

TEST(CollectCoins, CoinsSpinTwoDegreesAFrameAndStopAfterAClosingReport) {
  Hunt h(Level(LT::Time, 5));
  CollectCoinsCareer* g = h.game();
  h.Play();
  pw::Transform& t = g->coinsTr[0]->transform();
  const float before = t.eulerAngles().y;
  h.rig.Frame();
  float turned = t.eulerAngles().y - before;
  // Folds the difference into -180 to 180 degrees, so a turn across the wrap is measured properly:
  // from 359 to 1 gives -358, which becomes 2.
  turned = std::remainder(turned, 360.0f);
  EXPECT_NEAR(turned, CollectCoinsCareer::SpinPerFrame, 1e-3f);
  // Leaving the zone closes the attempt. From here each coin must be blocked, so the take below
  // neither counts nor adds a second report.
  h.Leaves(h.user());
  for (auto& c : g->coinsTr) EXPECT_TRUE(CollectCoinsCareer::CoinOf(c.Get())->BlockCoin());
  h.UserTakes();  // ignored
  h.rig.Frame();
  EXPECT_EQ(h.rig.Reports().size(), 1u);
  EXPECT_EQ(g->UserCoins(), 0);
}

TEST(CollectCoins, ATakenCoinComesBackClearOfBothFootballersAndTheOtherCoins) {
  // The goal of 20 stays above the twelve coins taken below.
  Hunt h(Level(LT::Time, 20), 0, 9);
  CollectCoinsCareer* g = h.game();
  h.Play();
  for (int i = 0; i < 12; ++i) {
    // A single take is always coin 0, so that is the one whose new place is measured. It moves at
    // once, without a frame in between.
    h.UserTakes();
    const Vector3 at = g->coinsTr[0]->transform().position();
    EXPECT_GE(pw::Vec3::Distance(at, g->Player()->Position()), CollectCoinsCareer::Clear - 1e-3f);
    EXPECT_GE(pw::Vec3::Distance(at, g->Enemy()->Position()), CollectCoinsCareer::Clear - 1e-3f);
    // Starts at 1 because coin 0 would be at no distance from itself.
    for (size_t k = 1; k < g->coinsTr.size(); ++k)
      EXPECT_GE(pw::Vec3::Distance(at, g->coinsTr[k]->transform().localPosition()), CollectCoinsCareer::Clear - 1e-3f);
  }
}

// One coin in play: where it comes back, by the footballers' places and facings.
TEST(CollectCoins, RespawnCasesWithOneCoin) {
  struct Case {
    char which;
    // Offsets from the centre of the zone, as is the wanted place.
    Vector3 user, enemy;
    float userYaw, enemyYaw;
    Vector3 want;  // on the ground; the coin keeps its height (not checked for C)
  };
  // In A the middle of 10 and -15 is -2.5. In D the user faces +z and the opponent +x, so the rays
  // behind them run along x = 0 and z = -4 and meet at (0, -4). In B equal facings never meet, so
  // the coin goes as far beyond the opponent as he is from the user, 12 + 12 = 24. In C that would
  // be 36.
  const Case cases[] = {
      {'A', {10, 0, 0}, {-15, 0, 0}, 0, 0, {-2.5f, 0, 0}},       // 25 apart: the midpoint
      {'D', {0, 0, 0}, {12, 0, -4}, 0, 90, {0, 0, -4}},          // the backward rays meet
      {'B', {0, 0, 0}, {12, 0, 0}, 0, 0, {24, 0, 0}},            // parallel: beyond the opponent
      {'C', {0, 0, 0}, {18, 0, 0}, 0, 0, {0, 0, 0}},             // beyond is too far: a draw
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.which));
    Hunt h(Level(LT::Time, 5), 1);
    CollectCoinsCareer* g = h.game();
    ASSERT_EQ(g->coinsTr.size(), 1u);
    h.Play();
    const Vector3 zone = g->zoneCheckpoint->transform().position();
    for (auto [p, at, yaw] : {std::tuple{g->Player(), c.user, c.userYaw}, {g->Enemy(), c.enemy, c.enemyYaw}}) {
      p->SetPosition(zone + at, true);
      p->transform().SetRotation(pw::Quat::Euler(0, yaw, 0));
    }
    // Called straight after placing both footballers, with no frame in which they could move, so
    // the expected places hold to a millimetre.
    EXPECT_EQ(g->RespawnCoin(g->coinsTr[0].Get()), c.which);
    const Vector3 got = g->coinsTr[0]->transform().position();
    if (c.which != 'C') {
      EXPECT_NEAR(got.x, zone.x + c.want.x, 1e-3f);
      EXPECT_NEAR(got.z, zone.z + c.want.z, 1e-3f);
    } else {
      // A drawn place cannot be foretold, so only its distance from the opponent is checked.
      EXPECT_GE(pw::Vec3::Distance(got, g->Enemy()->Position()), CollectCoinsCareer::Clear - 1e-3f);
    }
    auto events = h.rig.TraceOf("minigame_event");
    h.rig.Frame();
    events = h.rig.TraceOf("minigame_event");
    bool traced = false;
    // The default covers events that carry no case at all.
    for (const auto& e : events) traced = traced || e.value("case", "") == std::string(1, c.which);
    EXPECT_TRUE(traced);
  }
}

TEST(CollectCoins, LineLineIntersection) {
  struct Case {
    const char* what;
    Vector3 a, p, b, q;
    bool hit;
    Vector3 at;
  };
  // Each ray is a start and a direction. When the lines cross behind one of the starts there is no
  // hit, yet the crossing is still written: from (5, 0, 5) along +z the point (5, 0, 0) lies five
  // behind. Parallel lines and lines in different planes write zero.
  const Case cases[] = {
      {"crossing ahead of both", {0, 0, 0}, {1, 0, 0}, {5, 0, -5}, {0, 0, 1}, true, {5, 0, 0}},
      {"behind the second start", {0, 0, 0}, {1, 0, 0}, {5, 0, 5}, {0, 0, 1}, false, {5, 0, 0}},
      {"behind the first start", {0, 0, 0}, {-1, 0, 0}, {5, 0, -5}, {0, 0, 1}, false, {5, 0, 0}},
      {"parallel", {0, 0, 0}, {1, 0, 0}, {0, 0, 3}, {2, 0, 0}, false, {0, 0, 0}},
      {"not in one plane", {0, 0, 0}, {1, 0, 0}, {5, 2, -5}, {0, 0, 1}, false, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts at a value that no case expects, so an output left unwritten shows up.
    Vector3 got(9.0f);
    EXPECT_EQ(CollectCoinsCareer::LineLineIntersection(got, c.a, c.p, c.b, c.q), c.hit);
    EXPECT_NEAR(pw::Vec3::Distance(got, c.at), 0.0f, 1e-4f);
  }
}
