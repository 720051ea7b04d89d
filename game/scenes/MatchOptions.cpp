// --teams, --stadium and --weather: the match parameters a developer scene (or the match) reads
// from GameInfo, written through its setters as the quick-match screen would.
#include <charconv>
#include <string>

#include "game/content/Database.h"
#include "game/content/StadiumDatabase.h"
#include "game/content/TeamDatabase.h"
#include "game/match/GameInfo.h"
#include "game/scenes/GameApp.h"

namespace {
bool ParseId(std::string_view s, int& out) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}
}  // namespace

bool ApplyMatchOptions(const GameOptions& options, std::string& error) {
  int home = 0, away = 0;
  if (!options.teams.empty()) {
    const size_t colon = options.teams.find(':');
    if (colon == std::string::npos || !ParseId(std::string_view(options.teams).substr(0, colon), home) ||
        !ParseId(std::string_view(options.teams).substr(colon + 1), away)) {
      error = "--teams wants HOME:AWAY team ids, not \"" + options.teams + "\"";
      return false;
    }
    TeamDatabase* teams = Database::Teams();
    for (int id : {home, away})
      if (!teams || !teams->GetTeamById(id)) {
        error = "--teams: no team with id " + std::to_string(id);
        return false;
      }
    if (home == away) {
      error = "--teams: a team cannot play itself";
      return false;
    }
  }
  if (options.stadium && *options.stadium != 0) {
    StadiumDatabase* stadiums = Database::Stadiums();
    if (!stadiums || !stadiums->GetLevelDataById(*options.stadium)) {
      error = "--stadium: no stadium with id " + std::to_string(*options.stadium);
      return false;
    }
  }
  if (options.stadium && *options.stadium < 0) {
    error = "--stadium: no stadium with id " + std::to_string(*options.stadium);
    return false;
  }
  if (options.weather && (*options.weather < 0 || *options.weather > 3)) {
    error = "--weather must be 0 (random), 1 (sunny), 2 (rain) or 3 (snow), not " + std::to_string(*options.weather);
    return false;
  }
  GameInfo* info = GameInfo::Instance();
  if (!options.teams.empty()) {
    info->SetHomeTeamId(home, info->HomeTeamIsPc(), info->HomeTeamKitType());
    info->SetAwayTeamId(away, info->AwayTeamIsPc(), info->AwayTeamKitType());
  }
  if (options.stadium || options.weather)
    info->SetGameParams(static_cast<int>(options.stadium.value_or(info->StadiumID())),
                        static_cast<int>(options.weather.value_or(info->WeatherID())), info->MatchLength(),
                        info->SpecialMode());
  return true;
}
