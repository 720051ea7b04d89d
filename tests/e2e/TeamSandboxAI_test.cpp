// The team sandbox on the computer's team AI: live play, the statistics trace and the overlay flag.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/match/Ball.h"
#include "game/match/Branka.h"  // before Team.h
#include "game/match/GameStats.h"
#include "game/match/GameTeamStats.h"
#include "game/match/Team.h"
#include "game/players/SoccerPlayer.h"
#include "support/GameRun.h"
#include "game/scenes/GameCommandLine.h"
#include "game/scenes/TeamSandboxHost.h"
#include "support/TestEngine.h"

namespace {

TEST(TeamSandboxAI, StatisticsAreTracedEveryMinuteAndAtTheEnd) {
  pwtest::TempDir dir;
  GameOptions opt;
  opt.headless = true;
  opt.frames = 3800;
  opt.startScene = "TeamSandbox";
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  opt.seed = 1;
  ASSERT_EQ(pwtest::RunGame(opt), 0);
  std::vector<nlohmann::json> stats;
  std::ifstream in(opt.trace);
  for (std::string line; std::getline(in, line);) {
    auto j = nlohmann::json::parse(line);
    if (j["event"] == "sandbox_stats") stats.push_back(j);
  }
  ASSERT_EQ(stats.size(), 2u);
  EXPECT_EQ(stats[0]["when"], "interval");
  EXPECT_EQ(stats[1]["when"], "exit");
  for (const char* side : {"home_", "away_"})
    for (const char* f : {"passes", "passes_completed", "shots", "on_target", "tackles", "goals", "possession"})
      EXPECT_TRUE(stats[1].contains(std::string(side) + f)) << side << f;
}

std::vector<nlohmann::json> SandboxStats(uint64_t seed, int frames, int& code) {
  pwtest::TempDir dir;
  GameOptions opt;
  opt.headless = true;
  opt.frames = frames;
  opt.startScene = "TeamSandbox";
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  opt.seed = seed;
  code = pwtest::RunGame(opt);
  std::vector<nlohmann::json> stats;
  std::ifstream in(opt.trace);
  for (std::string line; std::getline(in, line);) {
    auto j = nlohmann::json::parse(line);
    if (j["event"] == "sandbox_stats") stats.push_back(j);
  }
  return stats;
}

// A match's worth of running clock (two minutes at length setting 1) on three seeds: the sandbox
// never stops playing, and over the three both sides complete passes and tackle. The sandbox runs
// the brains alone, without the match's held-ball rule, so a shot or a keeper's catch comes about
// once in several minutes there: whether three seeds hold one is chance. Both sides shooting is
// held over real matches (bench.MatchStatsBounds), a keeper's release by the test below.
TEST(TeamSandboxAI, TwoMinutesOfComputerFootballOnThreeSeeds) {
  std::map<std::string, int> totals;
  for (uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    int code = -1;
    auto stats = SandboxStats(seed, 7680, code);
    ASSERT_EQ(code, 0);
    ASSERT_EQ(stats.size(), 3u);
    // Something happens in the second minute too.
    int first = 0, second = 0;
    for (const char* f : {"passes", "tackles", "goals"})
      for (const char* side : {"home_", "away_"}) {
        first += stats[0][std::string(side) + f].get<int>();
        second += stats[1][std::string(side) + f].get<int>();
      }
    EXPECT_GT(second + stats[1]["keeper_releases"].get<int>(), first + stats[0]["keeper_releases"].get<int>())
        << stats[0].dump() << "\n" << stats[1].dump();
    for (const char* key : {"home_passes_completed", "away_passes_completed", "home_tackles", "away_tackles"})
      totals[key] += stats[2][key].get<int>();
  }
  for (const auto& [key, n] : totals) EXPECT_GT(n, 0) << key;
}

// After the run-out the footballers stretch on their spots; once play is live they must leave
// them and play the ball about.
TEST(TeamSandboxAI, FootballersPlayTheBallAfterTheRunOut) {
  pwtest::TempDir dir;
  GameOptions opt;
  opt.headless = true;
  opt.frames = 3800;
  opt.startScene = "TeamSandbox";
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  opt.seed = 1;
  ASSERT_EQ(pwtest::RunGame(opt), 0);
  nlohmann::json last;
  std::ifstream in(opt.trace);
  for (std::string line; std::getline(in, line);) {
    auto j = nlohmann::json::parse(line);
    if (j["event"] == "sandbox_stats") last = j;
  }
  ASSERT_FALSE(last.is_null());
  EXPECT_GT(last["home_passes_completed"].get<int>() + last["away_passes_completed"].get<int>(), 0) << last.dump();
  EXPECT_GT(last["home_possession"].get<int>() + last["away_possession"].get<int>(), 0) << last.dump();
}

// The sandbox has no throw-ins: its restart stands in for them, so every ball over a touch line,
// not only the first, must bring the ball back to the centre.
TEST(TeamSandboxAI, EveryBallOverATouchLineRestartsPlay) {
  pwtest::TestEngine engine;
  RegisterGameScenes(engine->scenes());
  pw::SceneManager::LoadScene("TeamSandbox");
  engine.Frames(1);
  auto hosts = pw::GameObject::FindObjectsOfType<TeamSandboxHost>();
  ASSERT_EQ(hosts.size(), 1u);
  TeamSandboxHost* host = hosts[0];
  for (int f = 0; f < 60 * 30 && !host->IsPlaying(); ++f) engine.Frames(1);
  ASSERT_TRUE(host->IsPlaying());
  Ball* ball = Ball::Instance();
  ASSERT_NE(ball, nullptr);
  int n = 0;
  for (float side : {1.0f, -1.0f, 1.0f, -1.0f}) {
    SCOPED_TRACE(++n);
    if (BallOwner* o = ball->Owner()) o->GiveBall(nullptr);
    ball->SetParent(nullptr);  // a loose ball, free to fly, as a footballer's kick leaves it
    ball->SetPosition(pw::Vector3(0.0f, 0.0f, side * 31.5f), true);
    ball->PassTo(pw::Vector3(0.0f, 0.0f, side * 50.0f), 1.0f, false, false, false);
    ball->SetIsPassed(true);  // as a footballer's pass marks it
    GameStats* stats = GameStats::Instance();
    ASSERT_NE(stats, nullptr);
    stats->PassStart(TeamSide::Home);
    const int passes = stats->Stats(TeamSide::Home)->GetPassesTotal();
    bool restarted = false;
    for (int f = 0; f < 240 && !restarted; ++f) {
      engine.Frames(1);
      const pw::Vector3 p = ball->Position();
      restarted = std::abs(p.x) < 1.0f && std::abs(p.z) < 1.0f;
    }
    EXPECT_TRUE(restarted) << "the ball stays at z " << ball->Position().z << (ball->HasOwner() ? " with" : " without") << " an owner";
    EXPECT_FALSE(ball->IsPassed()) << "the dead ball at the centre still counts as a pass";
    // The passing side picking the dead ball up at the centre completes no pass.
    stats->PassFinished(TeamSide::Home);
    EXPECT_EQ(stats->Stats(TeamSide::Home)->GetPassesTotal(), passes) << "a pass out of play counted";
  }
}

// A keeper may take the ball in his hands or at his feet; either way he plays it on after a second.
TEST(TeamSandboxAI, AKeeperReleasesTheBallFromHandsOrFeet) {
  for (bool hands : {true, false}) {
    SCOPED_TRACE(hands ? "hands" : "feet");
    pwtest::TestEngine engine;
    RegisterGameScenes(engine->scenes());
    pw::SceneManager::LoadScene("TeamSandbox");
    engine.Frames(1);
    auto hosts = pw::GameObject::FindObjectsOfType<TeamSandboxHost>();
    ASSERT_EQ(hosts.size(), 1u);
    for (int f = 0; f < 60 * 30 && !hosts[0]->IsPlaying(); ++f) engine.Frames(1);
    ASSERT_TRUE(hosts[0]->IsPlaying());
    Team* home = nullptr;
    for (Team* t : pw::GameObject::FindObjectsOfType<Team>())
      if (t->Side() == TeamSide::Home) home = t;
    ASSERT_NE(home, nullptr);
    SoccerPlayer* keeper = home->Brankar();
    Ball* ball = Ball::Instance();
    ASSERT_TRUE(keeper && ball);
    if (BallOwner* o = ball->Owner()) o->GiveBall(nullptr);
    keeper->GiveBall(ball, hands);
    ASSERT_EQ(ball->Owner(), keeper);
    engine.Frames(60 * 4);
    EXPECT_NE(ball->Owner(), keeper) << "he still holds it";
  }
}

// Footballers report tackles to the match only for the user's tackler, so the sandbox's own
// count must see the computer's tackles.
TEST(TeamSandboxAI, AComputerTackleCountsForItsSide) {
  pwtest::TestEngine engine;
  RegisterGameScenes(engine->scenes());
  pw::SceneManager::LoadScene("TeamSandbox");
  engine.Frames(1);
  auto hosts = pw::GameObject::FindObjectsOfType<TeamSandboxHost>();
  ASSERT_EQ(hosts.size(), 1u);
  TeamSandboxHost* host = hosts[0];
  for (int f = 0; f < 60 * 30 && !host->IsPlaying(); ++f) engine.Frames(1);
  ASSERT_TRUE(host->IsPlaying());
  Team* away = nullptr;
  Team* home = nullptr;
  for (Team* t : pw::GameObject::FindObjectsOfType<Team>()) (t->Side() == TeamSide::Home ? home : away) = t;
  ASSERT_TRUE(home && away);
  const int before = host->Tackles(TeamSide::Away);
  SoccerPlayer* tackler = away->GetPlayerAt(5);
  SoccerPlayer* victim = home->GetPlayerAt(5);
  ASSERT_TRUE(tackler && victim);
  tackler->SetTackleTarget(victim);
  tackler->TacklePlayer(false);
  ASSERT_EQ(tackler->State(), PlayerState::Tackling);
  engine.Frames(2);
  EXPECT_EQ(host->Tackles(TeamSide::Away), before + 1);
  EXPECT_EQ(host->Tackles(TeamSide::Home), 0);
}

TEST(TeamSandboxAI, OverlayFlagTakesASideAndASlot) {
  struct Case {
    const char* value;
    bool ok;
  } cases[] = {{"home:6", true}, {"away:0", true}, {"away:10", true}, {"home:11", false}, {"home:-1", false},
               {"left:3", false}, {"home", false},  {"home:", false},  {"home:3x", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    GameOptions opt;
    const char* argv[] = {"pitchwise", "--ai-overlay", c.value};
    CommandLineResult r = ParseGameCommandLine(3, argv, opt);
    EXPECT_EQ(r.run, c.ok);
    EXPECT_EQ(r.exitCode, c.ok ? 0 : 2);
  }
}

}  // namespace
