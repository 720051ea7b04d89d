#pragma once
// The quick-match screen, also the preview of every other mode's match. Three pages, switched by
// the bools of its page animator: the roster page (both line-ups and shirts), the team page (a
// grid of team cells per side, by nations or clubs and by region) and the customisation page.
// It lives in the quick-match sub-scene, which the menu never unloads, so teams, kits and
// settings persist between openings; after a quick match GameInfo brings the last teams back.
//
// Bodies: QuickMatchNew.cpp (openings, pages, rosters, play, back), QuickMatchNewGrids.cpp (the
// team grids: placing teams, regions, taps, random).
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "game/content/GameType.h"
#include "game/content/TeamEnums.h"
#include "game/match/KitType.h"
#include "game/ui/screens/QuickMatchTeam.h"
#include "game/ui/shell/GameMode.h"
#include "game/ui/shell/MenuContracts.h"

namespace pw {
class Animator;
class GameObject;
class Transform;
namespace ui {
class Button;
class Canvas;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace pw
class QuickMatchCustomization;
class QuickMatchRosterPlayer;
class QuickMatchSelectedTeam;
class QuickMatchPlayerModel;
class QuickMatchScrollRect;
class TeamDefinition;
class TeamPlayerDefinition;
class TeamCustomizationProgress;

// Name order of every team grid: by display name in the current language's collation.
struct SelectTeamItemComparer {
  bool operator()(const TeamDefinition* a, const TeamDefinition* b) const;
};

class QuickMatchNew : public GameMode, public IQuickMatchScreen {
 public:
  // Defaults of a first quick match: two clubs of the table.
  static constexpr int DefaultHomeClubId = 107, DefaultAwayClubId = 104;
  static constexpr int PreviewFallbackHome = 2, PreviewFallbackAway = 1;
  static constexpr int RosterSize = 11;

  QuickMatchNew();

  // --- IQuickMatchScreen
  bool IsPreview() const override { return isPreview; }
  void SetupQuickMatch() override;
  void SetupMatchPreview(GameType gameType, int homeID, int awayID, const std::string& titleText, int stadiumID) override;
  void ShowCustomization() override;

  void SetupMode() override;
  void Show() override;
  void Hide() override;
  void BackClicked() override;
  // The language changed (the base window calls it then): labels at once, cells at the next Show.
  void UpdateTexts() override;
  void Update() override;
  void LateUpdate() override;

  void ShowRoster(bool audio);
  void PlayClicked();
  void TeamSelected(TeamSelectType type, int id);
  void SetDefaultCanvas() { _rosterShown = true; }
  void Init();
  void ResetAnimators();
  void SetButtons();
  void SetButtonTextWithIcon(pw::ui::Text* buttonText, pw::ui::RectTransform* iconTr, const char* translationKey);
  void SetRoster(int teamID, pw::Transform* rosterParent, std::array<pw::Ref<QuickMatchRosterPlayer>, RosterSize>& array,
                 TeamSelectType teamSelectType);

  // --- team grids (QuickMatchNewGrids.cpp)
  void SetTeamsByID(int homeTeamID, KitType homeKitType, int awayTeamID, KitType awayKitType, TeamType teamType);
  void SetupType(TeamType type, bool stayOnRoster, bool audio);
  void SetupTeams(bool stayOnRoster);
  void SwitchGroupHome(bool increase);
  void SwitchGroupAway(bool increase);
  void TeamClicked(QuickMatchTeam* team, pw::ui::PointerEventData* eventData);
  void Randomize();
  TeamTypeFlag RandomFilter() const;
  static std::string GetFilterTypeVud(TeamTypeFlag flag);
  // The region after (or before) `flag` among the offered ones, wrapping.
  TeamTypeFlag NextFilter(TeamTypeFlag flag, bool increase) const;
  // Canvas-scaler match for a screen aspect ratio.
  static float MatchForAspect(float aspect);
  // The team type a preview of that game type shows.
  static TeamType PreviewTeamType(GameType gameType);

  // State, read by tests and the trace.
  int HomeTeamId() const { return _homeTeamId; }
  int AwayTeamId() const { return _awayTeamId; }
  TeamType CurrentTeamType() const { return _teamType; }
  TeamTypeFlag FilterHome() const { return filterFlagHome; }
  TeamTypeFlag FilterAway() const { return filterFlagAway; }
  int TeamsHomeLength() const { return teamsHomeLength; }
  int TeamsAwayLength() const { return teamsAwayLength; }
  const std::vector<pw::Ref<QuickMatchTeam>>& TeamsHome() const { return teamsHome; }
  const std::vector<pw::Ref<QuickMatchTeam>>& TeamsAway() const { return teamsAway; }
  bool RosterShown() const { return _rosterShown; }
  bool CustomizationShown() const { return _customizationShown; }
  bool IsDailyChallenge() const { return isDailyChallenge; }
  const char* PageName() const;
  // What the side's shirt has printed on its back: "NAME NUMBER", or "" when blank.
  const std::string& ShirtText(bool home) const { return _shirtText[home ? 0 : 1]; }

