#pragma once
// The older quick-match window: a team strip per side, a nations / clubs toggle, random and
// play. It keeps the last quick match's teams when it comes back from one.
#include "engine/core/Ref.h"
#include "game/content/TeamEnums.h"
#include "game/ui/screens/QuickMatchTeam.h"
#include "game/ui/shell/MenuWindow.h"

class TeamSelectMenu;
class TwoValueTextToggle;

class QuickMatch : public MenuWindow {
 public:
  struct Defaults {
    int home, away;
  };
  // Our clubs are numbered from 101: clubs 3 and 11 of the list are ids 103 and 111.
  static constexpr Defaults NationDefaults{2, 1}, ClubDefaults{103, 111};

  void Start() override;
  void Randomize();
  void SwitchSide(TeamSelectType s);
  void TeamSelected(TeamSelectType type, int id);
  void PlayClicked();

  int HomeTeamId() const { return _homeTeamId; }
  int AwayTeamId() const { return _awayTeamId; }
  TeamType ShownType() const;

  pw::Ref<TeamSelectMenu> homeSelect, awaySelect;
  pw::Ref<TwoValueTextToggle> teamTypeToggle;

 private:
  void SetupTeams(TeamType type);
  void TeamTypeToggled();
  int _homeTeamId = 0, _awayTeamId = 0;
};
