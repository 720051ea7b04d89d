// Bot journeys through the real practice scene with the real footballer controllers on the race,
// the tile rows, floor is lava, invaders and the dribbling drill: a bot steers footballer 0 by the
// stick (and presses Special) as a player would. Each won journey's input is committed as a
// --script file that replays through RunGame; set PW_RERECORD=1 to write them again after a change
// of the games.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/minigames/career/DribblingPratcise.h"
#include "game/minigames/challenge/EnemyRaceCareer.h"
#include "game/minigames/challenge/FloorIsLava.h"
#include "game/minigames/challenge/Invaders.h"
#include "game/minigames/challenge/PianoTilesCareer.h"
#include "game/players/AbstractController.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/Obstacle.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "support/Bots.h"
#include "support/Journeys.h"
#include "support/MiniGameRig.h"
#include "support/TestEngine.h"

using pw::Vector3;
using pwtest::Avoid;
using pwtest::Hazard;
using pwtest::MiniGameRig;
using pwtest::Running;
using pwtest::Velocities;

namespace {
constexpr const char* Profile = "career-complete";

std::string Story(const MiniGameRig& rig) {
  std::string out;
  for (const auto& j : rig.Trace()) {
    const std::string e = j.value("event", "");
    if (e == "minigame_zone" || e == "practice_report" || e == "practice_complete") out += j.dump() + "\n";
  }
  return out;
}

// Floor is lava: along the path, through each tile's middle so no corner is cut.
struct FollowPath {
  const PratciseCheckpoint* centred = nullptr;  // the tile whose middle was reached
  std::optional<Vector3> operator()(MiniGameRig& r) {
    auto* g = Running<FloorIsLava>(r);
    if (!g) return std::nullopt;
    const Vector3 at = g->Player()->transform().position();
    if (PratciseCheckpoint* current = g->ActualCheckpoint(); current && current != centred) {
      const Vector3 c = current->transform().position();
      if (pw::Vec3::Distance(Vector3(at.x, 0, at.z), Vector3(c.x, 0, c.z)) > 1.0f) return c;
      centred = current;
    }
    const int k = g->ExpectedCheckpoint();
    if (k < 0 || k >= static_cast<int>(g->Path().size())) return std::nullopt;
    return g->Path()[static_cast<size_t>(k)]->transform().position();
  }
};

// The tile rows: to the finish, clear of the red tiles coming down.
std::optional<Vector3> DodgeTiles(MiniGameRig& r) {
  auto* g = Running<PianoTilesCareer>(r);
  if (!g) return std::nullopt;
  std::vector<Hazard> hazards;
  const Vector3 v(-g->tileSpeed, 0, 0);
  for (auto& t : g->Tiles())
    if (t && t->IntData() == -1) hazards.push_back({t->transform().position(), {3.0f, 0, 3.0f}, v});
  const Vector3 at = g->Player()->transform().position();
  return Avoid(at, g->endCheckpoint->transform().position(), hazards, 6.0f, 1.4f);
}

// Invaders: to the finish, clear of every invader's zone as it walks.
struct DodgeInvaders {
  Velocities v;
  std::optional<Vector3> operator()(MiniGameRig& r) {
    auto* g = Running<Invaders>(r);
    if (!g) return std::nullopt;
    std::vector<Hazard> hazards;
    for (auto& i : g->InvaderList())
      if (i) hazards.push_back({i->transform().position(), {2.0f, 0, 2.0f}, v.Of(i.Get(), i->transform().position())});
    const Vector3 at = g->Player()->transform().position();
    return Avoid(at, g->finishCheckpoint->transform().position(), hazards, 6.0f, 1.6f);
  }
};

// The race: the lane's own waypoints round its stations, clear of the sweeping dummies.
struct RunTheLane {
  Velocities v;
  pwtest::WaypointBot path;
  bool planned = false;
  std::optional<Vector3> operator()(MiniGameRig& r) {
    auto* g = Running<EnemyRaceCareer>(r);
    if (!g) {
      planned = false;
      return std::nullopt;
    }
    if (!planned) {
      std::vector<Vector3> points;
      for (auto& o : g->obstacles)
        for (auto& w : o->Waypoints()) points.push_back(w->transform().position());
      points.push_back(g->endCheckpoint->transform().position());
      path.Reset(points);
      planned = true;
    }
    const Vector3 at = g->Player()->transform().position();
    std::optional<Vector3> next = path.Next(at);
    if (!next) return g->endCheckpoint->transform().position();
    std::vector<Hazard> hazards;
    for (auto& o : g->obstacles)
      for (auto& z : o->BadCheckpoints())
        if (z && z->IntData() == -1 && z->ParentObstacle() && z->ParentObstacle()->GetObstacleType() == ObstacleType::Dummies)
          hazards.push_back({z->transform().position(), {0.8f, 0, 0.8f}, v.Of(z.Get(), z->transform().position())});
    return Avoid(at, *next, hazards, 5.0f, 1.2f);
  }
};

// The dribbling drill: along the zones; a tap of Special in the trick zones, Special held
// through the sprint zone.
struct DribbleBot {
  int held = 0;
  bool down = false;
  std::optional<Vector3> operator()(MiniGameRig& r) {
    auto* g = Running<DribblingPratcise>(r);
    if (!g) {
      if (down) r.Special(down = false);
      held = 0;
      return std::nullopt;
    }
    const Vector3 at = g->Player()->transform().position();
    PratciseCheckpoint* zone = g->InCheckpoint() ? g->ActualCheckpoint() : nullptr;
    const int tag = zone ? zone->IntData() : 0;
    const int n = static_cast<int>(g->checkpoints.size());
    const bool trickZone = (tag == 1 || tag == 3) && g->Counter() < tag;
    const bool sprintZone = tag == 2;
    if (sprintZone && g->Counter() < tag) {
      if (!down) r.Special(down = true);  // held until the sprint counts, well inside the zone
    } else if (trickZone && !g->DoingTrick() && !down) {
      r.Special(down = true);  // a tap: down now, up a few frames later
      held = 0;
    } else if (down && (++held > 4 || !zone)) {
      r.Special(down = false);
    }
    // Hold the line through the middle of each zone, on to the finish.
    (void)n;
    return Vector3(std::min(at.x + 6.0f, g->checkpoints.back()->transform().position().x + 1.0f), 0.0f, 0.0f);
  }
};

struct Journey {
  const char* id;
  const char* name;
  const char* practice;
  const char* script;
  std::function<MiniGameRig::Steering()> bot;
};

const Journey Journeys[] = {
    {"Lava", "floor is lava", "career:25", "lava_path.json", [] { return MiniGameRig::Steering(FollowPath{}); }},
    {"Invaders", "invaders", "career:26", "invaders_lanes.json", [] { return MiniGameRig::Steering(DodgeInvaders{}); }},
    {"Race", "the race", "daily:7", "enemy_race.json", [] { return MiniGameRig::Steering(RunTheLane{}); }},
    {"Tiles", "the tile rows", "vud:2", "tile_rows.json", [] { return MiniGameRig::Steering(DodgeTiles); }},
    {"Dribbling", "dribbling", "career:2", "dribbling.json", [] { return MiniGameRig::Steering(DribbleBot{}); }},
};
}  // namespace

