// Journeys through the real practice scene with the real footballer controllers: a bot steers
// footballer 0 by the stick. Each journey's input is committed as a --script file that replays
// through RunGame; set PW_RERECORD=1 to write the files again after a change of the games.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/career/MovementPratcise.h"
#include "game/minigames/challenge/ObstacleFieldRun.h"
#include "game/minigames/challenge/ObstacleRunCareer.h"
#include "game/minigames/challenge/ObstacleRunCareer2.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "game/practice/Target.h"
#include "game/content/BaseCareerDefinition.h"
#include "game/content/PratciseDatabase.h"
#include "game/progress/CareerProgress.h"
#include "support/GameRun.h"
#include "support/Bots.h"
#include "support/Journeys.h"
#include "support/MiniGameRig.h"
#include "support/TestEngine.h"

using pw::Vector3;
using pwtest::MiniGameRig;
using pwtest::RecordJourney;
using pwtest::ReplayJourney;

namespace {
// What the run did, for a failed expectation.
// The movement bot: the next expected zone while play runs.
std::optional<Vector3> ToNextZone(MiniGameRig& r) {
  auto* g = r.As<MovementPratcise>();
  // No target is given while the game is absent, blocked or not in play, so the stick has nowhere
  // to go in welcomes, intros and the pauses between attempts.
  if (!g || g->Blocked() || !r.Game()->IsPlaying()) return std::nullopt;
  const int e = g->ExpectedCheckpoint();
  // ExpectedCheckpoint counts from 1, the vector from 0: 1 steers to checkpoints[0], while 0 or
  // size + 1 names no zone and would index outside the vector.
  if (e < 1 || e > static_cast<int>(g->checkpoints.size())) return std::nullopt;
  return g->checkpoints[e - 1]->transform().position();
}

}  // namespace

TEST(MovementJourney, AFirstCareerVisitIsWelcomedAndThreeBotRunsWinNodeOne) {
  MiniGameRig rig(MiniGameRig::Options{3, {}, "career-start", false});
  rig.Start("career:1");
  rig.Steer(ToNextZone);
  ASSERT_TRUE(pwtest::PlayToEnd(rig, 8000));
  EXPECT_EQ(rig.Successes(), 3);
  EXPECT_TRUE(rig.End()->won);
  RecordJourney(rig, "movement_first_run.json");
  // The next checks open prefs.json from disk, so pending values have to be written out first.
  rig.engine().prefs().Flush();
  EXPECT_EQ(pw::Prefs::Current().GetInt(MovementPratcise::FirstRunKey, 0), 1);
  std::ifstream prefs(rig.dataDir() / "prefs.json");
  const auto p = nlohmann::json::parse(prefs);
  EXPECT_EQ(p["ints"]["xpCurrent"], 1);
  EXPECT_FALSE(p["ints"].contains("pratciseFirstRun_integrity"));
  CareerProgress career;
  // Progress is loaded afresh into an object of its own, so these checks see what the win stored
  // rather than the state the running game holds.
  ASSERT_TRUE(career.LoadProgress(false));
  std::shared_ptr<CareerProgressNode> one, two;
  ASSERT_TRUE(career.GetProgressById(1, one));
  ASSERT_TRUE(career.GetProgressById(2, two));
  EXPECT_TRUE(one->Completed());
  EXPECT_TRUE(two->Open());
}

TEST(MovementJourney, EightWrongZonesLoseTheLevel) {
  MiniGameRig rig(MiniGameRig::Options{3, {}, "career-start", false});
  // Set before Start, so the level opens with the key already at the value a first visit leaves
  // behind, as the test above expects.
  pw::Prefs::Current().SetInt(MovementPratcise::FirstRunKey, 1);
  rig.Start("career:1");
  // To zone 2 along its own lane, clear of zone 1 (neighbouring lanes lie 7.5 apart).
  rig.Steer([bot = pwtest::WaypointBot(), attempt = 0](MiniGameRig& r) mutable -> std::optional<Vector3> {
    auto* g = r.As<MovementPratcise>();
    if (!g || g->Blocked() || !r.Game()->IsPlaying()) return std::nullopt;
    // The route is laid once for each new attempt number and kept between frames. Resetting it
    // every frame would send the bot back to the first waypoint each time.
    if (attempt != r.Game()->ActualAttempts()) {
      attempt = r.Game()->ActualAttempts();
      const Vector3 two = g->checkpoints[1]->transform().position();
      // The first waypoint takes zone 2's z at x -30, so the bot changes lane before it runs on.
      // With zone 2 at z 7.5 it goes to (-30, 0, 7.5) and then straight along x into the zone.
      bot.Reset({{-30.0f, 0.0f, two.z}, two});
    }
    return bot.Next(g->Player()->transform().position());
  });
  ASSERT_TRUE(pwtest::PlayToEnd(rig, 8000)) << pwtest::JourneyStory(rig);
  EXPECT_FALSE(rig.End()->won);
  // Failures are checked along with the loss, so a level that ended sooner or let a right zone
  // slip in would not pass.
  EXPECT_EQ(rig.Failures(), 8);
  EXPECT_EQ(rig.Successes(), 0);
}

