// Journeys through the cross race (the mini-goal course of daily 2 and the runner's race of Zeri
// 20) and wreck the dummies (daily 5, Zeri 23) on their content rows with the real footballer
// controllers and physics: a bot steers by the stick (and presses Shoot at the mini-goal) as a
// player would. Each top-rank run is committed as a --script file, recorded at seed 7 on the
// daily-midcycle profile, that replays through RunGame; PW_RERECORD=1 writes them again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/content/BaseChallengeDefinition.h"
#include "game/content/Database.h"
#include "game/content/DailyChallengeDatabase.h"
#include "game/match/Ball.h"
#include "game/minigames/challenge/CrossRaceCareer.h"
#include "game/minigames/challenge/WreckfestCareer.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/Gate.h"
#include "game/practice/Obstacle.h"
#include "game/practice/ObstacleCoins.h"
#include "game/practice/ObstacleMinigoal.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "game/practice/Target.h"
#include "game/progress/DailyChallengeCycleItem.h"
#include "game/progress/DailyChallengeProgress.h"
#include "support/Bots.h"
#include "support/Journeys.h"
#include "support/MiniGameRig.h"
#include "support/TestEngine.h"

using pw::Vector3;
using pwtest::Hazard;
using pwtest::MiniGameRig;
using pwtest::Running;
using pwtest::Velocities;

namespace {
constexpr uint64_t Seed = 7;
const char* const Profile = "daily-midcycle";

Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }
float FlatDistance(const Vector3& a, const Vector3& b) { return pw::Vec3::Distance(Flat(a), Flat(b)); }

// How a journey plays: at its best, slowly enough for rank 1 only, or into a fail zone.
enum class Skill { Top, Lowest, Lose };

// Straight at the goal when nothing is in the way, else round what is.
std::optional<Vector3> Steer(const Vector3& at, const Vector3& goal, const std::vector<Hazard>& hazards, float speed,
                             float clearance) {
  if (hazards.empty()) return goal;
  return pwtest::Avoid(at, goal, hazards, speed, clearance);
}

template <class T>
T* Station(CrossRaceCareer* g, ObstacleType type) {
  for (auto& o : g->obstacles)
    if (o && o->GetObstacleType() == type) return dynamic_cast<T*>(o.Get());
  return nullptr;
}

float Yaw(const Vector3& d) { return std::atan2(d.x, d.z) * pw::Mathf::Rad2Deg; }

// The course: through the gaps of the cone rows, along the lane's middle past the dummies, every
// coin, through the sunk gate, the lava's dry sides and round the turning bar; with a mini-goal,
// the ball picked up and shot in, round the goal and through its sunk gate; then the finish.
struct CourseBot {
  Skill skill = Skill::Top;
  int wait = 0;  // frames stood at the start before running (the lowest rank)
  int waited = 0, phase = 0, shotFrames = 0, settled = 0;
  bool linedUp = false, sprinting = false;
  pwtest::WaypointBot path;
  Velocities v;

  void Plan(std::vector<Vector3> points) {
    path = pwtest::WaypointBot(std::move(points), 1.2f);
  }
  float Lane(CrossRaceCareer* g) const { return g->startPosition->transform().position().z; }

  std::vector<Vector3> StationPoints(Obstacle* o, float before, float after) const {
    std::vector<Vector3> out;
    for (auto& w : o->Waypoints()) {
      const Vector3 p = w->transform().position();
      out.push_back({p.x - before, 0.0f, p.z});
      out.push_back({p.x + after, 0.0f, p.z});
    }
    return out;
  }

  std::optional<Vector3> Steer(CrossRaceCareer* g, const Vector3& at, const Vector3& goal) {
    std::vector<Hazard> hazards;
    for (auto& o : g->obstacles)
      if (o && o->GetObstacleType() == ObstacleType::Dummies)
        for (auto& z : o->BadCheckpoints())
          if (z && z->IntData() == -1)
            hazards.push_back({z->transform().position(), {0.8f, 0, 0.8f}, v.Of(z.Get(), z->transform().position())});
    return ::Steer(at, goal, hazards, 5.0f, 1.0f);
  }

