/*
 * Checks match statistics at three levels: the live GameStats component, the goals and assists per
 * footballer in MatchStats, and the split of possession into percentages. A pass or shot is opened
 * by a start call and settled by a later event, so the tests feed short event sequences and then
 * read the team counters. Possession is measured on the engine's real-time clock, which the tests
 * set by hand. The full-time test moves a match's tally into a TeamStats record and sends that
 * through the save file.
 */
#include "game/match/GameStats.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/match/BallOwner.h"
#include "game/core/CoreSave.h"
#include "game/match/MatchStats.h"
#include "game/progress/ContentProgress.h"
#include "support/TestEngine.h"
#include "MatchDoubles.h"

namespace {
// A statistics component with one footballer on each side.
struct StatsScene {
  GameStats* stats = nullptr;
  doubles::FakeTeam* home = nullptr;
  doubles::FakeTeam* away = nullptr;
  BallOwner* homePlayer = nullptr;
  BallOwner* awayPlayer = nullptr;

  StatsScene() {
    stats = pw::GameObject::Create("GameStats")->AddComponent<GameStats>();
    home = pw::GameObject::Create("Home")->AddComponent<doubles::FakeTeam>();
    away = pw::GameObject::Create("Away")->AddComponent<doubles::FakeTeam>();
    away->teamSide = TeamSide::Away;
    homePlayer = pw::GameObject::Create("H")->AddComponent<BallOwner>();
    homePlayer->parentTeam = pw::Ref<TeamBase>(home);
    awayPlayer = pw::GameObject::Create("A")->AddComponent<BallOwner>();
    awayPlayer->parentTeam = pw::Ref<TeamBase>(away);
  }
  // Sets the clock to an absolute time in seconds without running a frame, so an interval is
  // exactly the difference between two calls.
  void SetRealTime(double t) { pw::Time::State().realtime = t; }
};

// Base classes are constructed from left to right, so holding the engine in a base listed before
// StatsScene makes it exist before the scene creates its objects and outlive the scene's members.
// As a member of the fixture it would come too late.
struct EngineFirst {
  pwtest::TestEngine engine;
};
struct StatsFixture : ::testing::Test, EngineFirst, StatsScene {};
}  // namespace

TEST_F(StatsFixture, RegistersOnceAndAnswersTheBallsContract) {
  EXPECT_EQ(GameStats::Instance(), stats);
  EXPECT_EQ(IMatchStats::Current(), stats);
  auto* second = pw::GameObject::Create("Second")->AddComponent<GameStats>();
  EXPECT_EQ(GameStats::Instance(), stats);
  // The first component stays the registered one, and a later one has no team counters at all.
  // Callers that may hold such a component must expect null here.
  EXPECT_EQ(second->Stats(TeamSide::Home), nullptr);
  second->PassStart(TeamSide::Home);  // a stray second component is harmless
  second->PassFinished(TeamSide::Home);
}

