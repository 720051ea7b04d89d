#pragma once
// The older pre-match window of a season or tournament fixture: both teams' names, flags and
// ratings, and a play button that plays the fixture through its competition's screen.
#include <array>

#include "engine/core/Ref.h"
#include "game/ui/shell/MenuWindow.h"

namespace pw::ui {
class Image;
class Text;
}  // namespace pw::ui
namespace teamui {
class Team;
class TeamStat;
}  // namespace teamui
class ISeasonScreen;
class ITournamentScreen;
class TeamDefinition;

class MatchPreview : public MenuWindow {
 public:
  static constexpr pw::Color TitleColor = pw::Color::FromBytes(131, 255, 244);

  void SetTeams(int homeID, int awayID, int gameType);
  void PlayClicked();
  void BackClicked() override;

  int MatchType() const { return matchType; }
  const TeamDefinition* TeamA() const { return teamA; }
  const TeamDefinition* TeamB() const { return teamB; }

  pw::Ref<teamui::Team> homeTeam, awayTeam;
  std::array<pw::Ref<teamui::TeamStat>, 3> homeStats, awayStats;
  // The screens that play the fixture; the hub's registered screens when unset.
  ITournamentScreen* playoffTree = nullptr;
  ISeasonScreen* seasonMainTable = nullptr;
  pw::Ref<pw::ui::Text> title;
  pw::Ref<pw::ui::Image> playButton, playIcon;

 private:
  const TeamDefinition* teamA = nullptr;
  const TeamDefinition* teamB = nullptr;
  int matchType = 0;
};
