/*
 * Runs a season from its start to its last round, keeping the user's stored fixtures, the
 * scheduler and the table in agreement. StartSeason builds all of them and simulates what comes
 * before the user's first fixture. Each RecordMatch then loads them afresh and hands the score to
 * ContinueProgress, which simulates the computer's fixtures up to the user's next one. Results
 * reach the files through one batch, and the finished and reward codes are set only after that
 * batch is saved.
 */
#include "game/progress/SeasonSchedule.h"

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "game/content/Database.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/progress/ProgressFile.h"
#include "game/progress/SeasonProgress.h"

void SeasonSchedule::CreateNew(int numClubs, const std::vector<int>& clubIds, int numMutualMatches, int myClubId) {
  const int mutual = std::clamp(numMutualMatches, 1, 2);
  scheduler = std::make_shared<SeasonScheduler>(numClubs, mutual);
  scheduler->SetTeams(clubIds);
  // Element k holds the fixture of round k + 1, the order GetGameByRound indexes by and
  // ValidateGames checks. An element is null when the user's club got no slot in the scheduler.
  games.emplace(static_cast<size_t>(std::max(0, mutual * (numClubs - 1))));
  for (size_t k = 0; k < games->size(); ++k) (*games)[k] = scheduler->GetGameForRound(myClubId, static_cast<int>(k) + 1);
}

SeasonScheduleGame* SeasonSchedule::GetGameByRound(int round) const {
  if (!games || round < 1 || round > NumGames()) return nullptr;
  return (*games)[static_cast<size_t>(round - 1)].get();
}

std::vector<SeasonScheduleGame*> SeasonSchedule::AllGames() const {
  std::vector<SeasonScheduleGame*> out;
  if (games)
    for (const auto& g : *games)
      if (g) out.push_back(g.get());
  return out;
}

bool SeasonSchedule::ContinueProgress(int round, int myTeam, int homeScore, int awayScore, bool keepSides,
                                      const std::function<bool(SeasonProgress& table)>& alsoChange) {
  // Everything the step needs is had first: a season whose scheduler cannot be read would
  // otherwise record results forever without simulating a fixture or ever ending.
  if ((!games && !LoadGames()) || (!scheduler && !LoadScheduler())) return false;
  // The table is read from its file on each call, so the changes made to it below are lost unless
  // the batch is saved.
  SeasonProgress table;
  if (!table.LoadProgress()) return false;

  SeasonScheduleGame* game = GetGameByRound(round);
  // Refusing a played fixture keeps the same result from being counted twice in the table.
  if (!game || game->WasPlayed()) return false;
  if (keepSides) {
    if (!game->Holds(myTeam)) return false;
    game->SetScore(homeScore, awayScore);
  } else if (game->HomeTeamId() == myTeam) {
    game->SetScore(homeScore, awayScore);
  } else if (game->AwayTeamId() == myTeam) {
    // The scores came in as the user's and the opponent's goals, so they swap when the user is
    // away: a 2-1 win is stored as home 1, away 2.
    game->SetScore(awayScore, homeScore);
  } else {
    return false;
  }
  if (!table.ApplyGameResult(*game, false)) return false;

  const SeasonScheduleGame* next = GetGameByRound(round + 1);
  // This covers the fixtures listed after the user's in this round and those listed before the
  // user's in the next. With no next fixture it runs to the end of the schedule, which completes
  // the table.
  for (const auto& g : scheduler->GetAllGamesUntil(game, next, myTeam)) table.AutoPlayGame(*g);
  table.Sort();
  // The result and the table it changed are kept together or not at all.
  ProgressFile::Batch batch;
  AddGamesTo(batch);
  table.AddProgressTo(batch);
  // The callback sees the table with this step's results already in and sorted. The statistics
  // join the batch only when it answers true.
  if (alsoChange && alsoChange(table)) table.AddStatsTo(batch);
  if (!batch.Save()) return false;
  // No further fixture means this was the last round. The codes are set after the save, so they do
  // not announce a season whose last result was not kept.
  if (!next) {
    pw::Prefs::Current().SetInt(Core::FinishedKey, Core::TypeSeason);
    if (table.SeasonWon(myTeam)) pw::Prefs::Current().SetInt(Core::RewardKey, Core::TypeSeason);
  }
  return true;
}

// The fixtures must already be held, as only the scheduler is loaded here. The season counts as
// ended when the user's last fixture is played.
bool SeasonSchedule::SeasonEnded() {
  if (!games || games->empty() || (!scheduler && !LoadScheduler())) return false;
  const SeasonScheduleGame* last = GetGameByRound(NumGames());
  return last && last->WasPlayed();
}

bool SeasonSchedule::SaveGames() { return ProgressFile::Save(Core::SeasonScheduleSaveFile(), games); }
bool SeasonSchedule::SaveScheduler() { return ProgressFile::Save(Core::SeasonSchedulerSaveFile(), scheduler); }
void SeasonSchedule::AddGamesTo(ProgressFile::Batch& batch) const { batch.Add(Core::SeasonScheduleSaveFile(), games); }
void SeasonSchedule::AddSchedulerTo(ProgressFile::Batch& batch) const {
  batch.Add(Core::SeasonSchedulerSaveFile(), scheduler);
}

bool SeasonSchedule::SaveAll() {
  // Both files are written even when the first save fails; the answer is true only when both
  // succeed.
  const bool games = SaveGames();
  return SaveScheduler() && games;
}

