// Journeys through the real practice scene with the real footballer controllers on the zone-run
// career games: a bot steers footballer 0 by the stick as a player would.
// Each journey's input is committed as a --script file that replays through RunGame; set
// PW_RERECORD=1 to write the files again after a change of the games.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/minigames/career/MovementCareer1.h"
#include "game/minigames/career/MovementCareer2.h"
#include "game/minigames/career/MovementCareer3.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "support/Bots.h"
#include "support/Journeys.h"
#include "support/MiniGameRig.h"
#include "support/TestEngine.h"

using pw::Vector3;
using pwtest::MiniGameRig;
using pwtest::Running;

namespace {
constexpr const char* Profile = "career-complete";

// Hidden zones: always the zone to reach next.
std::optional<Vector3> ToExpectedZone(MiniGameRig& r) {
  auto* g = Running<MovementCareer1>(r);
  if (!g) return std::nullopt;
  const int k = g->ExpectedCheckpoint();
  if (k < 0 || k >= static_cast<int>(g->checkpoints.size())) return std::nullopt;
  return g->checkpoints[k]->transform().position();
}

// The patrol crossing: wait before each lane until its opponent walks away or is far, then cross.
struct PatrolBot {
  std::vector<float> lastZ;
  std::optional<Vector3> operator()(MiniGameRig& r) {
    auto* g = Running<MovementCareer3>(r);
    if (!g) return std::nullopt;
    const Vector3 at = g->Player()->transform().position();
    const size_t lanes = g->_enemyPlayer.size();
    lastZ.resize(lanes, 0.0f);
    std::optional<Vector3> goal;
    for (size_t i = 0; i < lanes; ++i) {
      const Vector3 o = g->Opponent(i)->transform().position();
      const float dz = o.z - at.z, moving = o.z - lastZ[i];
      lastZ[i] = o.z;
      if (goal || o.x + 4.0f < at.x) continue;  // passed, or a later lane
      const bool away = moving * dz > 0.0f;
      const bool clear = (away && std::fabs(dz) > 4.0f) || std::fabs(dz) > 17.0f;
      if (at.x > o.x - 6.0f || clear) goal = Vector3(o.x + 5.0f, 0.0f, 0.0f);
      else goal = Vector3(o.x - 7.0f, 0.0f, 0.0f);
    }
    return goal ? goal : std::optional<Vector3>(g->checkpoints.back()->transform().position());
  }
};

// Invaders: on towards the finish in the nearest lane that no invader ahead is running down.
std::optional<Vector3> DodgeInvaders(MiniGameRig& r) {
  auto* g = Running<MovementCareer2>(r);
  if (!g) return std::nullopt;
  const Vector3 at = g->Player()->transform().position();
  float best = at.z, bestCost = 1e9f;
  for (float z = -12.0f; z <= 12.0f; z += 0.5f) {
    float cost = std::fabs(z - at.z);
    for (const auto& e : g->Enemies()) {
      if (!e) continue;
      const Vector3 p = e->transform().position();
      const float dx = p.x - at.x;
      if (dx > -3.0f && dx < 24.0f && std::fabs(p.z - z) < 5.0f) cost += 1000.0f;
    }
    if (cost < bestCost) bestCost = cost, best = z;
  }
  const float step = std::fabs(best - at.z) > 1.5f ? 1.0f : 6.0f;
  return Vector3(std::min(at.x + step, 48.0f), 0.0f, best);
}

struct Journey {
  const char* name;
  const char* practice;
  const char* script;
  std::function<MiniGameRig::Steering()> bot;
};

const Journey Journeys[] = {
    {"hidden zones", "career:3", "movement_hidden_zones.json", [] { return MiniGameRig::Steering(ToExpectedZone); }},
    {"patrol crossing", "career:33", "movement_patrol.json", [] { return MiniGameRig::Steering(PatrolBot{}); }},
    {"invaders", "career:32", "movement_invaders.json", [] { return MiniGameRig::Steering(DodgeInvaders); }},
};
}  // namespace

TEST(ZoneRunJourney, EachCareerGameIsWonByItsBotAndItsScriptReplays) {
  for (const Journey& j : Journeys) {
    SCOPED_TRACE(j.name);
    {
      MiniGameRig rig(MiniGameRig::Options{3, {}, Profile, false});
      ASSERT_TRUE(rig.Start(j.practice));
      rig.Steer(j.bot());
      ASSERT_TRUE(pwtest::PlayToEnd(rig, 20000)) << pwtest::JourneyStory(rig);
      EXPECT_TRUE(rig.End()->won) << pwtest::JourneyStory(rig);
      EXPECT_EQ(rig.Successes(), 3);
      pwtest::RecordJourney(rig, j.script);
    }
    pwtest::TempDir dir;
    const pwtest::JourneyReplay r = pwtest::ReplayJourney(j.script, j.practice, Profile, dir.path());
    EXPECT_EQ(r.won, std::optional<bool>(true)) << "the game changed under the script: re-record with PW_RERECORD=1";
  }
}
