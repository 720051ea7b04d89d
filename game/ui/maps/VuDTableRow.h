#pragma once
// One line of a group-stage table: position, flag, club, played, (wins, draws, losses, goals,
// difference when the row has them) and points; the user's club in the season colour on black.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace pw::ui {
class Image;
class Text;
}  // namespace pw::ui
class SeasonProgressTeam;
class TeamDefinition;

class VuDTableRow : public pw::Component {
 public:
  void Setup(int iNum, const SeasonProgressTeam& team, const TeamDefinition& teamData, bool myTeam);

  pw::Ref<pw::ui::Image> bg;
  pw::Ref<pw::ui::Text> num;
  pw::Ref<pw::ui::Image> logo;
  pw::Ref<pw::ui::Text> clubName, matchesPlayed, wins, draws, loses, goalsForward, goalsAgainst, goalDiff, points;
};
