/*
 * Runs a knockout bracket kept as one list of ties, each marked with its stage, where list order
 * decides who meets whom and whose turn it is. ContinueProgress records the player's leg, plays
 * the computer ties due before the player's next game, and builds the next stage from the winners.
 * When the player is out, AutoPlayTournament plays on to the final. Raw tie pointers handed out
 * here stay valid while the list grows, because the list holds shared pointers.
 */
#include "game/progress/GenericPlayoffProgress.h"

#include "engine/storage/Prefs.h"
#include "game/content/TeamAutoPlay.h"
#include "game/core/Core.h"
#include "game/core/Utils.h"

TournamentProgressMatch* GenericPlayoffProgress::MatchPerStage(int stage) const {
  auto ties = MatchesPerStage(stage);
  return ties.empty() ? nullptr : ties.front();
}

std::vector<TournamentProgressMatch*> GenericPlayoffProgress::MatchesPerStage(int stage) const {
  std::vector<TournamentProgressMatch*> out;
  if (!matches) return out;
  for (const auto& m : *matches)
    if (m && m->Round() == stage) out.push_back(m.get());
  return out;
}

TournamentProgressMatch* GenericPlayoffProgress::GetMatch(int stage, int teamID, bool cannotBePlayed) const {
  for (TournamentProgressMatch* m : MatchesPerStage(stage))
    if (m->Holds(teamID) && (!cannotBePlayed || !m->WasPlayed())) return m;
  return nullptr;
}

int GenericPlayoffProgress::GetStage(int teamID, bool cannotBePlayed) const {
  if (!matches) return -1;
  int stage = -1;
  for (const auto& m : *matches) {
    if (!m || !m->Holds(teamID)) continue;
    if (cannotBePlayed) {
      if (!m->WasPlayed()) return m->Round();
    } else {
      // Later stages are appended, so the last match found is the team's latest stage; with
      // cannotBePlayed the first unfinished tie answers instead, or -1.
      stage = m->Round();
    }
  }
  return stage;
}

int GenericPlayoffProgress::GetRound(int teamID) const {
  if (!matches) return 0;
  for (const auto& m : *matches)
    if (m && m->Holds(teamID) && !m->WasPlayed()) return m->FirstGame() ? 2 : 1;
  return 0;
}

bool GenericPlayoffProgress::PlayoffEnded() const {
  if (!matches) return true;
  for (const auto& m : *matches)
    if (m && !m->WasPlayed()) return false;
  return true;
}

int GenericPlayoffProgress::TotalNumPairs(int baseNum) {
  int total = 0;
  // 8 gives 8 + 4 + 2 + 1 = 15.
  for (int n = baseNum; n >= 1; n /= 2) total += n;
  return total;
}

void GenericPlayoffProgress::ProgressToStage(int newStage) {
  if (newStage <= 0 || !matches) return;
  // Neighbours meet: the winners of ties 0 and 1, then of 2 and 3; an odd last tie has no partner
  // and is left out. The whole previous stage must be finished first, as its winners are read
  // here.
  auto previous = MatchesPerStage(newStage - 1);
  for (size_t i = 0; i + 1 < previous.size(); i += 2)
    matches->push_back(std::make_shared<TournamentProgressMatch>(newStage, previous[i]->WinnerID(),
                                                                 previous[i + 1]->WinnerID(), newStage < FinalStage));
}

void GenericPlayoffProgress::AutoPlayGame(TournamentProgressMatch& tie) {
  int first = 0, second = 0;
  AutoPlayTeams(tie.HomeTeamId(), tie.AwayTeamId(), first, second);
  // This is one leg; a two-leg tie needs two calls, and penalties follow only when the tie is
  // finished and level.
  tie.AddResult(first, second, 0);
  if (tie.WasPlayed() && tie.WinnerID() == 0) AutoPenaltyPlay(tie);
}

void GenericPlayoffProgress::AutoPenaltyPlay(TournamentProgressMatch& tie) {
  TournamentProgressMatchResult* leg = tie.LastLeg();
  if (!leg) return;
  int first = 0, second = 0;
  do {
    first = Utils::RandomPenaltyScore();
    second = Utils::RandomPenaltyScore();
  } while (first == second);
  // The shoot-out is kept as one extra goal in the last leg, so 1-1 with the first team winning
  // becomes 2-1 and winner 1.
  if (first > second) leg->Set(leg->HomeGoals() + 1, leg->AwayGoals(), 1);
  else leg->Set(leg->HomeGoals(), leg->AwayGoals() + 1, 2);
}