TEST(MovementJourney, TheCommittedFirstRunReplaysThroughTheGame) {
  // The replay gets an empty directory of its own, so nothing saved by the recording run can
  // affect the result.
  pwtest::TempDir dir;
  const pwtest::JourneyReplay r = ReplayJourney("movement_first_run.json", "career:1", "career-start", dir.path());
  EXPECT_EQ(r.successes, 3) << "the game changed under the script: re-record with PW_RERECORD=1";
  EXPECT_EQ(r.won, std::optional<bool>(true)) << "re-record with PW_RERECORD=1";
}

namespace {
// The dummy-field bot: it waits before each lane until the lane's dummy has just passed in
// front of it and moves away, then crosses before the dummy comes back from the side line.
struct DummyFieldBot {
  size_t lane = 0;
  bool crossing = false;
  std::optional<Vector3> operator()(MiniGameRig& r) {
    auto* g = r.As<ObstacleFieldRun>();
    // Any break in play puts the bot back to lane 0, because the next attempt starts before the
    // first dummy again. Lanes left over from the last run would send it straight at the far end.
    if (!g || g->Blocked() || !r.Game()->IsPlaying() || !g->Player()) {
      lane = 0;
      crossing = false;
      return std::nullopt;
    }
    const Vector3 at = g->Player()->transform().position();
    // A lane counts as passed only once the runner is more than 1.5 beyond its dummy in x: with
    // the dummy at x 10, 11.5 is still in the lane and 11.6 is out. This relies on panaks being in
    // running order. Clearing `crossing` makes the bot judge the next dummy afresh.
    while (lane < g->panaks.size() && at.x > g->panaks[lane]->transform().position().x + 1.5f) {
      ++lane;
      crossing = false;
    }
    if (lane >= g->panaks.size()) return Vector3(45.0f, 0.0f, 0.0f);
    const Vector3 d = g->panaks[lane]->transform().position();
    const float dz = d.z - at.z;
    // dz is positive when the dummy is on the runner's +z side, and a true PanaksDir stands for
    // movement towards +z. So dz 3 with true means the gap is growing, and dz -3 with true means
    // the dummy is coming back.
    const bool away = (dz > 0) == g->PanaksDir()[lane];
    // The start needs a gap over 1.5, to miss the dummy itself, and under 8, to leave time before
    // it turns. Once set, the choice holds until the lane is passed; testing it every frame could
    // turn the bot round in the dummy's path.
    if (!crossing && away && std::fabs(dz) > 1.5f && std::fabs(dz) < 8.0f) crossing = true;
    // The goal lies 3 beyond the dummy, past the 1.5 that ends the lane, so the lane moves on
    // before the bot arrives and stops. Until then it waits 3.5 short.
    if (crossing) return Vector3(d.x + 3.0f, 0.0f, 0.0f);
    return Vector3(d.x - 3.5f, 0.0f, 0.0f);
  }
};
}  // namespace

TEST(ObstacleRunJourney, ACleanBotRunOfTheDummyFieldRanks) {
  MiniGameRig rig(MiniGameRig::Options{3, {}, "daily-midcycle", false});
  rig.Start("daily:18");
  rig.Steer(DummyFieldBot{});
  ASSERT_TRUE(pwtest::PlayToEnd(rig, 8000));
  EXPECT_TRUE(rig.End()->won);
  EXPECT_GE(rig.End()->rank, 2) << pwtest::JourneyStory(rig);
  EXPECT_TRUE(rig.TraceOf("minigame_zone").size() >= 1u);
  RecordJourney(rig, "obstacle_field_run.json");
}

TEST(ObstacleRunJourney, TheCommittedDummyFieldRunReplaysThroughTheGame) {
  pwtest::TempDir dir;
  const pwtest::JourneyReplay r = ReplayJourney("obstacle_field_run.json", "daily:18", "daily-midcycle", dir.path());
  EXPECT_EQ(r.won, std::optional<bool>(true)) << "the game changed under the script: re-record with PW_RERECORD=1";
  EXPECT_GE(r.rank, 2) << "re-record with PW_RERECORD=1";
}

