#pragma once
// One knock-out tie: two legs in stages 0 to 2, one in the final. Won on aggregate (no away
// goals); a second leg's forced winner (a shoot-out) decides first.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/nrbf/Binding.h"
#include "game/progress/IScheduledGame.h"
#include "game/progress/TournamentProgressMatchResult.h"

class TournamentProgressMatch : public IScheduledGame {
 public:
  TournamentProgressMatch() = default;
  TournamentProgressMatch(int stage, int firstTeam, int secondTeam, bool hasTwoMatches)
      : stage(stage), firstTeamID(firstTeam), secondTeamID(secondTeam), hasTwoMatches(hasTwoMatches) {}

  int Round() const override { return stage; }
  int HomeTeamId() const override { return firstTeamID; }
  int AwayTeamId() const override { return secondTeamID; }

  const TournamentProgressMatchResult* FirstGame() const { return firstGame.get(); }
  const TournamentProgressMatchResult* SecondGame() const { return secondGame.get(); }
  TournamentProgressMatchResult* LastLeg() { return secondGame ? secondGame.get() : firstGame.get(); }
  bool HasTwoMatches() const { return hasTwoMatches; }
  bool Holds(int teamId) const { return firstTeamID == teamId || secondTeamID == teamId; }
  // Every leg of the tie is stored.
  bool WasPlayed() const { return firstGame && (!hasTwoMatches || secondGame); }
  // The cached winner, else computed and cached once decided; 0 while undecided.
  int WinnerID();

  int FirstTeamGroupNum() const { return firstTeamGroupNum; }
  int FirstTeamGroupPos() const { return firstTeamGroupPos; }
  int SecondTeamGroupNum() const { return secondTeamGroupNum; }
  int SecondTeamGroupPos() const { return secondTeamGroupPos; }
  // The group place that feeds a team, e.g. "A2".
  std::string FirstTeamPlaceholderName() const;
  std::string SecondTeamPlaceholderName() const;

  void SetFirstTeam(int id) { firstTeamID = id; }
  void SetSecondTeam(int id) { secondTeamID = id; }
  void SetWinner(int w) { winnerID = w; }
  // Stores a leg (first team's goals first) into the first free leg; ignored when none is free.
  void AddResult(int home, int away, int forcedWinner);

  bool Validate(std::string& error) const;

  static void DescribeSave(pw::nrbf::ClassDesc<TournamentProgressMatch>& d) {
    d.Name("TournamentProgressMatch")
        .Field("stage", &TournamentProgressMatch::stage)
        .Field("firstTeamGroupNum", &TournamentProgressMatch::firstTeamGroupNum)
        .Field("firstTeamGroupPos", &TournamentProgressMatch::firstTeamGroupPos)
        .Field("secondTeamGroupNum", &TournamentProgressMatch::secondTeamGroupNum)
        .Field("secondTeamGroupPos", &TournamentProgressMatch::secondTeamGroupPos)
        .Field("firstTeamID", &TournamentProgressMatch::firstTeamID)
        .Field("secondTeamID", &TournamentProgressMatch::secondTeamID)
        .Field("winnerID", &TournamentProgressMatch::winnerID)
        .Field("firstGame", &TournamentProgressMatch::firstGame)
        .Field("secondGame", &TournamentProgressMatch::secondGame)
        .Field("hasTwoMatches", &TournamentProgressMatch::hasTwoMatches);
  }

 private:
  int GetWinner() const;

  int32_t stage = 0;
  int32_t firstTeamGroupNum = 0;
  int32_t firstTeamGroupPos = 0;
  int32_t secondTeamGroupNum = 0;
  int32_t secondTeamGroupPos = 0;
  int32_t firstTeamID = 0;
  int32_t secondTeamID = 0;
  int32_t winnerID = 0;
  std::shared_ptr<TournamentProgressMatchResult> firstGame;
  std::shared_ptr<TournamentProgressMatchResult> secondGame;
  bool hasTwoMatches = false;
};