// Ties of a stage play in list order, and the player's own tie stays out of the result. Take four
// ties with the player in the second: after the player's first leg the result is ties 3 and 4,
// then tie 1 for its second leg; after the player's second leg it is 3 and 4 again; before a new
// stage's first leg it is tie 1.
std::vector<TournamentProgressMatch*> GenericPlayoffProgress::GetAllGamesUntil(const TournamentProgressMatch* fromGame,
                                                                               const TournamentProgressMatch* toGame,
                                                                               int myTeam) const {
  std::vector<TournamentProgressMatch*> out;
  bool started = fromGame == nullptr;
  bool ended = toGame == nullptr;
  const int fromStage = fromGame ? fromGame->Round() : (toGame ? toGame->Round() : 0);
  const int toStage = toGame ? toGame->Round() : (fromGame ? fromGame->Round() : FinalStage);
  const bool completed = fromGame && fromGame->SecondGame();
  const bool nextIsFirstLeg = toGame && !toGame->FirstGame();

  if (completed) {
    if (toStage - fromStage > 1) return out;
    for (int s = fromStage; s <= toStage; ++s) {
      for (TournamentProgressMatch* tie : MatchesPerStage(s)) {
        const bool mine = tie->Holds(myTeam);
        if (mine && s == fromStage && !started) {
          started = true;
        } else if (mine && s == toStage && nextIsFirstLeg && !ended) {
          return out;
        } else if (started) {
          out.push_back(tie);
        }
      }
      if (ended) return out;
    }
    return out;
  }

  if (fromStage != toStage) return out;
  if (!nextIsFirstLeg) {
    for (TournamentProgressMatch* tie : MatchesPerStage(fromStage)) {
      if (tie->Holds(myTeam) && !started) started = true;
      else if (started) out.push_back(tie);
    }
  }
  for (TournamentProgressMatch* tie : MatchesPerStage(toStage)) {
    if (tie->Holds(myTeam)) break;
    out.push_back(tie);
  }
  return out;
}

void GenericPlayoffProgress::SimulateAll(const std::vector<TournamentProgressMatch*>& ties) {
  for (TournamentProgressMatch* t : ties) AutoPlayGame(*t);
}

bool GenericPlayoffProgress::ContinueProgress(int currentRound, int myTeam, int myScore, int theirScore, bool keepSides,
                                              int forcedWinner,
                                              const std::function<bool(ContentProgress& stats)>& alsoChange) {
  TournamentProgressMatch* tie = GetMatch(currentRound, myTeam, true);
  if (!tie) return false;
  if (keepSides || tie->HomeTeamId() == myTeam) {
    tie->AddResult(myScore, theirScore, forcedWinner);
  } else if (tie->AwayTeamId() == myTeam) {
    // Stored from the first team's view, so the shoot-out's winner turns over as well.
    const int w = forcedWinner == 0 ? 0 : (forcedWinner == 1 ? 2 : 1);
    // For the away side, 3-1 with winner 1 is stored as 1-3 with winner 2.
    tie->AddResult(theirScore, myScore, w);
  }
  if (tie->WasPlayed()) {
    if (forcedWinner == 0 && tie->WinnerID() == 0) AutoPenaltyPlay(*tie);
    if (currentRound < FinalStage) {
      // The stage's remaining ties must finish before ProgressToStage reads their winners. Finding
      // the player in the new stage then means the player went through.
      SimulateAll(GetAllGamesUntil(tie, nullptr, myTeam));
      ProgressToStage(currentRound + 1);
      if (TournamentProgressMatch* next = GetMatch(currentRound + 1, myTeam, true))
        SimulateAll(GetAllGamesUntil(nullptr, next, myTeam));
      else
        AutoPlayTournament(currentRound);
    } else if (currentRound == FinalStage) {
      AfterTournamentFinale(tie->WinnerID() == myTeam);
    }
  } else {
    SimulateAll(GetAllGamesUntil(tie, tie, myTeam));
  }
  // The leg and the statistics it changed are kept together or not at all; a leg the files could
  // not keep is not reported as recorded.
  ProgressFile::Batch batch;
  AddProgressTo(batch);
  // The callback runs after the bracket has changed, and the statistics join the batch only when
  // it returns true.
  if (alsoChange && alsoChange(*this)) AddStatsTo(batch);
  return batch.Save();
}

void GenericPlayoffProgress::AutoPlayTournament(int currentRound) {
  // The stage after currentRound must already be in the list. Ties below the final play two legs,
  // the final one, and a further stage is built once the one before is finished.
  for (int s = currentRound + 1;; ++s) {
    for (TournamentProgressMatch* tie : MatchesPerStage(s)) {
      AutoPlayGame(*tie);
      if (s < FinalStage) AutoPlayGame(*tie);
    }
    if (s + 1 > FinalStage) {
      TournamentFinished();
      return;
    }
    ProgressToStage(s + 1);
  }
}

void GenericPlayoffProgress::TournamentFinished() { pw::Prefs::Current().SetInt(Core::FinishedKey, Core::TypeTournament); }

void GenericPlayoffProgress::AfterTournamentFinale(bool winner) {
  // The finish is noted after a win or a loss, the reward only after a win.
  TournamentFinished();
  if (winner) pw::Prefs::Current().SetInt(Core::RewardKey, Core::TypeTournament);
}
