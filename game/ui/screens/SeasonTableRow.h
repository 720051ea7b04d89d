#pragma once
// One row of the league table. The compact row shows number, badge, name, games played and points;
// a row with a wins text (the detailed table) also wins, draws, losses and the goals.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace pw::ui {
class Image;
class Text;
}  // namespace pw::ui
class SeasonProgressTeam;
class TeamDefinition;

class SeasonTableRow : public pw::Component {
 public:
  // The user's row background, (0, 0, 28, 100) in bytes.
  static constexpr unsigned char MyRowBg[4] = {0, 0, 28, 100};

  void Setup(int iNum, const SeasonProgressTeam& team, const TeamDefinition& teamData, bool myTeam,
             bool groupPhaseIsDone, bool shortName);
  // "+4", "0", "-2".
  static std::string GoalDiffText(int diff);

  pw::Ref<pw::ui::Image> bg;
  pw::Ref<pw::ui::Text> num;
  pw::Ref<pw::ui::Image> logo;
  pw::Ref<pw::ui::Text> clubName, matchesPlayed, wins, draws, loses, goalsForward, goalsAgainst, goalDiff, points;
  pw::Ref<pw::ui::Image> qualifierIcon;  // optional
};
