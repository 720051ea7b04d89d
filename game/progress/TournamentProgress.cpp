/*
 * Runs the nations' knock-out on top of GenericPlayoffProgress. StartTournament builds a
 * tournament, simulates the games before the user's tie and saves both files; RecordLeg loads the
 * ties, stores the user's leg through ContinueProgress and reports the outcome. Both work on a
 * local object, so another instance sees their changes only after its next load. The picked nation
 * in GameData and the lost mark in Prefs live outside the two save files and are updated
 * separately.
 */
#include "game/progress/TournamentProgress.h"

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "game/content/Database.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/progress/CompetitionStats.h"
#include "game/progress/ProgressFile.h"

void TournamentProgress::Create(int numNations, const std::vector<int>& nationIds, int myTeam) {
  matches.emplace();
  matches->SetItemSlots(static_cast<size_t>(TotalNumPairs(numNations / 2)));
  // Sixteen ids make eight two-legged ties: 0 with 1, 2 with 3, up to 14 with 15. Ids past
  // numNations are ignored and an odd last id gets no tie.
  for (size_t i = 0; i + 1 < nationIds.size() && i + 1 < static_cast<size_t>(numNations); i += 2)
    matches->push_back(std::make_shared<TournamentProgressMatch>(0, nationIds[i], nationIds[i + 1], true));
  stats.emplace();
  stats->push_back(NewCompetitionStats(myTeam, GameType::Tournament));
}

bool TournamentProgress::PlayerLostMatch(int playerTeamId) const {
  for (int stage = 0; stage < FinalStage; ++stage)
    for (const TournamentProgressMatch* tie : MatchesPerStage(stage)) {
      if (!tie->Holds(playerTeamId)) continue;
      const bool first = tie->HomeTeamId() == playerTeamId;
      auto notWon = [first](const TournamentProgressMatchResult* leg) {
        // Goals are stored from the first team's view, so a leg stored as 2-1 reads as 1-2 when
        // the nation is the tie's second team.
        const int mine = first ? leg->HomeGoals() : leg->AwayGoals();
        const int theirs = first ? leg->AwayGoals() : leg->HomeGoals();
        return mine <= theirs;
      };
      if (tie->FirstGame() && notWon(tie->FirstGame())) return true;
      if (tie->HasTwoMatches() && tie->SecondGame() && notWon(tie->SecondGame())) return true;
    }
  return false;
}

bool TournamentProgress::SaveProgress() { return ProgressFile::Save(Core::TournamentProgressSaveFile(), matches); }

bool TournamentProgress::LoadProgress() {
  // Loading into a local list leaves the current ties untouched when the file cannot be loaded or
  // is refused.
  std::optional<MatchList> loaded;
  if (!ProgressFile::Load(Core::TournamentProgressSaveFile(), loaded, &ValidateMatches)) return false;
  matches = std::move(loaded);
  return true;
}

bool TournamentProgress::SaveStats() { return ProgressFile::Save(Core::TournamentTeamStatsSaveFile(), stats); }
void TournamentProgress::AddProgressTo(ProgressFile::Batch& batch) const {
  batch.Add(Core::TournamentProgressSaveFile(), matches);
}
void TournamentProgress::AddStatsTo(ProgressFile::Batch& batch) const {
  batch.Add(Core::TournamentTeamStatsSaveFile(), stats);
}

bool TournamentProgress::LoadStats() {
  Stats loaded;
  if (!ProgressFile::Load(Core::TournamentTeamStatsSaveFile(), loaded, &ContentProgress::ValidateStats)) return false;
  stats = std::move(loaded);
  return true;
}

bool TournamentProgress::ValidateMatches(const std::optional<MatchList>& m, std::string& why) {
  const size_t most = static_cast<size_t>(TotalNumPairs(NumNations / 2));
  if (!m) {
    why = "no list of ties";
    return false;
  }
  if (m->size() > most) {
    why = std::to_string(m->size()) + " ties (at most " + std::to_string(most) + ")";
    return false;
  }
  // Null entries pass; only ties that exist are checked.
  for (const auto& tie : *m)
    if (tie && !tie->Validate(why)) return false;
  return true;
}

