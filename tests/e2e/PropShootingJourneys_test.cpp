// Journeys through the prop shooting challenges on their content rows, with the real kicker,
// the real kick and the ball's physics: the free-kick bot turns the arrow and holds Shoot at
// the dearest target it can reach, lobbing over a box in the way. Each journey is committed as
// a --script file (recorded at seed 3 on a fresh profile) that the shooting journeys replay
// through the game; PW_RERECORD=1 writes them again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/match/Ball.h"
#include "game/minigames/challenge/BoxShootCareer.h"
#include "game/minigames/challenge/MiniGoalsCareer.h"
#include "game/minigames/challenge/PanakShootingCareer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "game/practice/Target.h"
#include "support/FreeKickBot.h"
#include "support/Journeys.h"
#include "support/MiniGameRig.h"
#include "support/TestEngine.h"

using pw::Vector3;
using pwtest::FreeKickBot;
using pwtest::MiniGameRig;

namespace {
constexpr uint64_t Seed = 3;
constexpr float ArrowReach = 29.0f;  // degrees either side the arrow turns

std::string Story(const MiniGameRig& rig) {
  std::string out;
  for (const auto& j : rig.Trace()) {
    const std::string e = j.value("event", "");
    if (e == "minigame_layout" || e == "minigame_event" || e == "minigame_zone" || e == "practice_report" || e == "practice_complete") out += j.dump() + "\n";
  }
  return out;
}

Vector3 BallAt() { return Ball::Instance()->transform().position(); }
// Straight down the line of the kick, when nothing is left to aim at: a miss.
Vector3 Ahead(float dir) { return BallAt() + Vector3(dir * 15.0f, 0.3f, 0.0f); }

// Whether the arrow turns far enough to send a shot through `to` (over `over` when given).
bool Reachable(MiniGameRig& rig, const Vector3& to, std::optional<Vector3> over = std::nullopt) {
  const auto plan = FreeKickBot::Solve(rig, BallAt(), to, std::nullopt, over);
  return plan && std::fabs(plan->yaw) < ArrowReach;
}

// The box standing before goal i, its top with room to spare (none before goal 0).
std::optional<Vector3> BoxBefore(const MiniGoalsCareer* g, int goal) {
  const Target* box = goal == 2 ? g->krabica.Get() : goal == 1 ? g->smallKrabica.Get() : nullptr;
  if (!box || !box->gameObject()->activeSelf()) return std::nullopt;
  const float top = goal == 2 ? 2.0f * MiniGoalsCareer::BigBoxHeight : 2.0f * MiniGoalsCareer::SmallBoxHeight;
  const Vector3 p = box->transform().position();
  return Vector3(p.x, top + 0.25f, p.z);  // the ball's radius and a little
}

// Daily 11: the dearest goal the arrow reaches (up to goal `most`), into the middle of its
// zone, chipped over the box before it.
struct MiniGoals {
  static std::optional<Vector3> Aim(MiniGameRig& r, int* goalOut, int most = 2) {
    auto* g = r.As<MiniGoalsCareer>();
    if (!g) return std::nullopt;
    for (int goal = std::min(most, static_cast<int>(g->brankaTr.size()) - 1); goal >= 0; --goal) {
      const PratciseCheckpoint* z = g->checkpoints[static_cast<size_t>(goal)].Get();
      if (!z || !g->brankaTr[static_cast<size_t>(goal)]->activeSelf()) continue;
      const Vector3 at = z->transform().position() + Vector3(0.0f, BoxBefore(g, goal) ? 1.1f : 0.6f, 0.0f);
      if (!Reachable(r, at, BoxBefore(g, goal))) continue;
      if (goalOut) *goalOut = goal;
      return at;
    }
    return g->Blocked() ? std::nullopt : std::optional<Vector3>(Ahead(-1.0f));
  }
};

// VuD 5: the farthest dummy still standing that the arrow reaches, at waist height.
std::optional<Vector3> Dummies(MiniGameRig& r, float) {
  auto* g = r.As<PanakShootingCareer>();
  if (!g) return std::nullopt;
  for (int i = static_cast<int>(g->panaci.size()) - 1; i >= 0; --i) {
    const Target* d = g->panaci[static_cast<size_t>(i)].Get();
    if (!d || !d->gameObject()->activeSelf() || d->IsMarked()) continue;
    const Vector3 p = d->transform().position();
    const Vector3 at(p.x, 1.1f, p.z);
    if (Reachable(r, at)) return at;
  }
  return g->Blocked() ? std::nullopt : std::optional<Vector3>(Ahead(1.0f));
}

// VuD 3: the glowing box's middle.
std::optional<Vector3> GlowingBox(MiniGameRig& r, float) {
  auto* g = r.As<BoxShootCareer>();
  const Target* t = g ? g->SpecialTarget() : nullptr;
  if (!t) return std::nullopt;
  // A box on the grass is struck near its top: the flattest kick passes over its middle.
  const Vector3 mid = t->transform().position();
  return FreeKickBot::Solve(r, BallAt(), mid) ? mid : mid + Vector3(0.0f, 0.42f, 0.0f);
}

struct Row {
  const char* practice;
  const char* script;
  int minRank;
  FreeKickBot::Picker picker;
  std::function<std::optional<Vector3>(MiniGameRig&, const Vector3&)> obstacle;
  FreeKickBot::KickOf kickOf;
};

template <class G>
FreeKickBot::KickOf KickOf() {
  return [](PratciseData* d) -> const SetPieceKick* {
    auto* g = dynamic_cast<G*>(d);
    return g ? &g->kick : nullptr;
  };
}

Row Rows(int k) {
  switch (k) {
    case 0:
      return {"daily:11", "minigoals.json", 3, [](MiniGameRig& r, float) { return MiniGoals::Aim(r, nullptr); },
              [](MiniGameRig& r, const Vector3&) -> std::optional<Vector3> {
                int goal = -1;
                auto* g = r.As<MiniGoalsCareer>();
                return g && MiniGoals::Aim(r, &goal) ? BoxBefore(g, goal) : std::nullopt;
              },
              KickOf<ShotAtTargets>()};
    case 1: return {"vud:5", "dummy_shooting.json", 3, Dummies, nullptr, KickOf<ShotAtTargets>()};
    default: return {"vud:3", "box_shoot.json", 3, GlowingBox, nullptr, KickOf<BoxShootCareer>()};
  }
}
}  // namespace