bool SeasonSchedule::LoadGames() {
  if (_gamesLoaded) return true;
  Games loaded;
  // Loading into a local keeps the fixtures already held when the file cannot be read or fails
  // validation. The flag stays false then, so a later call tries again.
  if (!ProgressFile::Load(Core::SeasonScheduleSaveFile(), loaded, &ValidateGames)) return false;
  games = std::move(loaded);
  _gamesLoaded = true;
  return true;
}

bool SeasonSchedule::LoadScheduler() {
  if (_schedulerLoaded) return true;
  std::shared_ptr<SeasonScheduler> loaded;
  if (!ProgressFile::Load(Core::SeasonSchedulerSaveFile(), loaded, &ValidateScheduler)) return false;
  scheduler = std::move(loaded);
  _schedulerLoaded = true;
  return true;
}

bool SeasonSchedule::LoadAll() { return LoadGames() && LoadScheduler(); }

bool SeasonSchedule::ValidateGames(const Games& g, std::string& why) {
  // The season is a single round robin, so a club has one round fewer than there are clubs: 10
  // clubs give 9 rounds. A null fixture passes here, and the methods that use fixtures check for
  // it.
  const size_t rounds = SeasonProgress::NumClubs - 1;
  if (!g || g->size() != rounds) {
    why = "the season's fixtures are not " + std::to_string(rounds) + " rounds";
    return false;
  }
  for (size_t i = 0; i < g->size(); ++i)
    if ((*g)[i] && (*g)[i]->Round() != static_cast<int>(i) + 1) {
      why = "fixture " + std::to_string(i) + " is not of round " + std::to_string(i + 1);
      return false;
    }
  return true;
}

bool SeasonSchedule::ValidateScheduler(const std::shared_ptr<SeasonScheduler>& s, std::string& why) {
  if (!s) {
    why = "no scheduler";
    return false;
  }
  return s->Validate(why);
}

bool SeasonSchedule::StartSeason(int clubId) {
  const TeamDatabase* teams = Database::Teams();
  if (!teams || clubId < 1) return false;
  std::vector<int> clubs;
  for (const TeamDefinition& t : teams->GetTeamsByType(TeamType::Club)) clubs.push_back(t.ID());
  auto mine = std::find(clubs.begin(), clubs.end(), clubId);
  if (mine == clubs.end() || static_cast<int>(clubs.size()) < SeasonProgress::NumClubs) return false;
  Utils::Reshuffle(clubs);
  // The shuffle moved the clubs, so the earlier iterator no longer points at the user's.
  mine = std::find(clubs.begin(), clubs.end(), clubId);
  // Only the first NumClubs entries take part. With 10 places, a user's club shuffled to index 13
  // trades places with the one at index 0.
  if (mine - clubs.begin() >= SeasonProgress::NumClubs) std::iter_swap(mine, clubs.begin());
  return StartSeason(clubs, clubId);
}

bool SeasonSchedule::StartSeason(const std::vector<int>& clubIds, int clubId) {
  SeasonProgress table;
  table.Create(SeasonProgress::NumClubs, clubIds, clubId);
  SeasonSchedule schedule;
  schedule.CreateNew(SeasonProgress::NumClubs, clubIds, 1, clubId);
  // With no starting fixture the listing begins at round 1 and stops at the user's own. Among 10
  // clubs round 1 pairs slots 0-9, 1-8, 2-7, 3-6 and 4-5, so a user in slot 2 has two fixtures
  // simulated first, and one in slot 0 has none.
  const auto before = schedule.scheduler->GetAllGamesUntil(nullptr, schedule.GetGameByRound(1), clubId);
  for (const auto& g : before) table.AutoPlayGame(*g);
  if (!before.empty()) table.Sort();
  // A new season replaces all four files of the last one at once: never the new fixtures over
  // the old table.
  ProgressFile::Batch batch;
  schedule.AddGamesTo(batch);
  schedule.AddSchedulerTo(batch);
  table.AddProgressTo(batch);
  table.AddStatsTo(batch);
  if (!batch.Save()) return false;
  // The pick is stored only after the save, so a failed start leaves the earlier pick in place.
  GameData::SetInt(Core::SelectedSeasonTeamIDKey, clubId);
  GameData::SetInt(Core::SeasonVersionKey, 2);
  return true;
}

SeasonSchedule::MatchOutcome SeasonSchedule::RecordMatch(int round, int myScore, int theirScore,
                                                         const std::function<bool(SeasonProgress& table)>& alsoChange) {
  MatchOutcome out;
  int club = 0;
  if (!GameData::GetInt(Core::SelectedSeasonTeamIDKey, club) || club < 1) return out;
  SeasonSchedule schedule;
  if (!schedule.LoadGames() || !schedule.ContinueProgress(round, club, myScore, theirScore, false, alsoChange)) return out;
  out.recorded = true;
  // A draw counts as not won.
  out.won = theirScore < myScore;
  out.ended = schedule.SeasonEnded();
  if (out.ended) {
    // ContinueProgress worked on its own table, so the final standings are read back from the file
    // it saved.
    SeasonProgress table;
    out.champion = table.LoadProgress() && table.SeasonWon(club);
  }
  return out;
}

bool SeasonSchedule::SetUpForMenu(SeasonProgress& table, SeasonSchedule& schedule) {
  if (table.LoadProgress() && schedule.LoadGames()) return true;
  int club = 0;
  // Zero stands for no club, which RecordMatch refuses. The write is skipped when no club was
  // picked.
  if (GameData::GetInt(Core::SelectedSeasonTeamIDKey, club) && club > 0) GameData::SetInt(Core::SelectedSeasonTeamIDKey, 0);
  return false;
}
