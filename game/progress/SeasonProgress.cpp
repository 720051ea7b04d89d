/*
 * Holds the league table and the club statistics as two optional values, each with its own save
 * file. Create or a successful load fills them; until then the table queries give zero, false,
 * null or an empty list. Table work is passed to the league functions, and results that belong
 * together go out through a shared batch.
 */
#include "game/progress/SeasonProgress.h"

#include "game/core/Core.h"
#include "game/progress/CompetitionStats.h"
#include "game/progress/ProgressFile.h"
#include "game/progress/SeasonScheduleGame.h"

void SeasonProgress::Create(int size, const std::vector<int>& clubIds, int myTeam) {
  teams.emplace(static_cast<size_t>(std::max(0, size)));
  // Surplus ids are ignored and missing ones leave null rows: size 10 with 8 ids gives 8 clubs and
  // two empty slots. _loaded stays false, so a later LoadProgress can still replace this table.
  for (size_t i = 0; i < teams->size() && i < clubIds.size(); ++i)
    (*teams)[i] = std::make_shared<SeasonProgressTeam>(clubIds[i]);
  stats.emplace();
  stats->push_back(NewCompetitionStats(myTeam, GameType::Season));
}

int SeasonProgress::GetWeek(int id) const {
  const SeasonProgressTeam* row = GetTeamById(id);
  return row ? row->NumMatches() + 1 : 0;
}

bool SeasonProgress::SeasonWon(int id) const {
  // Looks only at the top row, so the table must be sorted first; whether matches remain is not
  // checked.
  return teams && !teams->empty() && (*teams)[0] && (*teams)[0]->ClubId() == id;
}

void SeasonProgress::AutoPlayGame(SeasonScheduleGame& game) {
  if (teams) league::AutoPlayGame(*teams, game);
}

bool SeasonProgress::ApplyGameResult(const SeasonScheduleGame& game, bool sort) {
  return teams && league::ApplyGameResult(*teams, game, sort);
}

void SeasonProgress::Sort() {
  if (teams) league::Sort(*teams);
}

std::vector<SeasonProgressTeam*> SeasonProgress::Teams() const {
  std::vector<SeasonProgressTeam*> out;
  if (teams)
    for (const auto& r : *teams)
      if (r) out.push_back(r.get());
  return out;
}

bool SeasonProgress::SaveProgress() { return ProgressFile::Save(Core::SeasonProgressSaveFile(), teams); }

// The batch encodes the table at this call, so results must be applied before it.
void SeasonProgress::AddProgressTo(ProgressFile::Batch& batch) const { batch.Add(Core::SeasonProgressSaveFile(), teams); }
void SeasonProgress::AddStatsTo(ProgressFile::Batch& batch) const { batch.Add(Core::SeasonTeamStatsSaveFile(), stats); }

bool SeasonProgress::LoadProgress() {
  if (_loaded) return true;
  // Read into a local so that a failed load leaves the current table untouched.
  Table loaded;
  if (!ProgressFile::Load(Core::SeasonProgressSaveFile(), loaded, &ValidateTable)) return false;
  teams = std::move(loaded);
  _loaded = true;
  return true;
}

bool SeasonProgress::SaveStats() { return ProgressFile::Save(Core::SeasonTeamStatsSaveFile(), stats); }

bool SeasonProgress::LoadStats() {
  Stats loaded;
  if (!ProgressFile::Load(Core::SeasonTeamStatsSaveFile(), loaded, &ContentProgress::ValidateStats)) return false;
  stats = std::move(loaded);
  return true;
}

bool SeasonProgress::ValidateTable(const Table& table, std::string& why) {
  if (!table) {
    why = "no league table";
    return false;
  }
  // Only the number of slots is checked. Null rows pass, because the table functions skip them,
  // but a table of 9 rows is refused and its file set aside.
  if (table->size() != NumClubs) {
    why = "league table of " + std::to_string(table->size()) + " rows (" + std::to_string(NumClubs) + " expected)";
    return false;
  }
  return true;
}