bool TournamentProgress::StartTournament(int nationId) {
  const TeamDatabase* teams = Database::Teams();
  if (!teams || nationId < 1) return false;
  std::vector<int> nations;
  for (const TeamDefinition& t : teams->GetTeamsByType(TeamType::Nation)) nations.push_back(t.ID());
  if (std::find(nations.begin(), nations.end(), nationId) == nations.end() ||
      static_cast<int>(nations.size()) < NumNations)
    return false;
  Utils::Reshuffle(nations);
  auto mine = std::find(nations.begin(), nations.end(), nationId);
  // Create uses only the first 16 ids, so a nation shuffled to index 20, say, trades places with
  // the one at index 0 and plays in the first tie.
  if (mine - nations.begin() >= NumNations) std::iter_swap(mine, nations.begin());
  return StartTournament(nations, nationId);
}

bool TournamentProgress::StartTournament(const std::vector<int>& nationIds, int nationId) {
  TournamentProgress t;
  t.Create(NumNations, nationIds, nationId);
  t.SimulateAll(t.GetAllGamesUntil(nullptr, t.GetMatch(0, nationId, true), nationId));
  // Both files of the last tournament are replaced at once: never new ties over old statistics.
  ProgressFile::Batch batch;
  t.AddProgressTo(batch);
  t.AddStatsTo(batch);
  // Returning before the keys below are written keeps the earlier pick and lost mark when the save
  // fails.
  if (!batch.Save()) return false;
  pw::Prefs::Current().SetInt(Core::TournamentMatchLostKey, 0);
  GameData::SetInt(Core::SelectedTournamentTeamIDKey, nationId);
  GameData::SetInt(Core::TournamentVersionKey, 2);
  return true;
}

TournamentProgress::LegOutcome TournamentProgress::RecordLeg(int stage, int myScore, int theirScore, int shootout,
                                                            const std::function<bool(ContentProgress& stats)>& alsoChange) {
  LegOutcome out;
  int nation = 0;
  if (!GameData::GetInt(Core::SelectedTournamentTeamIDKey, nation) || nation < 1) return out;
  TournamentProgress t;
  if (!t.LoadProgress()) return out;
  const int forcedWinner = shootout == 0 ? 0 : (shootout == 1 ? 1 : 2);
  if (!t.ContinueProgress(stage, nation, myScore, theirScore, false, forcedWinner, alsoChange)) return out;
  out.recorded = true;
  // Here won speaks of this leg and success of the tie: after a 3-0 first leg, a 0-1 second leg
  // gives won false, while WinnerID names the nation on 3-1 and success is true.
  out.won = shootout == 0 ? theirScore < myScore : shootout == 1;
  if (shootout != 0) {
    out.success = out.won;
  } else {
    TournamentProgressMatch* tie = t.GetMatch(stage, nation, false);
    out.success = tie && (tie->WasPlayed() ? tie->WinnerID() == nation : theirScore <= myScore);
  }
  // A drawn leg sets the mark too, as in PlayerLostMatch, but here the final is included.
  if (!out.won) pw::Prefs::Current().SetInt(Core::TournamentMatchLostKey, 1);
  out.champion = out.won && t.PlayoffEnded() && t.GetStage(nation, true) == -1;
  return out;
}

bool TournamentProgress::NeedsShootout(int stage, int myTeam, int myGoals, int theirGoals) const {
  if (stage == FinalStage) return myGoals == theirGoals;
  const TournamentProgressMatch* tie = GetMatch(stage, myTeam, true);
  const TournamentProgressMatchResult* first = tie ? tie->FirstGame() : nullptr;
  // Without a stored first leg, the leg being played is the first one, which may end level. The
  // ties must therefore be as they were before this leg was stored.
  if (!first) return false;
  const bool isFirst = tie->HomeTeamId() == myTeam;
  const int mine = isFirst ? first->HomeGoals() : first->AwayGoals();
  const int theirs = isFirst ? first->AwayGoals() : first->HomeGoals();
  // With the nation as second team and a first leg stored as 1-2, mine is 2 and theirs 1, so
  // losing 0-1 now makes it 2-2 and penalties follow.
  return mine + myGoals == theirs + theirGoals;
}

bool TournamentProgress::SetUpForMenu() {
  int nation = 0;
  const bool chosen = GameData::GetInt(Core::SelectedTournamentTeamIDKey, nation) && nation > 0;
  if (!LoadProgress()) {
    if (chosen) GameData::SetInt(Core::SelectedTournamentTeamIDKey, 0);
    return false;
  }
  pw::Prefs& prefs = pw::Prefs::Current();
  // The ties must be loaded by now, since PlayerLostMatch reads them. The mark is only raised
  // here; StartTournament sets it back to 0.
  if (chosen && prefs.GetInt(Core::TournamentMatchLostKey, 0) == 0 && PlayerLostMatch(nation))
    prefs.SetInt(Core::TournamentMatchLostKey, 1);
  return true;
}
