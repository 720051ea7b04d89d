// --teams, --stadium and --weather: the match parameters a developer scene (or the match) reads
// from GameInfo, written through its setters as the quick-match screen would.
#include <charconv>
#include <string>

#include "game/content/Database.h"
#include "game/content/StadiumDatabase.h"
#include "game/content/TeamDatabase.h"
#include "game/match/Game.h"
#include "game/match/GameInfo.h"
#include "game/content/SpecialMode.h"
#include "game/scenes/GameApp.h"
#include "game/players/FootballerTemplates.h"

namespace {
// The whole text must be one decimal number. "12a" fails because parsing stops before the end, and
// a number too large for int fails through ec. A minus sign is accepted, so callers have to check
// the range themselves.
bool ParseId(std::string_view s, int& out) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}
}  // namespace

namespace {
// The split is at the first colon, so "1:2:3" leaves "2:3" for the second number, which ParseId
// refuses. If the second half fails, a may already be overwritten.
bool ParsePair(std::string_view text, int& a, int& b) {
  const size_t colon = text.find(':');
  return colon != std::string_view::npos && ParseId(text.substr(0, colon), a) && ParseId(text.substr(colon + 1), b);
}

// --quick-match, --length, --special, --autoplay, --matches, --start-minute, --start-score.
bool ApplyQuickMatchOptions(const GameOptions& options, std::string& error) {
  SpecialMode special = SpecialMode::None;
  if (!options.special.empty()) {
    // The name must match a table entry exactly. The flag is needed because None is itself a valid
    // entry, so the value alone can't tell a hit from a miss.
    bool found = false;
    for (const auto& [name, value] : kSpecialModeNames)
      if (options.special == name) {
        special = static_cast<SpecialMode>(value);
        found = true;
      }
    if (!found) {
      error = "--special: no rule variant \"" + options.special +
              "\" (None, MaxPower, RandomPower, BouncyBall, NoGoalies, FastPlayers)";
      return false;
    }
  }
  MatchStartOverride start;
  if (options.startMinute) start.minute = static_cast<int>(*options.startMinute);
  if (!options.startScore.empty()) {
    // ParsePair lets negative numbers through, so "-1:0" parses and is turned down by the range
    // test, as is "100:0".
    if (!ParsePair(options.startScore, start.home, start.away) || start.home < 0 || start.away < 0 || start.home > 99 ||
        start.away > 99) {
      error = "--start-score wants HOME:AWAY goals from 0 to 99, not \"" + options.startScore + "\"";
      return false;
    }
    // The flag tells a requested 0:0 from no --start-score.
    start.hasScore = true;
  }
  if (options.matches > 1 && !options.autoplay) {
    error = "--matches needs --autoplay (a user plays one match at a time)";
    return false;
  }
  const bool matchFlags = options.length || !options.special.empty();
  if (matchFlags && !options.quickMatch) {
    error = "--length and --special need --quick-match";
    return false;
  }
  // Without --quick-match the clock and score are those of the first match the menu starts.
  GameInfo::Instance()->SetMatchStart(start, !options.quickMatch);
  // The start override is already stored at this point, so --start-minute and --start-score work
  // without --quick-match; the rest of the function sets up the quick match itself.
  if (!options.quickMatch) return true;
  GameInfo* info = GameInfo::Instance();
  // ApplyMatchOptions has already put the teams, stadium and weather into GameInfo. They are
  // copied out before ResetGame and written back below, so the reset can't lose them.
  const int home = info->HomeTeamId(), away = info->AwayTeamId();
  const int stadium = info->StadiumID(), weather = info->WeatherID();
  info->ResetGame();
  info->SetQuickMatchGame(false);
  // The user's side is home in the home kit, the computer's away in its own kit; with --autoplay
  // the computer plays the user's side too, and the result is still the user's.
  info->SetHomeTeamId(home, true, KitType::Home);
  info->SetAwayTeamId(away, false, KitType::Away);
  // Without --length the value 1 is used, and without --special the variant stays None.
  info->SetGameParams(stadium, weather, static_cast<int>(options.length.value_or(1)), special);
  return true;
}
}  // namespace

// Defined in MatchModeOptions.cpp. The two signatures must stay the same or the program won't
// link.
bool ApplyGameTypeOptions(const GameOptions& options, std::string& error);

// The --teams, --stadium and --weather values are all checked before the first write to GameInfo.
// The two helpers called at the end do their own checks later, so when one of them fails the
// values written here remain.
bool ApplyMatchOptions(const GameOptions& options, std::string& error) {
  // Text that ParseGeneration gives no value for falls back to the second generation without an
  // error, separately for field players and keepers.
  FootballerTemplates::SetGenerations(
      FootballerTemplates::ParseGeneration(options.playerGeneration).value_or(PlayerGeneration::Second),
      FootballerTemplates::ParseGeneration(options.keeperGeneration).value_or(PlayerGeneration::Second));
  int home = 0, away = 0;
  if (!options.teams.empty()) {
    const size_t colon = options.teams.find(':');
    if (colon == std::string::npos || !ParseId(std::string_view(options.teams).substr(0, colon), home) ||
        !ParseId(std::string_view(options.teams).substr(colon + 1), away)) {
      error = "--teams wants HOME:AWAY team ids, not \"" + options.teams + "\"";
      return false;
    }
    TeamDatabase* teams = Database::Teams();
    // The home id is looked up first, so with two unknown ids the message names the home one.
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
  // Id 0 skips the lookup and is passed on to GameInfo as it is.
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
    // Only the id changes; who controls the side and which kit it wears are read back and kept.
    info->SetHomeTeamId(home, info->HomeTeamIsPc(), info->HomeTeamKitType());
    info->SetAwayTeamId(away, info->AwayTeamIsPc(), info->AwayTeamKitType());
  }
  // SetGameParams takes all four values at once, so those not given are filled with the current
  // ones. With --weather 2 alone, stadium, length and variant stay as they were.
  if (options.stadium || options.weather)
    info->SetGameParams(static_cast<int>(options.stadium.value_or(info->StadiumID())),
                        static_cast<int>(options.weather.value_or(info->WeatherID())), info->MatchLength(),
                        info->SpecialMode());
  // The order is fixed: the quick-match step resets the game and writes both sides, so the mode
  // must come second or its sides would be overwritten. A failure in the first step skips the
  // second.
  return ApplyQuickMatchOptions(options, error) && ApplyGameTypeOptions(options, error);
}
