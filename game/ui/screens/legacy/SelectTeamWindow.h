#pragma once
// The older team window: the teams of a type and region as flags on the carousel, the centred
// team's name and ratings, and the pick handed to the hub.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/content/TeamEnums.h"
#include "game/ui/shell/GameMode.h"
#include "game/ui/shell/ScrollViewCell.h"

namespace pw::ui {
class Text;
}
namespace teamui {
class TeamStatsUI;
}
class SelectTeamScrollRect;
class TeamDefinition;

class SelectTeamWindow : public BaseScrollRectWindow {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Show() override { Show(SelectTeamContext::None); }
  void Show(SelectTeamContext context);
  void Hide() override;
  void BackClicked() override;
  void SelectItemById(int id, bool force) override;

  void Setup(TeamType type, TeamTypeFlag filterFlags);
  void UpdateTitle();
  void SetupTeams();
  void AcceptClicked();
  void LocalizationChanged();

  int SelectedTeamId() const { return _selectedTeamId; }
  const std::vector<ScrollViewCellData>& Teams() const { return teams; }
  SelectTeamContext Context() const { return _callbackContext; }

  TeamType teamType = TeamType::Nation;
  TeamTypeFlag filterFlag = TeamTypeFlag::Europe;
  pw::Ref<SelectTeamScrollRect> scrollRect;
  pw::Ref<pw::ui::Text> selectedTeamName;
  pw::Ref<teamui::TeamStatsUI> stats;
  pw::Ref<pw::ui::Text> titleText;

 private:
  SelectTeamContext _callbackContext = SelectTeamContext::None;
  int _selectedTeamId = -1;
  std::vector<ScrollViewCellData> teams;
  std::vector<const TeamDefinition*> sortedTeams;
  // Their names in capitals, made once per list: a scroll through the list allocates nothing.
  std::vector<std::string> _upperNames;
  bool _setup = false;
  bool _localizationChanged = false;
  bool _started = false;
  pw::Subscription _language;
};