  std::optional<Vector3> operator()(MiniGameRig& r) {
    auto* g = Running<CrossRaceCareer>(r);
    if (!g) {
      if (sprinting) r.Special(sprinting = false);
      phase = waited = shotFrames = settled = 0;
      linedUp = false;
      return std::nullopt;
    }
    if (waited < wait) {
      ++waited;
      return std::nullopt;
    }
    // Special held: he sprints the whole way.
    if (!sprinting) r.Special(sprinting = true);
    const Vector3 at = g->Player()->transform().position();
    const float lane = Lane(g);
    // Lost: against the runner, standing until he is home; else off the lane into a fail zone.
    if (skill == Skill::Lose) return g->Runner() ? std::nullopt : std::optional<Vector3>(Vector3(at.x + 2.0f, 0.0f, lane + 30.0f));
    auto* coins = Station<ObstacleCoins>(g, ObstacleType::Coins);
    if (phase == 0) {  // the cone rows, then the dummies' corridor up to the coins
      std::vector<Vector3> pts = StationPoints(Station<Obstacle>(g, ObstacleType::Cones), 3.0f, 3.0f);
      pts.push_back({-22.0f, 0.0f, lane});
      pts.push_back({coins->transform().position().x - 9.0f, 0.0f, lane});
      Plan(pts);
      phase = 1;
    }
    if (phase == 1) {
      if (auto p = path.Next(at)) return Steer(g, at, *p);
      phase = 2;
    }
    if (phase == 2) {  // the coins, nearest first
      if (coins->GateActive()) {
        PratciseCheckpoint* best = nullptr;
        for (auto& c : coins->GoodCheckpoints())
          if (c && c->gameObject()->activeInHierarchy() &&
              (!best || FlatDistance(c->transform().position(), at) < FlatDistance(best->transform().position(), at)))
            best = c.Get();
        if (best) return Steer(g, at, best->transform().position());
      }
      phase = 3;
    }
    const Gate* gate = coins->GetGate();
    const float gateX = gate->transform().position().x;
    if (phase == 3) {  // at the gate once it lies flat
      if (gate->TipProgress() < 1.0f) return Steer(g, at, Vector3(gateX - 2.5f, 0.0f, lane));
      std::vector<Vector3> pts{{gateX + 0.5f, 0.0f, lane}};
      for (ObstacleType t : {ObstacleType::Lava, ObstacleType::Rotators})
        for (Vector3 p : StationPoints(Station<Obstacle>(g, t), t == ObstacleType::Lava ? 2.25f : 0.0f,
                                       t == ObstacleType::Lava ? 2.25f : 0.0f))
          pts.push_back(p);
      Plan(pts);
      phase = 4;
    }
    if (phase == 4) {
      if (auto p = path.Next(at)) return Steer(g, at, *p);
      phase = g->IsMinigoalCourse() ? 5 : 9;
    }
    if (phase == 5) {  // run onto the ball along the lane, facing the goal
      ObstacleMinigoal* m = g->Minigoal();
      const Vector3 ball = m->BallPosition()->transform().position();
      const Vector3 lineUp(ball.x - 2.0f, 0.0f, lane);
      if (!g->BallPickedUp()) {
        if (!linedUp && FlatDistance(at, lineUp) > 0.8f) return lineUp;
        linedUp = true;
        return Vector3(ball.x + 3.0f, 0.0f, lane);
      }
      phase = 6;
    }
    if (phase == 6) {  // shoot at the goal's middle, then wait until the shot is settled
      ObstacleMinigoal* m = g->Minigoal();
      const Vector3 goal = m->transform().position() + Vector3(0.8f, 0.5f, 0.0f);
      if (shotFrames == 0 && g->Player()->HasBall()) {
        const float off = std::fabs(pw::Mathf::DeltaAngle(g->Player()->transform().eulerAngles().y, Yaw(goal - at)));
        if (off > 4.0f) return at + pw::Vec3::Normalized(Flat(goal - at)) * 3.0f;
        r.Button("Shoot", true);
        shotFrames = 1;
        return std::nullopt;
      }
      if (shotFrames > 0 && shotFrames < 14) {
        if (++shotFrames == 14) r.Button("Shoot", false);
        return std::nullopt;
      }
      if (g->BallWatched() && !g->BallWasGoal()) return std::nullopt;
      const float side = 4.5f;
      const Gate* goalGate = m->GetGate();
      if (goalGate->TipProgress() < 1.0f) return Vector3(goalGate->transform().position().x - 2.5f, 0.0f, lane + side);
      phase = 9;
    }
    return g->endCheckpoint->transform().position();
  }
};

