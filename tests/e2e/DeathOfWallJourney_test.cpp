// Death of the wall played through the real practice scene with the real footballer controllers
// (career node 24 on a finished career): a bot steers by the stick and holds Special to sprint
// as a player would. The won journey's input is committed as tests/e2e/death_of_wall.json and
// replays through RunGame at the same seed; set PW_RERECORD=1 to write it again after a change
// of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/minigames/challenge/DeathOfWall.h"
#include "game/players/AbstractController.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "support/Bots.h"
#include "support/Journeys.h"
#include "support/MiniGameRig.h"
#include "support/TestEngine.h"

using pw::Vector3;
using pwtest::MiniGameRig;

namespace {
constexpr const char* Profile = "career-complete";
constexpr const char* Practice = "career:24";
constexpr const char* Script = "death_of_wall.json";
constexpr uint64_t Seed = 7;

DeathOfWall* Running(MiniGameRig& r) {
  auto* g = r.As<DeathOfWall>();
  if (!g || g->Blocked() || !r.Game()->IsPlaying() || !g->Player()) return nullptr;
  return g;
}

// Sprints for the goal zone. Each frame it looks at the patrol lines still ahead and picks where
// to cross the next one: straight paths to points just past it, each walked in time against
// where every opponent will be by then (walking to his patrol's end and turning there), the
// shortest that keeps clear of every opponent's zone. Past the last line it runs for the goal.
struct WallBot {
  static constexpr float Speed = 7.0f, Clearance = 3.6f, Edge = 19.0f;
  std::vector<float> lastZ;
  std::optional<float> chosen;
  size_t line = 0;

  static float Bounce(float z, float v, float t, float lo, float hi) {
    const float span = hi - lo;
    if (span <= 0.0f) return z;
    float u = std::fmod(z - lo + v * t, 2.0f * span);
    if (u < 0.0f) u += 2.0f * span;
    return lo + (u <= span ? u : 2.0f * span - u);
  }

  std::optional<Vector3> operator()(MiniGameRig& r) {
    DeathOfWall* g = Running(r);
    if (!g) {
      lastZ.clear();
      chosen.reset();
      return std::nullopt;
    }
    const Vector3 at = g->Player()->transform().position();
    const Vector3 goal = g->checkpoints[0]->transform().position();
    const size_t n = g->Opponents().size();
    std::vector<float> v(n, 0.0f);
    if (lastZ.size() != n) lastZ.assign(n, 0.0f), chosen.reset();
    for (size_t i = 0; i < n; ++i) {
      const float z = g->Opponent(i)->transform().position().z;
      v[i] = lastZ[i] == 0.0f ? 0.0f : (z - lastZ[i]) * 60.0f;
      lastZ[i] = z;
    }
    // The next line not yet crossed.
    std::optional<size_t> next;
    for (size_t i = 0; i < n; ++i) {
      const float x = g->fromPos[i]->transform().position().x;
      if (x + 3.0f > at.x && (!next || x < g->fromPos[*next]->transform().position().x)) next = i;
    }
    if (!next) return goal;
    if (*next != line) line = *next, chosen.reset();
    const float lineX = g->fromPos[line]->transform().position().x;
    auto clear = [&](float z) {
      const Vector3 to(lineX + 3.5f, 0.0f, z);
      const float len = pw::Vec3::Distance(Vector3(at.x, 0, at.z), to);
      for (float s = 0.0f; s <= len; s += 0.25f) {
        const Vector3 p = at + (to - Vector3(at.x, 0, at.z)) * (s / std::max(len, 1e-3f));
        const float t = s / Speed;
        for (size_t i = 0; i < n; ++i) {
          const Vector3 o = g->Opponent(i)->transform().position();
          if (std::fabs(p.x - o.x) > Clearance) continue;
          const float lo = std::min(g->fromPos[i]->transform().position().z, g->toPos[i]->transform().position().z);
          const float hi = std::max(g->fromPos[i]->transform().position().z, g->toPos[i]->transform().position().z);
          if (std::fabs(p.z - Bounce(o.z, v[i], t, lo, hi)) < Clearance) return false;
        }
      }
      return true;
    };
    // Keep the crossing chosen while it stays clear, or move to the clear one nearest the way.
    if (!chosen || !clear(*chosen)) {
      chosen.reset();
      float bestCost = 1e9f;
      for (float z = -Edge; z <= Edge; z += 0.5f) {
        const float cost = std::fabs(z - at.z) + std::fabs(z - goal.z) * 0.5f;
        if (cost < bestCost && clear(z)) bestCost = cost, chosen = z;
      }
    }
    // Nothing clear: hold the line's near side and wait for a gap.
    if (!chosen) return Vector3(std::min(at.x, lineX - 5.0f), 0.0f, at.z);
    return Vector3(lineX + 3.5f, 0.0f, *chosen);
  }
};

// Holds Special (the sprint) while the attempt runs, lets go between attempts.
struct Sprint {
  bool down = false;
  void operator()(MiniGameRig& r) {
    const bool want = Running(r) != nullptr;
    if (want != down) r.Special(down = want);
  }
};
}  // namespace

TEST(DeathOfWallJourney, TheBotOutrunsTheWallThreeTimesAndItsScriptReplays) {
  {
    MiniGameRig rig(MiniGameRig::Options{Seed, {}, Profile, false});
    ASSERT_TRUE(rig.Start(Practice));
    rig.Steer(MiniGameRig::Steering(WallBot{}));
    Sprint sprint;
    ASSERT_TRUE(pwtest::PlayToEnd(rig, 30000, [&](MiniGameRig& r) { sprint(r); })) << pwtest::JourneyStory(rig);
    EXPECT_TRUE(rig.End()->won) << pwtest::JourneyStory(rig);
    EXPECT_EQ(rig.Successes(), 3) << pwtest::JourneyStory(rig);
    // Each won run beat the wall to the goal zone: it was still short of the zone's near edge.
    for (const auto& j : rig.TraceOf("minigame_event")) {
      if (j.value("what", "") == "report" && j.value("success", false)) {
        EXPECT_LT(j.value("wallWorldX", 99.0f), 38.0f) << j.dump();
      }
    }
    pwtest::RecordJourney(rig, Script);
  }
  pwtest::TempDir dir;
  const pwtest::JourneyReplay r = pwtest::ReplayJourney(Script, Practice, Profile, dir.path(), Seed);
  EXPECT_EQ(r.won, std::optional<bool>(true)) << "the game changed under the script: re-record with PW_RERECORD=1";
  EXPECT_EQ(r.successes, 3);
}

TEST(DeathOfWallJourney, WalkingWithoutTheSprintTheWallCatchesEveryRunAndTheLevelIsLost) {
  MiniGameRig rig(MiniGameRig::Options{Seed, {}, Profile, false});
  ASSERT_TRUE(rig.Start(Practice));
  rig.Steer(MiniGameRig::Steering(WallBot{}));
  ASSERT_TRUE(pwtest::PlayToEnd(rig, 30000)) << pwtest::JourneyStory(rig);
  EXPECT_FALSE(rig.End()->won) << pwtest::JourneyStory(rig);
  EXPECT_EQ(rig.Successes(), 0) << pwtest::JourneyStory(rig);
  int byWall = 0;
  for (const auto& j : rig.TraceOf("minigame_zone")) byWall += j.value("effect", "") == "wall";
  EXPECT_EQ(byWall, rig.Failures()) << pwtest::JourneyStory(rig);
}
