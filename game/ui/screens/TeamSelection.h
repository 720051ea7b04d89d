#pragma once
// The team picker, one window of the menu scene with two pages: the grid page, where a team is
// picked for a new season or tournament, the career, Zeri or VuD; and the overview page of a
// running season or tournament (the team's card and shirt, the round, wins, draws and losses,
// continue and start-new). The hub fills it and shows it; a pick goes back to the hub.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/content/TeamEnums.h"
#include "game/ui/screens/QuickMatchTeam.h"
#include "game/ui/screens/TeamRoster.h"
#include "game/ui/shell/ConfirmWindow.h"
#include "game/ui/shell/MenuContracts.h"
#include "game/ui/shell/MenuWindow.h"

namespace pw::ui {
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace pw::ui
namespace teamui {
class TeamStat;
}
class GenericPlayoffProgress;
class QuickMatchPlayerModel;
class QuickMatchRosterPlayer;
class QuickMatchScrollRect;
class QuickMatchSelectedTeam;
class SeasonProgress;
class SeasonSchedule;
class TeamCustomizationProgress;
class TeamDefinition;

class TeamSelection : public MenuWindow, public ITeamSelection, public ITeamCellOwner, public IConfirmWindowClient {
 public:
  struct Counts {
    int wins = 0, draws = 0, losses = 0;
    bool operator==(const Counts&) const = default;
  };

  TeamSelection();

  // --- ITeamSelection
  void SetupTeamSelect(SelectTeamContext context, TeamTypeFlag flag, TeamType type) override;
  void SetupModeInfo(int type) override;

  void Show() override;
  void Hide() override;
  void BackClicked() override;
  void TeamClicked(QuickMatchTeam* entry, pw::ui::PointerEventData* eventData) override;
  void AcceptClicked();
  void SwitchGroup(bool increase);
  void ContinueClicked();
  void ShowConfirmWindow();
  void DialogCancel() override {}
  void DialogConfirm() override;
  void DialogHideCallback() override;
  void SetupTeams();
  void SetFilter(TeamTypeFlag flag);
  TeamTypeFlag RandomFilter() const;
  void Init();

  // The region label's text for a filter.
  static std::string GetFilterTypeVud(TeamTypeFlag flag);
  // The overview's round line and counts of a team: a tournament's legs stage by stage, a season's
  // row of the table. Missing progress or rows give none.
  static std::string TournamentRound(const GenericPlayoffProgress* progress, int teamId);
  static Counts TournamentCounts(const GenericPlayoffProgress* progress, int teamId);
  static std::string SeasonRound(SeasonProgress* progress, SeasonSchedule* schedule, int teamId, bool& loaded);
  static Counts SeasonCounts(const SeasonProgress* progress, int teamId);

  // State, read by tests and the trace.
  bool OnGridPage() const { return _teamSelection; }
  int SelectedTeamId() const { return _teamId; }
  int TeamsLength() const { return teamsLength; }
  const std::vector<pw::Ref<QuickMatchTeam>>& Teams() const { return teams; }
  TeamTypeFlag Filter() const { return filterFlag; }
  SelectTeamContext Context() const { return _callbackContext; }
  TeamType CurrentTeamType() const { return _teamType; }
  int ProfileType() const { return _profileType; }
  const TeamRoster::Lines& Roster() const { return roster; }
  // What the shirt has printed on its back: "NAME NUMBER", or "" when blank.
  const std::string& ShirtText() const { return _shirtText; }
  Counts ShownCounts() const { return _counts; }

  // Scene settings.
  pw::Ref<pw::ui::Canvas> infoCanvas, teamSelectCanvas;
  pw::Ref<QuickMatchSelectedTeam> team, infoTeam;
  pw::Ref<QuickMatchPlayerModel> playerModel;
  pw::Ref<pw::ui::Text> roundText;
  std::array<pw::Ref<teamui::TeamStat>, 3> modeStats;
  std::function<QuickMatchRosterPlayer*(pw::Transform* parent)> rosterPlayerPrefab;
  pw::Ref<pw::ui::RectTransform> rosterParent;
  float rosterLineHeight = 30.0f;
  std::function<QuickMatchTeam*(pw::Transform* parent)> teamPrefab;
  pw::Vector2 teamCellSize{160.0f, 150.0f};
  pw::Ref<QuickMatchScrollRect> teamSelectScrollRect;
  pw::Ref<pw::ui::RectTransform> teamSelector;
  pw::Ref<pw::ui::Text> teamTypeText;
  pw::Ref<pw::GameObject> leftArrow, rightArrow;
  pw::Ref<pw::ui::Image> scrollGradientTop, scrollGradientBottom;
  // The shirt stands beside the card on either page.
  pw::Ref<pw::ui::RectTransform> shirtView;
  pw::Vector2 gridShirtPosition{0, 0}, infoShirtPosition{0, 0};

 private:
  void SetCanvases(bool teamSelect);
  void SetupTeamList(TeamTypeFlag filter, int teamID);
  void SetupTeamID(const TeamDefinition* def, pw::Vector3 position);
  void SetupDefaultTeam();
  void ChangeFilter(bool increase);
  void ScrollToView();
  void SetRoster();
  void PrintShirt(const TeamPlayerDefinition* p);
  void PointNameRenderer();
  void TracePicker();
  MainMenu* Menu() const;

  bool _resetSeason = false;
  bool _teamSelection = true;
  int _teamId = 0;
  int teamsLength = 0;
  std::vector<pw::Ref<QuickMatchTeam>> teams;
  std::vector<const TeamDefinition*> sortedTeams;
  TeamRoster::Lines roster;
  TeamType _teamType = TeamType::Club;
  TeamTypeFlag filterFlag = TeamTypeFlag::Europe;
  SelectTeamContext _callbackContext = SelectTeamContext::None;
  int _profileType = 0;
  bool init = false;
  TeamCustomizationProgress* _teamCustomizationProgress = nullptr;
  std::vector<TeamTypeFlag> groupsFilter;
  std::string _shirtText;
  Counts _counts;
};
