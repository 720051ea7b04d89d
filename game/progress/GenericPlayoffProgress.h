#pragma once
// The knock-out engine: 16 teams in four stages (round of 16, quarter-finals, semi-finals, the
// one-leg final). The user's legs are recorded as they are played; every other tie is simulated
// leg by leg around them, so the bracket always shows a plausible state.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/nrbf/Binding.h"
#include "game/progress/ContentProgress.h"
#include "game/progress/TournamentProgressMatch.h"

class GenericPlayoffProgress : public ContentProgress {
 public:
  using MatchList = pw::nrbf::List<std::shared_ptr<TournamentProgressMatch>>;
  static constexpr int FinalStage = 3;

  TournamentProgressMatch* MatchPerStage(int stage) const;
  std::vector<TournamentProgressMatch*> MatchesPerStage(int stage) const;
  // The team's first tie of the stage; with cannotBePlayed only a tie not yet completely played.
  TournamentProgressMatch* GetMatch(int stage, int teamID, bool cannotBePlayed) const;
  // With cannotBePlayed the stage of the team's first open tie, else of its last tie; -1 when none.
  int GetStage(int teamID, bool cannotBePlayed) const;
  // 2 when the team's open tie has its first leg stored, 1 before it, 0 without an open tie.
  int GetRound(int teamID) const;
  bool PlayoffEnded() const;
  // Ties of a knock-out starting with baseNum ties: 15 for 8.
  static int TotalNumPairs(int baseNum);

  // Appends the ties of `newStage` from the winners of the previous stage, in pairs.
  void ProgressToStage(int newStage);
  // Simulates the tie's next leg; a simulated shoot-out when it ends level.
  void AutoPlayGame(TournamentProgressMatch& tie);
  void AutoPenaltyPlay(TournamentProgressMatch& tie);
  // The ties whose next leg is simulated between two of the user's legs.
  std::vector<TournamentProgressMatch*> GetAllGamesUntil(const TournamentProgressMatch* fromGame,
                                                         const TournamentProgressMatch* toGame, int myTeam) const;
  // Records the user's leg of `currentRound` and advances the tournament. forcedWinner: 0 no
  // shoot-out, 1 the side of myScore won it, 2 the other side. False when the user has no open tie
  // or the leg could not be saved. `alsoChange`, when given, changes this holder's statistics for
  // the leg (true when it changed them): they are then written in one change with the ties.
  bool ContinueProgress(int currentRound, int myTeam, int myScore, int theirScore, bool keepSides, int forcedWinner,
                        const std::function<bool(ContentProgress& stats)>& alsoChange = nullptr);
  // Once the user is out: every stage after currentRound to the end (that stage already built).
  void AutoPlayTournament(int currentRound);

  virtual void TournamentFinished();
  virtual void AfterTournamentFinale(bool winner);
  virtual bool SaveProgress() { return true; }
  virtual bool LoadProgress() { return false; }
  // The ties' file, to be written with the other files of one result.
  virtual void AddProgressTo(ProgressFile::Batch& /*batch*/) const {}

  const std::optional<MatchList>& Matches() const { return matches; }

 protected:
  void SimulateAll(const std::vector<TournamentProgressMatch*>& ties);

  std::optional<MatchList> matches;
};
