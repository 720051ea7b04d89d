#pragma once
// The season's league table of 10 clubs and the user's club's footballer statistics, kept in
// "seasonProgress.save" (the rows array) and "seasonTeamStats.save" (the statistics array).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/progress/ContentProgress.h"
#include "game/progress/LeagueTable.h"
#include "game/progress/ProgressFile.h"

class SeasonScheduleGame;

class SeasonProgress : public ContentProgress {
 public:
  using Table = std::optional<league::Rows>;
  // A season is a single round robin of this many clubs.
  static constexpr int NumClubs = 10;

  // A new table of `size` rows from the clubs in order, and the statistics of `myTeam`.
  void Create(int size, const std::vector<int>& clubIds, int myTeam);

  SeasonProgressTeam* GetTeamById(int id) const { return teams ? league::FindRow(*teams, id) : nullptr; }
  int GetPosition(int id) const { return teams ? league::Position(*teams, id) : 0; }
  // The club's matchday: matches played + 1; 0 when it has no row.
  int GetWeek(int id) const;
  bool SeasonWon(int id) const;
  void AutoPlayGame(SeasonScheduleGame& game);
  bool ApplyGameResult(const SeasonScheduleGame& game, bool sort);
  void Sort();
  int Size() const { return teams ? static_cast<int>(teams->size()) : 0; }
  // The non-empty rows in table order.
  std::vector<SeasonProgressTeam*> Teams() const;

  bool SaveProgress();
  // The table's and the statistics' files, for a save of several files of one result.
  void AddProgressTo(ProgressFile::Batch& batch) const;
  void AddStatsTo(ProgressFile::Batch& batch) const override;
  // Reads the file once per holder: after a success, later calls answer true at once.
  bool LoadProgress();
  bool SaveStats() override;
  bool LoadStats() override;

  // What a loaded table must satisfy.
  static bool ValidateTable(const Table& table, std::string& why);

 private:
  Table teams;
  bool _loaded = false;
};
