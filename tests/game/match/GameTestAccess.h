#pragma once
// The match controller's private steps, reached by its tests.
#include <memory>
#include <utility>
#include <vector>

#include "game/content/Database.h"
#include "game/content/PratciseDatabase.h"
#include "game/match/Game.h"
#include "game/match/GameSettings.h"
#include "game/match/MatchStats.h"
#include "game/match/Team.h"

// Reaches the controller's steps without a running match.
class GameTestAccess {
 public:
  static bool Shootout(Game& g, int h, int w) { return g.CompetitionShootoutFollows(h, w); }
  static Game::FullTimeOutcome Writes(Game& g, int h, int w) { return g.FullTimeWrites(h, w); }
  static void Analytics(Game& g, const Game::FullTimeOutcome& o) { g.FullTimeAnalytics(o); }
  static void SetCareer(Game& g, const BaseCareerDefinition* row, bool withMatch) {
    g._currentCareer = row;
    PratciseDatabase* pd = Database::Pratcises();
    g._currentPratciseMatch = withMatch && pd ? pd->GetPratciseMatchById(1) : nullptr;
  }
  static void ShootoutScore(Game& g, int home, int away) { g.originalMatchResult = {true, home, away}; }
  static void PracticeShootout(Game& g) { g._isPratciseShootout = true; }
  static void LoadAchievements(Game& g) { g.LoadAchievements(); }
  // What the start-up and the goals record: who took part, who scored and who assisted.
  static void Played(Game& g, int teamId, std::vector<int> ids) { g._hraciVZapase[teamId] = std::move(ids); }
  // The held-ball step between the test's frames, against the given sides.
  static void HeldBall(Game& g) { g.HeldBallStep(); }
  static void LooseBall(Game& g) { g.LooseBallStep(); }
  static void Rules(Game& g, GameSettings* s) { g.gameSettings = pw::Ref<GameSettings>(s); }
  static void TakeThrowIn(Game& g) { g.TakeThrowIn(); }
  static void Sides(Game& g, Team* a, Team* b) {
    g.teamA = pw::Ref<Team>(a);
    g.teamB = pw::Ref<Team>(b);
  }
  static MatchStats& Stats(Game& g) {
    if (!g._matchStats) g._matchStats = std::make_shared<MatchStats>();
    return *g._matchStats;
  }
};