class PropShootingJourney : public testing::TestWithParam<int> {};

TEST_P(PropShootingJourney, TheAimingBotPlaysTheRowToItsEndAndRanks) {
  const Row row = Rows(GetParam());
  SCOPED_TRACE(row.practice);
  MiniGameRig rig(MiniGameRig::Options{Seed, {}, {}, false});
  ASSERT_TRUE(rig.Start(row.practice));
  rig.RunUntil([&] { return rig.MiniGame() != nullptr; }, 600);
  ASSERT_NE(rig.MiniGame(), nullptr);
  FreeKickBot bot(row.picker);
  bot.kickOf = row.kickOf;
  bot.obstacle = row.obstacle;
  const bool ended = bot.Play(rig, 30000);
  ASSERT_TRUE(ended) << Story(rig);
  if (ended) pwtest::RecordJourney(rig, row.script);
  EXPECT_EQ(rig.End()->won, row.minRank > 0) << Story(rig);
  EXPECT_GE(rig.End()->rank, row.minRank) << Story(rig);
  EXPECT_EQ(rig.Reports().size(), static_cast<size_t>(rig.Game()->NumAttempts())) << "one report a shot";
  std::printf("%s: rank %d, %d hits of %zu shots, value %g\n", row.practice, rig.End()->rank, rig.Successes(),
              rig.Reports().size(), rig.Reports().empty() ? 0.0 : rig.Reports().back().value);
}

std::string PropRowName(const testing::TestParamInfo<int>& i) {
  static const char* const names[] = {"Daily11", "VuD5", "VuD3"};
  return names[i.param];
}
INSTANTIATE_TEST_SUITE_P(Rows, PropShootingJourney, testing::Range(0, 3), PropRowName);

// Daily 11 at rank 1: two goals in the middle goal, then every shot high over the goals.
TEST(PropShootingJourney, TwoMiddleGoalsThenMissesWinDaily11AtRankOne) {
  MiniGameRig rig(MiniGameRig::Options{Seed, {}, {}, false});
  ASSERT_TRUE(rig.Start("daily:11"));
  rig.RunUntil([&] { return rig.MiniGame() != nullptr; }, 600);
  ASSERT_NE(rig.MiniGame(), nullptr);
  int goal = -1;
  FreeKickBot bot([&](MiniGameRig& r, float) -> std::optional<Vector3> {
    if (r.Successes() < 2) return MiniGoals::Aim(r, nullptr, 1);
    return BallAt() + Vector3(-15.0f, 6.0f, 0.0f);
  });
  bot.kickOf = KickOf<ShotAtTargets>();
  bot.obstacle = [&](MiniGameRig& r, const Vector3&) -> std::optional<Vector3> {
    auto* g = r.As<MiniGoalsCareer>();
    return g && r.Successes() < 2 && MiniGoals::Aim(r, &goal, 1) ? BoxBefore(g, goal) : std::nullopt;
  };
  ASSERT_TRUE(bot.Play(rig, 30000)) << Story(rig);
  EXPECT_TRUE(rig.End()->won) << Story(rig);
  EXPECT_EQ(rig.End()->rank, 1) << Story(rig);
}

TEST(PropShootingJourney, TheCommittedDaily11ScriptWinsAtTheTopRankThroughTheGame) {
  pwtest::TempDir dir;
  const pwtest::JourneyReplay r = pwtest::ReplayJourney("minigoals.json", "daily:11", "", dir.path());
  EXPECT_EQ(r.won, std::optional<bool>(true)) << "minigoals.json: re-record with PW_RERECORD=1";
  EXPECT_EQ(r.rank, 3);
}
