#pragma once
// The tournament: the knock-out engine over 16 nations, kept in "tournamentProgress.save" (the
// list of ties) and "tournamentTeamStats.save" (the user's nation's footballer statistics).
#include <string>
#include <vector>

#include "game/progress/GenericPlayoffProgress.h"

class TournamentProgress : public GenericPlayoffProgress {
 public:
  static constexpr int NumNations = 16;
  // Plain int: the stages whose reach achievement this tournament has credited (bits), 0 at creation.
  static constexpr const char* ReachCreditedKey = "tournamentReachCredited";

  // The first stage's ties from the nations in pairs, and the statistics of `myTeam`.
  void Create(int numNations, const std::vector<int>& nationIds, int myTeam);
  // The nation failed to win a stored leg of stages 0 to 2 (a drawn leg counts).
  bool PlayerLostMatch(int playerTeamId) const;

  bool SaveProgress() override;
  // Reads the file on every call.
  bool LoadProgress() override;
  bool SaveStats() override;
  bool LoadStats() override;
  void AddProgressTo(ProgressFile::Batch& batch) const override;
  void AddStatsTo(ProgressFile::Batch& batch) const override;

  // The menu hub's tournament start when the user picks a nation: the nations shuffled (the
  // user's kept among the first 16), the first legs before the user's tie simulated, both files
  // saved as one, the pick stored. False for a nation the table lacks or when the new tournament
  // could not be saved (nothing is picked then).
  static bool StartTournament(int nationId);
  // The same over nations in a given order (the first 16 make the eight ties).
  static bool StartTournament(const std::vector<int>& nationIds, int nationId);
  struct LegOutcome {
    bool recorded = false;
    bool won = false;
    // The user's side of the analytics: a shoot-out won; else the tie won once both legs are
    // in, and a leg not lost before that.
    bool success = false;
    bool champion = false;  // the final was won
  };
  // The match end of the stored nation's leg: goals with a shoot-out's goal included;
  // shootout 0 none, 1 the user won it, 2 the user lost it. `alsoChange` as for ContinueProgress:
  // the footballers' statistics of the leg, kept in one change with the ties.
  static LegOutcome RecordLeg(int stage, int myScore, int theirScore, int shootout,
                              const std::function<bool(ContentProgress& stats)>& alsoChange = nullptr);
  // Full time of the user's leg: penalties follow a level final and a second leg level on
  // aggregate (no away goals).
  bool NeedsShootout(int stage, int myTeam, int myGoals, int theirGoals) const;

  // The menu hub's tournament screen set-up: the tournament loads, else the chosen nation is
  // dropped. Then, for the no-defeat achievement, a lost leg of the nation's is noted in
  // "tournamentMatchLost" while that is still 0.
  bool SetUpForMenu();

  static bool ValidateMatches(const std::optional<MatchList>& matches, std::string& why);
};
