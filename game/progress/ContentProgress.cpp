/*
 * Finds a team's record in the shared statistics and checks a loaded statistics array, stopping at
 * the first bad entry.
 */
#include "game/progress/ContentProgress.h"

std::shared_ptr<TeamStats> ContentProgress::GetStatsForTeam(int teamId) const {
  if (!stats) return nullptr;
  for (const auto& s : *stats)
    if (s && s->TeamId() == teamId) return s;
  return nullptr;
}

bool ContentProgress::ValidateStats(const Stats& s, std::string& why) {
  if (!s) {
    why = "no statistics array";
    return false;
  }
  for (size_t i = 0; i < s->size(); ++i) {
    // The null check must come first, as the next check dereferences the record.
    if (!(*s)[i]) {
      why = "empty statistics slot " + std::to_string(i);
      return false;
    }
    if (!TeamStats::Validate(*(*s)[i], why)) return false;
  }
  return true;
}