namespace {
// Straight through each gate's gap (in x order) to the finish.
std::vector<Vector3> ThroughGates(const std::vector<pw::Ref<PratciseCheckpoint>>& gates, Vector3 finish) {
  std::vector<Vector3> points;
  for (const auto& g : gates) {
    const Vector3 p = g->transform().position();
    // Two points share the gate's z, so the runner is lined up before the gap and stays straight
    // through it. A gate at x 10, z 4 gives (6, 0, 4) and (12, 0, 4).
    points.push_back({p.x - 4.0f, 0.0f, p.z});
    points.push_back({p.x + 2.0f, 0.0f, p.z});
  }
  points.push_back(finish);
  return points;
}

// The defenders' bot: gate to gate, stepping aside from a walking defender's zone ahead.
struct DefendersBot {
  pwtest::WaypointBot route;
  // Starts at -1, which matches no attempt number, so the first live frame lays a route even if
  // attempts count from 0.
  int attempt = -1;
  std::optional<Vector3> operator()(MiniGameRig& r) {
    auto* g = r.As<ObstacleRunCareer>();
    if (!g || g->Blocked() || !r.Game()->IsPlaying() || !g->Player()) return std::nullopt;
    if (attempt != r.Game()->ActualAttempts()) {
      attempt = r.Game()->ActualAttempts();
      route.Reset(ThroughGates(g->gates, g->checkpoints.back()->transform().position()));
    }
    const Vector3 at = g->Player()->transform().position();
    std::optional<Vector3> next = route.Next(at);
    if (!next) return Vector3(50.0f, 0.0f, at.z);
    Vector3 goal = *next;
    // The last checkpoint is the finish, used as the route's end, and must not be dodged. Writing
    // i + 1 < size also avoids the unsigned wrap that size - 1 would give on an empty list.
    for (size_t i = 0; i + 1 < g->checkpoints.size(); ++i) {
      const Vector3 z = g->checkpoints[i]->transform().position();
      // A zone matters from 2 behind the runner to 9 ahead, and within 6.5 to the side. The bot
      // then aims 9 off its centre on the side it is already on, held within z ±20: zone z 3 and
      // runner z 5 give 12. If several zones match, the last one sets the goal.
      if (z.x - at.x > -2.0f && z.x - at.x < 9.0f && std::fabs(z.z - at.z) < 6.5f)
        goal = {at.x + 2.0f, 0.0f, std::clamp(z.z + (at.z >= z.z ? 9.0f : -9.0f), -20.0f, 20.0f)};
    }
    return goal;
  }
};

// The long course's bot: gates, the slalom's open sides, the path's corridor, round the bar.
struct LongCourseBot {
  pwtest::WaypointBot route;
  int attempt = -1;
  std::optional<Vector3> operator()(MiniGameRig& r) {
    auto* g = r.As<ObstacleRunCareer2>();
    if (!g || g->Blocked() || !r.Game()->IsPlaying() || !g->Player()) return std::nullopt;
    if (attempt != r.Game()->ActualAttempts()) {
      attempt = r.Game()->ActualAttempts();
      std::vector<Vector3> pts;
      for (const auto& gate : g->gates)
        for (float dx : {-3.0f, 2.0f}) pts.push_back(gate->transform().position() + Vector3(dx, 0.0f, 0.0f));
      // Each slalom hazard is passed on the side opposite its z: one at (-15, 0, 4) gives (-17.5,
      // 0, -9) and (-12.5, 0, -9). Hazards from x -5 on are left to the fixed points below.
      for (const auto& h : g->badCheckpoints) {
        const Vector3 p = h->transform().position();
        if (p.x < -5.0f)  // the slalom's open side, before and after the hazard
          for (float dx : {-2.5f, 2.5f}) pts.push_back({p.x + dx, 0.0f, p.z > 0 ? -9.0f : 9.0f});
      }
      // The path's corridor runs at z 5 of its section, -5 when the section is mirrored.
      const float corridor = g->verticalPath->transform().localScale().z < 0.0f ? -5.0f : 5.0f;
      pts.push_back({7.0f, 0.0f, corridor});
      pts.push_back({23.0f, 0.0f, corridor});
      pts.push_back({37.0f, 0.0f, 11.0f});
      pts.push_back({44.0f, 0.0f, 0.0f});
      // Points were added by kind, gates first and hazards next, so without the sort the bot would
      // run back for the hazards after the last gate. Sorting by x alone suits a course that runs
      // towards +x.
      std::sort(pts.begin(), pts.end(), [](const Vector3& a, const Vector3& b) { return a.x < b.x; });
      route.Reset(pts);
    }
    const Vector3 at = g->Player()->transform().position();
    std::optional<Vector3> next = route.Next(at);
    // With the route used up, the bot keeps running to x 50 on the centre line instead of letting
    // go of the stick short of the finish.
    return next ? next : std::optional<Vector3>(Vector3(50.0f, 0.0f, 0.0f));
  }
};
}  // namespace