class ZoneRunRace : public ::testing::TestWithParam<Journey> {};

TEST_P(ZoneRunRace, IsWonByItsBotAndItsScriptReplays) {
  const Journey& j = GetParam();
  {
    MiniGameRig rig(MiniGameRig::Options{3, {}, Profile, false});
    ASSERT_TRUE(rig.Start(j.practice));
    rig.Steer(j.bot());
    ASSERT_TRUE(pwtest::PlayToEnd(rig, 30000)) << Story(rig);
    EXPECT_TRUE(rig.End()->won) << Story(rig);
    RecordProperty("rank", rig.End()->rank);
    pwtest::RecordJourney(rig, j.script);
  }
  pwtest::TempDir dir;
  const pwtest::JourneyReplay r = pwtest::ReplayJourney(j.script, j.practice, Profile, dir.path());
  EXPECT_EQ(r.won, std::optional<bool>(true)) << "the game changed under the script: re-record with PW_RERECORD=1";
}

INSTANTIATE_TEST_SUITE_P(Games, ZoneRunRace, ::testing::ValuesIn(Journeys),
                         [](const ::testing::TestParamInfo<Journey>& i) { return std::string(i.param.id); });

TEST(ZoneRunRaces, StandingStillOnTheLavaFailsAboutFiveSecondsAfterPlay) {
  MiniGameRig rig(MiniGameRig::Options{3, {}, Profile, false});
  ASSERT_TRUE(rig.Start("career:25"));
  ASSERT_TRUE(rig.RunUntil([&] { return rig.Game() && rig.Game()->WaitForTap(); }, 600));
  rig.Tap();
  ASSERT_TRUE(rig.RunUntil([&] { return rig.Game()->IsPlaying(); }, 10));
  const int64_t play = rig.engine().time().frameCount;
  ASSERT_TRUE(rig.RunUntil([&] { return !rig.Reports().empty(); }, 600));
  EXPECT_FALSE(rig.Reports()[0].success);
  EXPECT_NEAR((rig.Reports()[0].frame - play) / 60.0, 5.0, 0.2);
}
