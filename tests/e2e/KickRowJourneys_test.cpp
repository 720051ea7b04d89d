// Journeys through the bowling row (daily 12) and the sliding-wall free kick (VuD 4) with the
// real kicker, the real kick and the ball's physics: the free-kick bot turns the arrow and holds
// Shoot, rolling the ball at the rack's head pin, or striking past the wall's end into the
// corner the keeper dummy will not be at. The top-rank journeys are committed as --script files (seed 3, fresh
// profile) that replay through the game; PW_RERECORD=1 writes them again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "game/match/Ball.h"
#include "game/minigames/challenge/BowlingCareer.h"
#include "game/minigames/challenge/FreeKickWallGames.h"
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
enum class Skill { Top, Lowest };

Vector3 BallAt() { return Ball::Instance()->transform().position(); }

// Daily 12: low along the ground, dead on the head pin; the lowest rank clips the
// rack's side on every other shot.
FreeKickBot::Picker Pins(Skill s) {
  return [s](MiniGameRig& r, float) -> std::optional<Vector3> {
    auto* g = r.As<BowlingCareer>();
    if (!g) return std::nullopt;
    const Target* head = nullptr;
    float zMin = 1e9f, zMax = -1e9f;
    for (const auto& t : g->Targets()) {
      if (!t || !t->gameObject()->activeSelf() || t->IsMarked()) continue;
      const Vector3 p = t->transform().position();
      if (!head || p.x > head->transform().position().x) head = t.Get();
      zMin = std::min(zMin, p.z), zMax = std::max(zMax, p.z);
    }
    if (!head) return std::nullopt;
    const Vector3 h = head->transform().position();
    if (s == Skill::Lowest && g->NumberOfResets() % 2 == 0) return Vector3(h.x, 0.0f, zMax + 0.1f);
    return Vector3(h.x, 0.0f, h.z);
  };
}

// Where a slide back and forth between lo and hi at `speed` has `at` after `t` seconds.
float Slide(float at, bool up, float speed, float lo, float hi, float t) {
  const float dt = 1.0f / 60.0f;
  for (float k = 0.0f; k < t; k += dt) {
    at += (up ? 1.0f : -1.0f) * speed * dt;
    if (at >= hi) up = false;
    else if (at <= lo) up = true;
  }
  return at;
}

// VuD 4: the ball is struck too hard to lob the wall, so it goes past the wall's end into the
// corner the keeper dummy will be farthest from when it gets there; none clear: wait. The
// lowest rank kicks wide after two goals.
FreeKickBot::Picker Corners(Skill s) {
  return [s](MiniGameRig& r, float lead) -> std::optional<Vector3> {
    auto* g = r.As<FreeKickMovingGK>();
    if (!g || !g->gkPanak || !g->panaciPosition) return std::nullopt;
    const Vector3 b = BallAt();
    if (s == Skill::Lowest && r.Successes() >= 2) return Vector3(50.0f, 1.0f, b.z > 0.0f ? 14.0f : -14.0f);
    pw::Transform& k = g->gkPanak->transform();
    const float scale = k.parent() ? k.parent()->localScale().z : 1.0f;
    const float keeperZ = scale * Slide(k.localPosition().z, g->KeeperDirection(), FreeKickMovingGK::KeeperSpeed,
                                        -FreeKickMovingGK::KeeperTurn, FreeKickMovingGK::KeeperTurn, lead);
    // The wall is passed early in the flight.
    const Vector3 c = g->WallCentre();
    const float wallZ = Slide(g->panaciPosition->transform().position().z, g->WallDirection(), SlidingWallFreeKick::WallSpeed,
                              c.z - SlidingWallFreeKick::WallSlide, c.z + SlidingWallFreeKick::WallSlide,
                              std::max(0.0f, lead - 0.35f));
    const float wallX = g->panaciPosition->transform().position().x;
    std::optional<Vector3> best;
    float far = 0.6f;  // the dummy's body and the ball's
    for (float z : {-2.9f, -1.8f, 1.8f, 2.9f}) {
      const Vector3 to(50.4f, 1.0f, z);
      const float lineZ = b.z + (to.z - b.z) * (wallX - b.x) / (to.x - b.x);
      if (std::fabs(lineZ - wallZ) < 2.8f) continue;
      if (std::fabs(z - keeperZ) > far) best = to, far = std::fabs(z - keeperZ);
    }
    return best;
  };
}

