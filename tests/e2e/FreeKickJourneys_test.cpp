// Journeys through the free-kick challenges on their content rows, with the real footballer,
// the real kick and the ball's physics: a bot turns the arrow with the stick and holds Shoot.
// Each top-rank journey is committed as a --script file (recorded at seed 7 on the
// daily-midcycle profile) that replays through RunGame; PW_RERECORD=1 writes them again.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "game/match/Ball.h"
#include "game/minigames/challenge/ShootingRangeCareer.h"
#include "game/minigames/challenge/TargetShootGames.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "game/practice/Target.h"
#include "support/GameRun.h"
#include "support/FreeKickBot.h"
#include "support/Journeys.h"
#include "support/MiniGameRig.h"
#include "support/TestEngine.h"

using pw::Vector3;
using pwtest::FreeKickBot;
using pwtest::MiniGameRig;

namespace {
constexpr uint64_t Seed = 7;
const char* const Profile = "daily-midcycle";

std::string Story(const MiniGameRig& rig) {
  std::string out;
  for (const auto& j : rig.Trace()) {
    const std::string e = j.value("event", "");
    if (e == "minigame_event" || e == "practice_report" || e == "practice_complete") out += j.dump() + "\n";
  }
  return out;
}

// Where a standing zone's trigger is crossed: 1.3 m out in front of its face.
Vector3 Face(const PratciseCheckpoint* z) { return z->transform().position() + Vector3(-1.3f, 0.0f, 0.0f); }
// A point wide of every target, within the arrow's reach: a miss on purpose.
const Vector3 Wide{48.0f, 1.2f, -9.0f};

struct Journey {
  explicit Journey(const std::string& practice) : rig(MiniGameRig::Options{Seed, {}, Profile, false}) {
    rig.Start(practice);
    rig.RunUntil([this] { return rig.MiniGame() != nullptr; }, 600);
  }
  MiniGameRig rig;
};
}  // namespace

