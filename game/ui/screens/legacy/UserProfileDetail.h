#pragma once
// The older squad page of the running season or tournament: the chosen team's squad as a
// formation picture, a compact list and a statistics table sorted by points, goals or assists;
// the next match's two flags with a play button; once the competition is over, the final place.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/ui/shell/ConfirmWindow.h"
#include "game/ui/shell/HelpWindow.h"
#include "game/ui/shell/MenuWindow.h"

namespace pw {
class GameObject;
}
namespace pw::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace pw::ui
namespace teamui {
class Team;
}
class FormationSO;
class ISeasonScreen;
class ITournamentScreen;
class TeamDefinition;
class TeamStats;
class UserProfileDetailRow;

class UserProfileDetail : public MenuWindow, public IConfirmWindowClient, public IHelpWindowClient {
 public:
  enum Sort { SortSquad = 0, SortByPoints = 1, SortByGoals = 2, SortByAssists = 3 };
  // Entries of `normalWindow`: those before the last two hide for the detailed view.
  static constexpr int RunningPanel = 3, CompletedPanel = 4;

  void Show() override;
  void Hide() override;
  void SetTeams(int homeID, int awayID, int gameType);

  void SortPoints();
  void SortGoals();
  void SortAssists();
  void SortDefault();
  void RowsPositionsUpdate();

  void OpenDetailedWindow();
  void CloseDetailedWindow();
  void BackClicked() override;
  void PlayClicked();
  void TitleClicked();
  void StartNew();
  void ShowHelpWindow();
  int GetMatchType() const { return matchType; }

  void DialogConfirm() override;
  void DialogCancel() override {}
  void DialogHideCallback() override;
  void DialogHelpPopupHideCallback() override;

  // State, read by tests.
  const std::vector<UserProfileDetailRow*>& Players() const { return players; }
  const std::vector<UserProfileDetailRow*>& DefaultSort() const { return defaultSort; }
  int Sorted() const { return sorted; }
  bool SortedUp() const { return sortedUp; }
  bool DetailedWindowOpen() const { return detailedWindowOpen; }
  const pw::Color& CompetitionColor() const { return color; }
  const TeamDefinition* TeamA() const { return teamA; }
  const TeamDefinition* TeamB() const { return teamB; }

  // Scene settings.
  std::shared_ptr<FormationSO> formation;
  pw::Ref<teamui::Team> homeTeam, awayTeam;
  // The screens that play the next match; the hub's registered screens when unset.
  ITournamentScreen* playoffTree = nullptr;
  ISeasonScreen* seasonMainTable = nullptr;
  pw::Ref<pw::ui::Text> title;
  pw::Ref<pw::ui::Image> titleGradient, playButton, playIcon, triangle, triangleDetail;
  // Row templates and their heights in the containers' units.
  std::function<UserProfileDetailRow*(pw::GameObject* parent)> playerPrefab, playerDetailedPrefab;
  float playerHeight = 60, playerDetailedHeight = 60;
  pw::Ref<pw::ui::RectTransform> squadContents, squadDetailedContents;
  std::vector<pw::Ref<pw::GameObject>> normalWindow;
  pw::Ref<pw::GameObject> detailedWindow;
  std::vector<pw::Ref<pw::ui::Image>> formationDresses;
  std::vector<pw::Ref<pw::ui::Text>> formationNumber;
  pw::Ref<pw::ui::Image> completedTitleTop, completedTitleBottom, completedLogo;
  pw::Ref<pw::ui::Text> completedTitle, completedFinalPos, completedPos, completedAffix;
  pw::Ref<pw::ui::Button> startNewButton;
  std::vector<pw::Ref<pw::ui::Image>> playButtonImgs;
  pw::Ref<pw::ui::Text> playButtonText;
  pw::Color goalkeeperColor = pw::Color::FromBytes(208, 255, 0, 255);

 private:
  template <class Up, class Down>
  void SortBy(int code);
  void ClickSound();
  void Completed(int teamId);

  const TeamDefinition* teamA = nullptr;
  const TeamDefinition* teamB = nullptr;
  std::vector<UserProfileDetailRow*> players, defaultSort;
  std::shared_ptr<TeamStats> _stats;
  int sorted = SortSquad;
  bool sortedUp = false;
  int matchType = 0;
  bool detailedWindowOpen = false;
  pw::Color color{1, 1, 1, 1};
};
