#pragma once
// The team editor, one window of the menu with two pages. The team page: clubs or nations, region
// arrows, the team grid with a mark on every edited team, the selected team's roster, card and
// shirt, and the edit button, locked until the team is unlocked once with a rewarded video. The
// editing page: eleven lines of first name, surname and number, and restore-all. Edits are saved
// the moment an entry is accepted.
#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/content/TeamEnums.h"
#include "game/ui/screens/QuickMatchTeam.h"
#include "game/ui/screens/TeamRoster.h"
#include "game/ui/shell/ConfirmWindow.h"
#include "game/ui/shell/MenuContracts.h"
#include "game/ui/shell/MenuWindow.h"

namespace pw::ui {
class Button;
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace pw::ui
class Bublinka;
class QuickMatchPlayerModel;
class QuickMatchRosterPlayer;
class QuickMatchScrollRect;
class QuickMatchSelectedTeam;
class TeamCustomizationCustomPlayer;
class TeamCustomizationProgress;
class TeamDefinition;

class TeamCustomization : public MenuWindow, public ITeamCustomization, public IConfirmWindowClient, public ITeamCellOwner {
 public:
  static constexpr const char* UnlockedKey = "editTeamsUnlocked";

  TeamCustomization();

  // --- ITeamCustomization
  void Setup() override;
  void RefreshTeam() override;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Show() override;
  void Hide() override;
  void BackClicked() override;
  void TeamClicked(QuickMatchTeam* entry, pw::ui::PointerEventData* eventData) override;
  void SwitchType(bool nations);
  void SwitchGroup(bool increase);
  void AcceptClicked();
  void ShowConfirmWindow();
  void DialogCancel() override {}
  void DialogConfirm() override;
  void DialogHideCallback() override;
  void OnConnectionStatusDone();
  void OnConnectionStatusTimeout();
  pw::Routine EditTeam_Coroutine();

  // --- the editing page
  void SetTeamCustomization();
  void SaveCustomizedPlayer(TeamCustomizationCustomPlayer* line, bool dontSave);
  void SaveCustomizedTeam();
  void RestoreAll();
  bool IsCurrentTeamEdited() const;
  void UpdatePlayerName(TeamCustomizationCustomPlayer* line);
  void UpdatePlayerNameLastEdited();
  void UpdatePlayerMesh(bool isGoalkeeper);
  bool SameNumberCheck(int id, int number) const;

  // Position label of line i: GK, DL, DC, DC, DR, ML, MC, MC, MR, FC, FC; "" outside 0..10.
  static std::string PositionLabel(int i);
  // The ids in a stored "editTeamsUnlocked" text ("12,40,"); empty and unreadable pieces skipped.
  static std::set<int> ParseUnlocked(const std::string& stored);
  // The canvas scaler's width/height match for a screen aspect ratio.
  static float MatchForAspect(float aspect);

  // State, read by tests and the trace.
  bool Editing() const { return _teamCustomization; }
  int SelectedTeamId() const { return _teamId; }
  bool TeamUnlocked() const { return _teamUnlocked; }
  bool UnlockRunning() const { return _playClicked; }
  bool WaitingForConnectionCheck() const { return _waitingForConnectionCheck; }
  TeamType CurrentTeamType() const { return _teamType; }
  TeamTypeFlag Filter() const { return filterFlag; }
  int TeamsLength() const { return teamsLength; }
  const std::vector<pw::Ref<QuickMatchTeam>>& Teams() const { return teams; }
  const TeamRoster::Lines& Roster() const { return roster; }
  const std::array<pw::Ref<TeamCustomizationCustomPlayer>, TeamRoster::Size>& Lines() const { return customizationRoster; }
  const std::string& ShirtText() const { return _shirtText; }

  // Scene settings.
  pw::Ref<pw::ui::Canvas> teamSelectCanvas, teamCustomizationCanvas, buttonsCanvas;
  pw::Ref<QuickMatchSelectedTeam> team;
  pw::Ref<QuickMatchPlayerModel> playerModel;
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
  pw::Ref<pw::ui::Image> nationsHighlight, clubsHighlight;
  pw::Ref<pw::ui::Text> nationsButtonText, clubsButtonText;
  pw::Ref<pw::ui::RectTransform> nationsButtonIcon, clubsButtonIcon;
  pw::Ref<pw::ui::Button> restoreButton;
  pw::Ref<pw::ui::Text> editButtonText, editButtonUnlockText;
  pw::Ref<pw::ui::Image> editButtonImageTr;
  pw::Ref<Bublinka> bublinka;
  std::function<TeamCustomizationCustomPlayer*(pw::Transform* parent)> customPlayerPrefab;
  pw::Ref<pw::ui::RectTransform> customPlayerParent;
  float customPlayerHeight = 44.0f;

 private:
  void Init();
  void SetCanvases(bool selection);
  void SetupEditButton(bool skipCheck);
  void SetupTeamList(TeamTypeFlag filter);
  void SetupTeamID(const TeamDefinition* def, pw::Vector3 position);
  void SetupDefaultTeam();
  void SetRoster();
  void PrintShirt(const std::string& surname, int number);
  void Click();
  void TraceEditor();
  void HideBubble();
  MainMenu* Menu() const;
  TeamCustomizationProgress& Edits();

  bool _teamCustomization = false;
  int _teamId = 0;
  int teamsLength = 0;
  std::vector<pw::Ref<QuickMatchTeam>> teams;
  TeamRoster::Lines roster;
  TeamType _teamType = TeamType::Club;
  TeamTypeFlag filterFlag = TeamTypeFlag::Europe;
  std::array<pw::Ref<TeamCustomizationCustomPlayer>, TeamRoster::Size> customizationRoster;
  TeamCustomizationProgress* _teamCustomizationProgress = nullptr;
  bool init = false;
  pw::Ref<TeamCustomizationCustomPlayer> lastEditedPlayer;
  bool _teamUnlocked = false;
  std::vector<TeamTypeFlag> groupsFilter;
  bool _canConnect = false;
  bool _playClicked = false;
  bool _waitingForConnectionCheck = false;
  pw::RoutineId _unlockRun;
  std::string _shirtText;
  pw::Subscription _checkDone, _checkTimeout;
};