TEST(ObstacleRunJourney, BotRunsPastTheDefendersRank) {
  MiniGameRig rig(MiniGameRig::Options{3, {}, "daily-midcycle", false});
  rig.Start("daily:8");
  rig.Steer(DefendersBot{});
  ASSERT_TRUE(pwtest::PlayToEnd(rig, 20000));
  EXPECT_TRUE(rig.End()->won) << rig.Successes() << " runs of 10\n" << pwtest::JourneyStory(rig);
  EXPECT_GE(rig.End()->rank, 1);
  RecordJourney(rig, "obstacle_run_defenders.json");
}

TEST(ObstacleRunJourney, ACleanBotRunOfTheLongCourseRanks) {
  MiniGameRig rig(MiniGameRig::Options{3, {}, "", false});
  rig.Start("def:40");
  rig.Steer(LongCourseBot{});
  ASSERT_TRUE(pwtest::PlayToEnd(rig, 8000));
  EXPECT_TRUE(rig.End()->won);
  EXPECT_GE(rig.End()->rank, 2) << pwtest::JourneyStory(rig);
  RecordJourney(rig, "obstacle_run_long.json");
}

TEST(ObstacleRunJourney, TheCommittedRunsPastDefendersAndOverTheLongCourseReplayThroughTheGame) {
  struct Case {
    const char* script;
    const char* practice;
    const char* profile;
  };
  // Each script is paired with the practice and profile it was recorded on. A script holds only
  // input, so from another start the same stick moves would meet a different course.
  for (Case c : {Case{"obstacle_run_defenders.json", "daily:8", "daily-midcycle"}, Case{"obstacle_run_long.json", "def:40", ""}}) {
    SCOPED_TRACE(c.script);
    pwtest::TempDir dir;
    const pwtest::JourneyReplay r = ReplayJourney(c.script, c.practice, c.profile, dir.path());
    EXPECT_EQ(r.won, std::optional<bool>(true)) << "the game changed under the script: re-record with PW_RERECORD=1";
    // One bound serves both scripts, so it is the lower of the two: the defenders' recording asks
    // for rank 1, the long course's for 2.
    EXPECT_GE(r.rank, 1) << "re-record with PW_RERECORD=1";
  }
}

TEST(PracticeByDefinition, TheFirstRowNamingItElseACareerLevelWithoutARowAndUnknownIdsExitTwo) {
  {
    pwtest::TempDir dir;
    GameOptions opt;
    opt.headless = true;
    opt.frames = 5;
    opt.dataDir = dir.path().string();
    opt.practice = "def:999";
    // An id with no definition has to end the run with exit code 2, not start some other practice.
    EXPECT_EQ(pwtest::RunGame(opt), 2);
  }
  struct Case {
    const char* arg;
    ::GameType type;
    int row;  // 0: no row
  };
  for (Case c : {Case{"def:1", ::GameType::Pratcise, 1}, Case{"def:31", ::GameType::DailyChallenge, 8},
                 Case{"def:40", ::GameType::VuD, 6}, Case{"def:43", ::GameType::Pratcise, 0}}) {
    SCOPED_TRACE(c.arg);
    MiniGameRig rig;
    // Practice 43 plays no game of ours yet: the movement drill's layout stands in for it.
    if (!c.row) rig.UseTemplate(MiniGameCatalog::Find(MovementPratcise::Name)->build);
    ASSERT_TRUE(rig.Start(c.arg));
    // The mini-game is not expected to exist as soon as Start returns, so the rig runs up to 300
    // frames until it appears.
    ASSERT_TRUE(rig.RunUntil([&] { return rig.MiniGame() != nullptr; }, 300));
    EXPECT_EQ(rig.Game()->GameType(), c.type);
    // A missing career definition is read as 0, which lets the table's row 0 check that there is
    // none without following a null pointer.
    EXPECT_EQ(rig.Game()->CareerDef() ? rig.Game()->CareerDef()->Id() : 0, c.row);
    if (!c.row) {  // counters from the definition, nothing to save
      EXPECT_EQ(rig.Game()->NumAttempts(), rig.Game()->Def()->NumAttempts());
      EXPECT_FALSE(rig.Game()->CompleteProgress(true));
    }
  }
}