namespace {
// How a journey plays: at its best, just well enough for rank 1, or badly enough to lose.
enum class Skill { Top, Lowest, Lose };

// Daily 3: the first lit zone; the lowest rank takes its time before every shot.
FreeKickBot::Picker LitZones(Skill s) {
  return [s](MiniGameRig& r, float) -> std::optional<Vector3> {
    auto* g = r.As<TargetShootCareer>();
    if (!g) return std::nullopt;
    if (s == Skill::Lose) return Wide;
    for (auto& z : g->checkpoints)
      if (z && z->IntData() == 1) return Face(z.Get());
    return std::nullopt;
  };
}

// Daily 4: the dearest ball still on its stand; the lowest rank leaves the red ones.
FreeKickBot::Picker RangeBalls(Skill s) {
  return [s](MiniGameRig& r, float) -> std::optional<Vector3> {
    auto* g = r.As<ShootingRangeCareer>();
    if (!g) return std::nullopt;
    if (s == Skill::Lose) return Wide;
    Target* best = nullptr;
    int value = 0;
    for (auto& b : g->balls) {
      PratciseCheckpoint* z = ShootingRangeCareer::TargetZone(b.Get());
      if (!z || b->IsMarked() || !b->gameObject()->activeSelf()) continue;
      const int v = z->IntData();
      if (s == Skill::Lowest && v > 2) continue;
      if (v > value) best = b.Get(), value = v;
    }
    return best ? std::optional<Vector3>(best->transform().position()) : std::optional<Vector3>(Wide);
  };
}

// Daily 13: along the ground at the middle of the cones still standing; the lowest rank plays
// two shots and misses the rest.
FreeKickBot::Picker ConeRack(Skill s) {
  return [s](MiniGameRig& r, float) -> std::optional<Vector3> {
    auto* g = r.As<TargetShootCareer3>();
    if (!g) return std::nullopt;
    Vector3 sum(0.0f);
    int n = 0;
    for (auto& t : g->kuzeles)
      if (t && t->gameObject()->activeSelf() && !t->IsMarked()) sum += t->transform().position(), ++n;
    if (!n) return std::nullopt;
    const Vector3 at = sum / static_cast<float>(n);
    // A miss goes along the ground on the far side of the rack.
    if (s == Skill::Lose || (s == Skill::Lowest && g->NumberOfResets() > 2))
      return Vector3(Wide.x, 0.0f, at.z > 0.0f ? Wide.z : -Wide.z);
    return at;
  };
}

// Daily 14: the unlit zone that lights the most; the lowest rank any unlit zone, slowly.
FreeKickBot::Picker Grid(Skill s) {
  return [s](MiniGameRig& r, float) -> std::optional<Vector3> {
    auto* g = r.As<TargetShootCareer4>();
    if (!g) return std::nullopt;
    if (s == Skill::Lose) return Wide;
    const int n = static_cast<int>(g->checkpoints.size());
    int best = -1, gain = 0;
    for (int e = 0; e < n; ++e) {
      if (g->checkpoints[e]->IntData() != 1) continue;
      int k = 1;
      for (int i : TargetShootCareer4::Neighbours(e, n)) k += g->checkpoints[i]->IntData() == 1;
      if (s == Skill::Lowest) k = 1;
      if (k > gain) best = e, gain = k;
    }
    return best < 0 ? std::nullopt : std::optional<Vector3>(Face(g->checkpoints[best].Get()));
  };
}

// Daily 15 and VuD 7: where the drifting target will be when the ball gets there; the lowest
// rank aims at the board beside it after its first hits.
FreeKickBot::Picker Drifting(Skill s, int hits) {
  return [s, hits](MiniGameRig& r, float lead) -> std::optional<Vector3> {
    auto* g = r.As<TargetShootCareer2>();
    if (!g || !g->targetCheckpoint) return std::nullopt;
    if (s == Skill::Lose || (s == Skill::Lowest && r.Successes() >= hits)) return Wide;
    pw::Transform& t = g->targetCheckpoint->transform();
    Vector3 p = t.localPosition(), d = g->targetDir;
    const float dt = 1.0f / 60.0f;
    for (float k = 0.0f; k < lead; k += dt) {
      p += d * (dt * g->targetSpeed);
      d = g->Bounce(p, d);
    }
    const Vector3 parent = t.parent() ? t.parent()->position() : Vector3(0.0f);
    return parent + p + Vector3(-1.3f, 0.0f, 0.0f);
  };
}

struct Row {
  const char* practice;
  const char* script;
  std::function<FreeKickBot::Picker(Skill)> picker;
  int topRank;
  std::optional<float> elevation;
  int slowWait;  // frames before each shot for the lowest rank
};

Row Rows(int k) {
  switch (k) {
    case 0: return {"daily:3", "target_shoot.json", LitZones, 3, std::nullopt, 700};
    case 1: return {"daily:4", "shooting_range.json", RangeBalls, 3, std::nullopt, 20};
    case 2: return {"daily:13", "target_pattern.json", ConeRack, 3, 0.0f, 20};
    case 3: return {"daily:14", "target_grid.json", Grid, 3, std::nullopt, 400};
    case 4: return {"daily:15", "moving_target.json", [](Skill s) { return Drifting(s, 2); }, 3, std::nullopt, 20};
    default: return {"vud:7", "moving_target_vud.json", [](Skill s) { return Drifting(s, 3); }, 3, std::nullopt, 20};
  }
}

struct Outcome {
  bool won = false;
  int rank = 0;
  std::string story;
};

std::optional<Outcome> PlayRow(const Row& row, Skill s, bool record) {
  Journey j(row.practice);
  if (!j.rig.MiniGame()) return std::nullopt;
  FreeKickBot bot(row.picker(s));
  bot.elevation = row.elevation;
  if (s == Skill::Lowest) bot.waitBeforeAim = row.slowWait;
  const bool ended = bot.Play(j.rig, 20000);
  EXPECT_TRUE(ended) << Story(j.rig);
  if (record && ended) pwtest::RecordJourney(j.rig, row.script);
  if (!ended) return std::nullopt;
  return Outcome{j.rig.End()->won, j.rig.End()->rank, Story(j.rig)};
}

// The committed script through the game as the Done-when command runs it.
std::optional<bool> Replay(const Row& row) {
  pwtest::TempDir dir;
  GameOptions opt;
  opt.headless = true;
  opt.seed = Seed;
  opt.frames = 30000;
  opt.script = PW_SOURCE_DIR "/tests/e2e/" + std::string(row.script);
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  opt.profile = Profile;
  opt.practice = row.practice;
  std::filesystem::create_directories(opt.dataDir);
  if (pwtest::RunGame(opt) != 0) return std::nullopt;
  std::optional<bool> won;
  std::ifstream in(opt.trace);
  for (std::string line; std::getline(in, line);) {
    const auto j = nlohmann::json::parse(line, nullptr, false);
    if (!j.is_discarded() && j.value("event", "") == "practice_complete") won = j.value("win", false);
  }
  return won;
}
}  // namespace

class FreeKickJourney : public testing::TestWithParam<int> {};

TEST_P(FreeKickJourney, TheBotWinsAtTheTopRankAndAtRankOneAndLosesOnce) {
  const Row row = Rows(GetParam());
  SCOPED_TRACE(row.practice);
  const auto top = PlayRow(row, Skill::Top, true);
  ASSERT_TRUE(top.has_value());
  EXPECT_TRUE(top->won) << top->story;
  EXPECT_EQ(top->rank, row.topRank) << top->story;
  const auto lowest = PlayRow(row, Skill::Lowest, false);
  ASSERT_TRUE(lowest.has_value());
  EXPECT_TRUE(lowest->won) << lowest->story;
  EXPECT_EQ(lowest->rank, 1) << lowest->story;
  const auto lost = PlayRow(row, Skill::Lose, false);
  ASSERT_TRUE(lost.has_value());
  EXPECT_FALSE(lost->won) << lost->story;
}

TEST_P(FreeKickJourney, TheCommittedScriptWinsThroughTheGame) {
  const Row row = Rows(GetParam());
  EXPECT_EQ(Replay(row), std::optional<bool>(true)) << row.script << ": re-record with PW_RERECORD=1";
}

std::string RowName(const testing::TestParamInfo<int>& i) {
  static const char* const names[] = {"Daily3", "Daily4", "Daily13", "Daily14", "Daily15", "VuD7"};
  return names[i.param];
}
INSTANTIATE_TEST_SUITE_P(Rows, FreeKickJourney, testing::Range(0, 6), RowName);