// Wreck: at the nearest standing dummy, through it; the lowest rank waits first, the lost run
// walks into a hazard.
struct WreckBot {
  Skill skill = Skill::Top;
  int wait = 0, waited = 0;
  std::optional<Vector3> operator()(MiniGameRig& r) {
    auto* g = Running<WreckfestCareer>(r);
    if (!g) {
      waited = 0;
      return std::nullopt;
    }
    if (waited < wait) {
      ++waited;
      return std::nullopt;
    }
    const Vector3 at = g->Player()->transform().position();
    std::vector<Hazard> hazards;
    PratciseCheckpoint* hazard = nullptr;
    for (PratciseCheckpoint* z : g->gameObject()->GetComponentsInChildren<PratciseCheckpoint>(true))
      if (z->IntData() == -1) {
        hazards.push_back({z->transform().position(), {1.5f, 0, 1.5f}, Vector3(0.0f)});
        hazard = z;
      }
    if (skill == Skill::Lose) return hazard->transform().position();
    PratciseCheckpoint* best = nullptr;
    for (auto& c : g->cps)
      if (c && c->IntData() == 1 &&
          (!best || FlatDistance(c->transform().position(), at) < FlatDistance(best->transform().position(), at)))
        best = c.Get();
    if (!best) return std::nullopt;
    const Vector3 d = Flat(best->transform().position() - at);
    const Vector3 through = at + pw::Vec3::Normalized(d) * (pw::Vec3::Magnitude(d) + 1.5f);
    return ::Steer(at, through, hazards, 6.0f, 0.8f);
  }
};

struct Row {
  const char* practice;
  const char* script;
  bool wreck;
  int slowWait;  // frames stood at the start for the lowest rank
};

const Row Rows[] = {
    {"daily:2", "cross_race.json", false, 1150},
    {"zeri:20", "cross_race_runner.json", false, 1020},
    {"daily:5", "wreck_dummies.json", true, 660},
    {"zeri:23", "wreck_dummies_zeri.json", true, 840},
};

struct Outcome {
  bool won = false;
  int rank = 0;
  int successes = 0;
  std::string story;
  int storedBest = -1;  // daily rows: the cycle's best after the run
  bool entryOpen = false;  // and whether the cycle had opened that challenge
  std::map<std::string, int> traced;  // "minigame_event" lines by what they tell
  int Traced(const std::string& what) const {
    auto it = traced.find(what);
    return it == traced.end() ? 0 : it->second;
  }
};

void ReadStoredBest(int challengeId, Outcome& o) {
  DailyChallengeProgress p;
  std::shared_ptr<DailyChallengeCycleItem> item;
  if (p.LoadProgress(true) && p.GetProgressById(challengeId, item) && item) {
    o.storedBest = item->MaxScore();
    o.entryOpen = item->Open();
  }
}

int DailyId(const Row& row) {
  const std::string p = row.practice;
  return p.rfind("daily:", 0) == 0 ? std::stoi(p.substr(6)) : 0;
}

std::optional<Outcome> PlayRow(const Row& row, Skill s, int wait, bool record) {
  MiniGameRig rig(MiniGameRig::Options{Seed, {}, Profile, false});
  if (!rig.Start(row.practice)) return std::nullopt;
  if (row.wreck) rig.Steer(WreckBot{s, wait});
  else {
    CourseBot bot;
    bot.skill = s;
    bot.wait = wait;
    rig.Steer(std::move(bot));
  }
  const bool ended = pwtest::PlayToEnd(rig, 30000);
  EXPECT_TRUE(ended) << pwtest::JourneyStory(rig);
  if (!ended) return std::nullopt;
  if (record) pwtest::RecordJourney(rig, row.script);
  Outcome o;
  o.won = rig.End()->won;
  o.rank = rig.End()->rank;
  o.successes = rig.Successes();
  o.story = pwtest::JourneyStory(rig);
  for (const auto& e : rig.TraceOf("minigame_event")) ++o.traced[e.value("what", "")];
  if (const int id = DailyId(row)) ReadStoredBest(id, o);
  return o;
}

