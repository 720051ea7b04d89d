#pragma once
// Base of the competitions that keep per-team footballer statistics (the season league and the
// knock-out engine). The statistics files hold the `stats` array as their root.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/progress/ProgressFile.h"
#include "game/progress/TeamStats.h"

class ContentProgress {
 public:
  using Stats = std::optional<std::vector<std::shared_ptr<TeamStats>>>;

  virtual ~ContentProgress() = default;

  // The first record of that team; null when none or before the statistics exist.
  virtual std::shared_ptr<TeamStats> GetStatsForTeam(int teamId) const;
  virtual bool SaveStats() { return true; }
  virtual bool LoadStats() { return false; }
  // The statistics file, to be written with the other files of one result.
  virtual void AddStatsTo(ProgressFile::Batch& /*batch*/) const {}

  // What a loaded statistics file must satisfy: no empty slot, every record valid.
  static bool ValidateStats(const Stats& stats, std::string& why);

 protected:
  Stats stats;
};