  // Scene settings.
  pw::Ref<QuickMatchCustomization> qmCustomization;
  // Templates: builders of a roster line (per side) and of a team cell, with their sizes, which set
  // the line pitch and the grid pitch.
  std::function<QuickMatchRosterPlayer*(pw::Transform* parent, TeamSelectType side)> rosterPlayerPrefab;
  float rosterLineHeight = 30.0f;
  std::function<QuickMatchTeam*(pw::Transform* parent)> teamPrefab;
  pw::Vector2 teamCellSize{160.0f, 150.0f};
  pw::Ref<QuickMatchSelectedTeam> homeTeam, awayTeam;
  pw::Ref<pw::Animator> mainAnimator;
  pw::Ref<QuickMatchPlayerModel> homePlayerModel, awayPlayerModel;
  pw::Ref<pw::ui::RectTransform> homeRosterParent, awayRosterParent;
  pw::Ref<pw::ui::Text> homeTeamText, awayTeamText;
  pw::Ref<QuickMatchScrollRect> homeScrollRect, awayScrollRect;
  pw::Ref<pw::ui::RectTransform> homeSelector, awaySelector;
  pw::Ref<pw::ui::Text> homeType, awayType;
  pw::Ref<pw::GameObject> mpParent;
  pw::Ref<pw::ui::Text> mpTitle;
  pw::Ref<pw::GameObject> buttonsParent;
  pw::Ref<pw::ui::Button> nationsButton, clubsButton, randomButton;
  pw::Ref<pw::ui::Text> nationsButtonText, clubsButtonText, randomButtonText;
  pw::Ref<pw::ui::RectTransform> nationsButtonIcon, clubsButtonIcon, randomButtonIcon;
  pw::Ref<pw::Animator> nationsAnimator, clubsAnimator, randomAnimator;
  pw::Ref<pw::Animator> leftV, rightV;
  // The pages the page animator shows; each is active while its group is visible.
  std::vector<pw::Ref<pw::GameObject>> pages;

 private:
  struct Side;
  Side SideOf(TeamSelectType t);
  void SetupTeamList(TeamTypeFlag filterFlag, TeamSelectType side, int teamID = 0);
  void SelectTeam(TeamSelectType side, const TeamDefinition* def, pw::Vector3 selectorPos, bool panelAndShirt);
  void SetupDefaultTeam(TeamSelectType side);
  void ChangeFilter(TeamSelectType side, bool increase);
  void SetFilter(TeamSelectType side, TeamTypeFlag teamFlag);
  void RandomTeamFromGroup(TeamSelectType side, int avoid);
  void ScrollToView(QuickMatchScrollRect* scrollRect, pw::ui::RectTransform* selector);
  void UpdatePlayerModel(const TeamPlayerDefinition* playerDef, bool home);
  // The eleventh squad row (the shirt's name), or the last one of a shorter squad.
  const TeamPlayerDefinition* ShirtPlayer(int teamId) const;
  void RefreshTeamListNames(std::vector<pw::Ref<QuickMatchTeam>>& teamsList, int teamsLength);
  void PointNameRenderer();
  void PageBools(bool roster, bool teams, bool customization);
  void Sound(bool audio);
  void TracePage();
  void TraceTeam(TeamSelectType side, const char* how);

  bool isPreview = false;
  int _homeTeamId = 0, _awayTeamId = 0;
  bool isDailyChallenge = false;
  std::vector<pw::Ref<QuickMatchTeam>> teamsHome, teamsAway;
  std::vector<const TeamDefinition*> sortedTeams;
  std::array<pw::Ref<QuickMatchRosterPlayer>, RosterSize> rosterHome, rosterAway;
  TeamType _teamType = TeamType::Club;
  TeamTypeFlag filterFlagHome = TeamTypeFlag::Europe, filterFlagAway = TeamTypeFlag::Europe;
  int teamsHomeLength = 0, teamsAwayLength = 0;
  bool _setupHome = false, _setupAway = false;
  bool _rosterShown = false, _customizationShown = false;
  std::string previewTitle;
  GameType previewType = GameType::Unknown;
  bool refreshTeams = false;
  float leftVtimer = 0.0f, rightVtimer = 0.0f;
  bool init = false;
  bool rebindAnimator = false;
  TeamCustomizationProgress* _teamCustomizationProgress = nullptr;
  std::vector<TeamTypeFlag> groupsFilter;
  std::string _lastPage;
  std::string _shirtText[2];
  std::vector<pw::Subscription> _clicks;
};
