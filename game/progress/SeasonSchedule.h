#pragma once
// The season's schedule: the user's fixture of every round ("seasonSchedule.save") and the
// round-robin scheduler ("seasonScheduler.save") that makes the computer's fixtures on demand.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/progress/ProgressFile.h"
#include "game/progress/SeasonScheduleGame.h"
#include "game/progress/SeasonScheduler.h"

class SeasonProgress;

class SeasonSchedule {
 public:
  using Games = std::optional<std::vector<std::shared_ptr<SeasonScheduleGame>>>;

  // A new scheduler over the clubs and the user's fixtures; saves nothing.
  void CreateNew(int numClubs, const std::vector<int>& clubIds, int numMutualMatches, int myClubId);
  SeasonScheduleGame* GetGameByRound(int round) const;
  const SeasonScheduler* Scheduler() const { return scheduler.get(); }
  int NumGames() const { return games ? static_cast<int>(games->size()) : 0; }
  std::vector<SeasonScheduleGame*> AllGames() const;

  // Records the user's result of `round` and simulates the computer's fixtures up to the user's
  // next one; at the season's end writes the finished and reward codes. With keepSides false the
  // scores are the user's and the opponent's goals. False, writing nothing, when the fixtures,
  // the scheduler or the table cannot be had, or the fixture is unknown, played or not the user's;
  // false too when the fixtures and the table, written as one, could not be saved.
  // `alsoChange`, when given, changes the loaded table's statistics for this result (true when it
  // changed them): they are then written in the same change as the fixtures and the table.
  bool ContinueProgress(int round, int myTeam, int homeScore, int awayScore, bool keepSides,
                        const std::function<bool(SeasonProgress& table)>& alsoChange = nullptr);
  bool SeasonEnded();

  bool SaveGames();
  bool SaveScheduler();
  bool SaveAll();
  void AddGamesTo(ProgressFile::Batch& batch) const;
  void AddSchedulerTo(ProgressFile::Batch& batch) const;
  // Each reads its file while no load of it has succeeded on this holder.
  bool LoadGames();
  bool LoadScheduler();
  bool LoadAll();

  // The menu hub's season start when the user picks a club: the clubs shuffled (the user's club
  // kept among the first ten), table and schedule created and saved as one, the computer's
  // round-1 fixtures before the user's simulated, the pick stored. False for a club the table
  // lacks or when the new season could not be saved (nothing is picked then).
  static bool StartSeason(int clubId);
  // The same over clubs in a given order (slots 0..9 are the first ten).
  static bool StartSeason(const std::vector<int>& clubIds, int clubId);
  struct MatchOutcome {
    bool recorded = false;
    bool won = false;
    bool ended = false;     // this was the last round
    bool champion = false;  // ... and the user's club tops the table
  };
  // The match end of a season round for the stored club: the user's and the opponent's goals.
  // `alsoChange` as for ContinueProgress.
  static MatchOutcome RecordMatch(int round, int myScore, int theirScore,
                                  const std::function<bool(SeasonProgress& table)>& alsoChange = nullptr);

  // The menu hub's season screen set-up: the table and the fixtures load, else the chosen club
  // is dropped (no season runs). Answers whether a season runs.
  static bool SetUpForMenu(SeasonProgress& table, SeasonSchedule& schedule);

  static bool ValidateGames(const Games& games, std::string& why);
  static bool ValidateScheduler(const std::shared_ptr<SeasonScheduler>& scheduler, std::string& why);

 private:
  std::shared_ptr<SeasonScheduler> scheduler;
  Games games;
  bool _schedulerLoaded = false;
  bool _gamesLoaded = false;
};