template <class G>
FreeKickBot::KickOf KickOf() {
  return [](PratciseData* d) -> const SetPieceKick* {
    auto* g = dynamic_cast<G*>(d);
    return g ? &g->kick : nullptr;
  };
}

struct Row {
  const char* practice;
  const char* script;
  std::function<FreeKickBot::Picker(Skill)> picker;
  FreeKickBot::KickOf kickOf;
  std::optional<float> elevation;  // the arrow's lowest for a roll along the ground
};

Row Rows(int k) {
  if (k == 0) return {"daily:12", "bowling.json", Pins, KickOf<BowlingCareer>(), 5.0f};
  return {"vud:4", "free_kick_wall_vud4.json", Corners, KickOf<SlidingWallFreeKick>(), std::nullopt};
}

struct Outcome {
  bool won = false;
  int rank = 0;
  std::string story;
};

std::optional<Outcome> PlayRow(const Row& row, Skill s, bool record) {
  MiniGameRig rig(MiniGameRig::Options{Seed, {}, {}, false});
  if (!rig.Start(row.practice)) return std::nullopt;
  rig.RunUntil([&] { return rig.MiniGame() != nullptr; }, 600);
  if (!rig.MiniGame()) return std::nullopt;
  FreeKickBot bot(row.picker(s));
  bot.kickOf = row.kickOf;
  bot.elevation = row.elevation;
  const bool ended = bot.Play(rig, 30000);
  EXPECT_TRUE(ended) << pwtest::JourneyStory(rig);
  if (!ended) return std::nullopt;
  if (record) pwtest::RecordJourney(rig, row.script);
  std::printf("%s: rank %d, %d of %zu reports\n", row.practice, rig.End()->rank, rig.Successes(), rig.Reports().size());
  return Outcome{rig.End()->won, rig.End()->rank, pwtest::JourneyStory(rig)};
}
}  // namespace

class KickRowJourney : public testing::TestWithParam<int> {};

TEST_P(KickRowJourney, TheBotWinsAtTheTopRankAndAtRankOne) {
  const Row row = Rows(GetParam());
  SCOPED_TRACE(row.practice);
  const auto top = PlayRow(row, Skill::Top, true);
  ASSERT_TRUE(top.has_value());
  EXPECT_TRUE(top->won) << top->story;
  EXPECT_EQ(top->rank, 3) << top->story;
  const auto lowest = PlayRow(row, Skill::Lowest, false);
  ASSERT_TRUE(lowest.has_value());
  EXPECT_TRUE(lowest->won) << lowest->story;
  EXPECT_EQ(lowest->rank, 1) << lowest->story;
}

TEST_P(KickRowJourney, TheCommittedScriptWinsAtTheTopRankThroughTheGame) {
  const Row row = Rows(GetParam());
  pwtest::TempDir dir;
  const pwtest::JourneyReplay r = pwtest::ReplayJourney(row.script, row.practice, "", dir.path());
  EXPECT_EQ(r.won, std::optional<bool>(true)) << row.script << ": re-record with PW_RERECORD=1";
  EXPECT_EQ(r.rank, 3) << row.script;
}

std::string KickRowName(const testing::TestParamInfo<int>& i) { return i.param == 0 ? "Daily12" : "VuD4"; }
INSTANTIATE_TEST_SUITE_P(Rows, KickRowJourney, testing::Range(0, 2), KickRowName);