int RankScore(const Row& row, int rank) {
  const int id = DailyId(row);
  const DailyChallengeDefinition* level = id ? Database::DailyChallenges()->GetLevelDataById(id) : nullptr;
  return level ? BaseChallengeDefinition::GetRankScore(*level, rank) : -1;
}
}  // namespace

class CrossRaceJourney : public testing::TestWithParam<int> {};

TEST_P(CrossRaceJourney, WonAtTheTopRankAndAtRankOneAndLostWithTheStoredBest) {
  const Row& row = Rows[GetParam()];
  SCOPED_TRACE(row.practice);
  pwtest::TestEngine probe;  // the tables, to read the ranks' scores
  // The profile won daily 1 and 2 at their middle rank and left the rest of its cycle unplayed.
  const int id = DailyId(row);
  const int before = id == 1 || id == 2 ? RankScore(row, 1) : 0;
  const auto top = PlayRow(row, Skill::Top, 0, true);
  ASSERT_TRUE(top.has_value());
  EXPECT_TRUE(top->won) << top->story;
  EXPECT_EQ(top->rank, 3) << top->story;
  if (row.wreck) {
    EXPECT_EQ(top->Traced("dummy_down"), 8) << top->story;  // all of them, each once
  } else {
    EXPECT_EQ(top->Traced("item"), 3) << top->story;  // every coin of the course
    EXPECT_EQ(top->Traced("penalty"), 0) << top->story;
    EXPECT_EQ(top->Traced("minigoal_goal"), std::string(row.practice) == "daily:2" ? 1 : 0) << top->story;
  }
  const auto lowest = PlayRow(row, Skill::Lowest, row.slowWait, false);
  ASSERT_TRUE(lowest.has_value());
  EXPECT_TRUE(lowest->won) << lowest->story;
  EXPECT_EQ(lowest->rank, 1) << lowest->story;
  const auto lost = PlayRow(row, Skill::Lose, 0, false);
  ASSERT_TRUE(lost.has_value());
  EXPECT_FALSE(lost->won) << lost->story;
  if (std::string(row.practice) == "zeri:20") {
    EXPECT_EQ(lost->Traced("runner_finished"), 1) << lost->story;  // he was home first
    EXPECT_EQ(top->Traced("runner_finished"), 0) << top->story;
  }
  if (id && top->entryOpen) {
    EXPECT_EQ(top->storedBest, RankScore(row, 2));  // raised to the top rank's points
    EXPECT_EQ(lowest->storedBest, std::max(before, RankScore(row, 0)));
    EXPECT_EQ(lost->storedBest, before);  // a lost run stores nothing
  } else if (id) {
    // A challenge the cycle has not opened yet plays, but keeps no score.
    for (const auto* o : {&*top, &*lowest, &*lost}) EXPECT_EQ(o->storedBest, 0);
  }
}

TEST_P(CrossRaceJourney, TheCommittedScriptWinsThroughTheGame) {
  const Row& row = Rows[GetParam()];
  pwtest::TempDir dir;
  const pwtest::JourneyReplay r = pwtest::ReplayJourney(row.script, row.practice, Profile, dir.path(), Seed);
  EXPECT_EQ(r.won, std::optional<bool>(true)) << row.script << ": re-record with PW_RERECORD=1";
  EXPECT_EQ(r.rank, 3) << row.script;
}

std::string CrossRaceRowName(const testing::TestParamInfo<int>& i) {
  static const char* const names[] = {"Daily2", "Zeri20", "Daily5", "Zeri23"};
  return names[i.param];
}
INSTANTIATE_TEST_SUITE_P(Rows, CrossRaceJourney, testing::Range(0, 4), CrossRaceRowName);
