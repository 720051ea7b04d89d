/*
 * Holds a fixture's display data between the code that fills it and SeasonScheduleRow::Setup,
 * which reads it; home and away are replaced together, names apart from badges.
 */
#pragma once
// What one fixture row shows of its two clubs: names and badges, home first.
#include <string>

#include "engine/ui/Sprite.h"

class SeasonScheduleGameInfo {
 public:
  const std::string& HomeTeamName() const { return _homeTeamName; }
  const std::string& AwayTeamName() const { return _awayTeamName; }
  const pw::ui::SpritePtr& HomeTeamLogo() const { return _homeTeamLogo; }
  const pw::ui::SpritePtr& AwayTeamLogo() const { return _awayTeamLogo; }
  // Taken by value and moved in, so passing temporaries costs no string copy.
  void SetNames(std::string home, std::string away) {
    _homeTeamName = std::move(home);
    _awayTeamName = std::move(away);
  }
  void SetLogos(pw::ui::SpritePtr home, pw::ui::SpritePtr away) {
    _homeTeamLogo = std::move(home);
    _awayTeamLogo = std::move(away);
  }

 private:
  std::string _homeTeamName, _awayTeamName;
  pw::ui::SpritePtr _homeTeamLogo, _awayTeamLogo;
};