// A pass enters the total when the next footballer gets the ball, not when it is kicked, which is
// why the interrupted pass leaves 0 instead of 1. For shots, the side given to ShotOnTarget and
// ShotOffTarget is the one whose goal is concerned, so a shot by Home counts when Away is named.
TEST(GameStatsTest, PassAndShotSequences) {
  struct Case {
    const char* name;
    std::function<void(StatsScene&)> events;
    int homePasses, homeCompleted, homeShots, homeOnTarget;
  };
  const Case cases[] = {
      {"pass to a team-mate", [](StatsScene& f) { f.stats->PassStart(TeamSide::Home); f.stats->UpdatePosession(f.homePlayer); }, 1, 1, 0, 0},
      {"pass intercepted", [](StatsScene& f) { f.stats->PassStart(TeamSide::Home); f.stats->UpdatePosession(f.awayPlayer); }, 1, 0, 0, 0},
      {"pass interrupted by a throw-in", [](StatsScene& f) { f.stats->PassStart(TeamSide::Home); f.stats->ResetPassFlag(); f.stats->UpdatePosession(f.homePlayer); }, 0, 0, 0, 0},
      {"shot saved by the other keeper", [](StatsScene& f) { f.stats->ShotStart(TeamSide::Home); f.stats->ShotOnTarget(TeamSide::Away); }, 0, 0, 1, 1},
      {"shot wide of the other goal", [](StatsScene& f) { f.stats->ShotStart(TeamSide::Home); f.stats->ShotOffTarget(TeamSide::Away); }, 0, 0, 1, 0},
      {"ball behind the shooter's own goal", [](StatsScene& f) { f.stats->ShotStart(TeamSide::Home); f.stats->ShotOffTarget(TeamSide::Home); }, 0, 0, 0, 0},
      {"a goal counts once", [](StatsScene& f) { f.stats->ShotStart(TeamSide::Home); f.stats->ShotOnTarget(TeamSide::Away); f.stats->ShotOnTarget(TeamSide::Away); }, 0, 0, 1, 1},
      {"a touch on the way cancels the shot", [](StatsScene& f) { f.stats->ShotStart(TeamSide::Home); f.stats->UpdatePosession(f.awayPlayer); f.stats->ShotOnTarget(TeamSide::Away); }, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Every case gets a new engine and a new scene, in this order, so no open pass or counter
    // carries over from the case before.
    pwtest::TestEngine engine;
    StatsScene f;
    c.events(f);
    const GameTeamStats* h = f.stats->Stats(TeamSide::Home);
    EXPECT_EQ(h->GetPassesTotal(), c.homePasses) << c.name;
    EXPECT_EQ(h->GetPassesCompleted(), c.homeCompleted) << c.name;
    EXPECT_EQ(h->GetShotsTotal(), c.homeShots) << c.name;
    EXPECT_EQ(h->GetShotsOnTargetTotal(), c.homeOnTarget) << c.name;
    // Naming Away as the defending side must not credit Away with a shot.
    EXPECT_EQ(f.stats->Stats(TeamSide::Away)->GetShotsTotal(), 0) << c.name;
  }
}

// The event fires when a pass is settled, and its flag tells whether the passer's own side
// received the ball. The second pass goes to Home, yet it is still reported for Away, the side
// that played it.
TEST_F(StatsFixture, PassesRaiseStatUpdated) {
  std::vector<bool> seen;
  auto sub = GameTeamStats::StatUpdated.Subscribe([&](TeamSide s, GameStatType t, bool ok) {
    EXPECT_EQ(s, TeamSide::Away);
    EXPECT_EQ(t, GameStatType::Pass);
    seen.push_back(ok);
  });
  stats->PassStart(TeamSide::Away);
  stats->UpdatePosession(awayPlayer);
  stats->PassStart(TeamSide::Away);
  stats->UpdatePosession(homePlayer);
  EXPECT_EQ(seen, std::vector<bool>({true, false}));
}

TEST_F(StatsFixture, PossessionRunsOnRealTimeAndPausesAddNothing) {
  SetRealTime(100);
  // The holder is named before logging starts, so the first interval already has a side to be
  // credited to.
  stats->UpdatePosession(homePlayer);
  stats->StartLogging();
  SetRealTime(110);
  stats->UpdatePosession(awayPlayer);  // 10 s to Home
  SetRealTime(115);
  stats->AddPossessionOnPause();  // 5 s to Away, then a 30 s pause
  SetRealTime(145);
  // Logging resumes at 145, so the time since 115 belongs to nobody. Away is still the side
  // credited, without a new touch.
  stats->StartLogging();
  SetRealTime(150);
  stats->UpdatePosession(nullptr);  // a loose ball keeps crediting Away
  SetRealTime(152);
  stats->StopLogging();  // 7 s more to Away
  SetRealTime(200);
  // A repeated stop adds nothing: the 48 s since the first stop are dropped. Home ends with 10 s
  // and Away with 5 + 7 = 12 s.
  stats->StopLogging();
  EXPECT_FLOAT_EQ(stats->Stats(TeamSide::Home)->GetPossessionTotal(), 10.0f);
  EXPECT_FLOAT_EQ(stats->Stats(TeamSide::Away)->GetPossessionTotal(), 12.0f);
  stats->Clear();
  EXPECT_FLOAT_EQ(stats->Stats(TeamSide::Away)->GetPossessionTotal(), 0.0f);
}

TEST(MatchStatsTest, GoalsAndAssistsPerFootballer) {
  MatchStats m;
  m.AddGoal(7);
  m.AddGoal(7);
  m.AddAssist(9);
  EXPECT_EQ(m.GetGoals(7), 2);
  EXPECT_EQ(m.GetGoals(9), 0);
  // Even a read inserts an entry. Footballers 7 and 9 were added by their events and 42 by this
  // question, which makes three; code that walks playerStats must cope with entries that hold no
  // goals or assists.
  EXPECT_EQ(m.GetGoals(42), 0);
  EXPECT_EQ(m.playerStats.size(), 3u) << "asking about a footballer leaves an empty entry";
  m.Clear();
  EXPECT_TRUE(m.IsEmpty());
}

TEST(MatchStatsTest, FullTimeFillsTheCompetitionRecordAndItSurvivesTheSaveFile) {
  pwtest::TestEngine engine;
  auto home = std::make_shared<TeamStats>(101, GameType::Season);
  for (int id : {1, 2, 3}) home->AddPlayer(id);
  MatchStats empty;
  // An empty tally reports that it applied nothing and leaves the record as it was.
  EXPECT_FALSE(empty.ApplyTo(*home));
  EXPECT_EQ(home->GetPlayer(1)->Goals(), 0);

  MatchStats m;
  m.AddGoal(2);
  m.AddGoal(2);
  m.AddAssist(3);
  m.AddGoal(77);  // a footballer of the other team
  const std::vector<int> played{1, 2, 3, 99};
  // Matches played are recorded separately from goals. Id 99 is not in the team and gets no entry,
  // and the null list below is ignored, so each member stands at one match.
  home->AddMatchPlayedFor(&played);
  home->AddMatchPlayedFor(nullptr);
  // True means that at least one footballer in the tally belongs to this team. The goal by 77 is
  // passed over without creating a player for him.
  EXPECT_TRUE(m.ApplyTo(*home));
  EXPECT_EQ(home->GetPlayer(2)->Goals(), 2);
  EXPECT_EQ(home->GetPlayer(3)->Assists(), 1);
  EXPECT_EQ(home->GetPlayer(2)->MatchesPlayed(), 1) << "goals add no match";
  EXPECT_EQ(home->GetPlayer(99), nullptr);
  MatchStats other;
  other.AddGoal(77);
  EXPECT_FALSE(other.ApplyTo(*home)) << "nobody of this team: nothing applied";

  const std::string path = (engine.dataDir() / Core::SeasonTeamStatsSaveFileName).string();
  ContentProgress::Stats saved = std::vector<std::shared_ptr<TeamStats>>{home};
  ASSERT_TRUE(Core::Save(path, saved));
  ContentProgress::Stats loaded;
  ASSERT_TRUE(Core::Load(path, loaded));
  // The loaded value can be empty, so it is tested before its size is read.
  ASSERT_TRUE(loaded && loaded->size() == 1);
  const TeamStats& back = *loaded->front();
  EXPECT_EQ(back.TeamId(), 101);
  EXPECT_EQ(back.Type(), GameType::Season);
  EXPECT_EQ(back.GetPlayer(2)->Goals(), 2);
  EXPECT_EQ(back.GetPlayer(2)->MatchesPlayed(), 1);
  EXPECT_EQ(back.GetPlayer(3)->Assists(), 1);
}

// Whatever the two times, the shares add up to 100 and stay within half a point of the exact share
// (rounded one by one, float error can put both on the same side of a half); no time reads even.
TEST(PossessionShares, AlwaysAddUpToAHundred) {
  for (int home = 0; home <= 2000; ++home)
    for (float scale : {0.01f, 1.0f, 37.3f}) {
      // The extra 0.3 keeps the total at 2000.3 units and places many shares right beside a half:
      // home = 10 gives about 0.4999 percent. The three scales repeat this at different float
      // magnitudes.
      const float h = home * scale, a = (2000 - home) * scale + 0.3f * scale;
      const auto [hp, ap] = GameStats::PossessionShares(h, a);
      ASSERT_EQ(hp + ap, 100) << h << "/" << a;
      // The margin over 0.5 leaves room for float error in the expected share itself.
      ASSERT_NEAR(hp, 100.0f * h / (h + a), 0.5001f) << h << "/" << a;
    }
  EXPECT_EQ(GameStats::PossessionShares(0, 0), std::make_pair(50, 50));
  EXPECT_EQ(GameStats::PossessionShares(3, 0), std::make_pair(100, 0));
}
