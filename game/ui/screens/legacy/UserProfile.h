#pragma once
// The older competition card: the running season's or tournament's team with its ratings and
// record so far, and a button that continues it or starts a new one (asking before a running
// one is abandoned).
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/shell/ConfirmWindow.h"
#include "game/ui/shell/MenuWindow.h"

namespace pw {
class GameObject;
}
namespace pw::ui {
class Text;
}
namespace teamui {
class Team;
class TeamStat;
}  // namespace teamui
class TeamDefinition;
class TournamentProgress;

class UserProfile : public MenuWindow, public IConfirmWindowClient {
 public:
  struct Record {
    int wins = 0, draws = 0, losses = 0;
  };
  // Wins, draws and losses of `team` in stages 0 to 2 of a tournament (the final is not counted).
  static Record TournamentRecord(const TournamentProgress& progress, int team);

  void Setup(int type);
  void ContinueClicked();
  void ShowConfirmWindow(bool season);
  void DialogConfirm() override;
  void DialogCancel() override {}
  void DialogHideCallback() override;
  void BackClicked() override;
  void ContinueSeasonClicked() {}
  void ContinueTournamentClicked() {}

  int ProfileType() const { return _profileType; }
  const TeamDefinition* TeamB() const { return teamB; }

  pw::Ref<pw::ui::Text> title, tournamentButton;
  pw::Ref<teamui::Team> tournamentTeam;
  std::vector<pw::Ref<pw::GameObject>> noTournamentObjects, tournamentObjects;
  std::array<pw::Ref<teamui::TeamStat>, 3> teamStats, tournamentStats;

 private:
  const TeamDefinition* teamB = nullptr;
  bool resetSeason = false;
  int _profileType = 0;
};
