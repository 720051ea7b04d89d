/*
 * Builds a sorted list of teams for one type and region, feeds it to the carousel and follows the
 * centred team. Filling the carousel calls back into SelectItemById, as scrolling does later, and
 * that method updates the name, the ratings and the remembered id. Accept and Back both go through
 * the hub, where the context given to Show decides which call is made. A flag ties the built list
 * to the current type and filter, so repeated setups cost nothing.
 */
#include "game/ui/screens/legacy/SelectTeamWindow.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/content/Database.h"
#include "game/content/DescriptorArt.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/services/Vud.h"
#include "game/ui/base/Team.h"
#include "game/ui/screens/QuickMatchNew.h"
#include "game/ui/screens/legacy/SelectTeamScrollRect.h"
#include "game/ui/shell/MainMenu.h"

void SelectTeamWindow::Start() {
  BaseScrollRectWindow::Start();
  _started = true;
  // These are also the fields' default values, so the filter need not change here; the list is
  // still built because _setup starts false.
  Setup(TeamType::Nation, TeamTypeFlag::Europe);
  UpdateTitle();
}

void SelectTeamWindow::OnEnable() {
  BaseScrollRectWindow::OnEnable();
  _language = Vud::LanguageChanged().Subscribe([this] { LocalizationChanged(); });
  // The subscription lasts while the window is enabled. A language change in between goes unheard,
  // so enabling counts as one.
  _localizationChanged = true;
  UpdateTitle();
}

void SelectTeamWindow::OnDisable() {
  _language = {};
  BaseScrollRectWindow::OnDisable();
}

void SelectTeamWindow::Setup(TeamType type, TeamTypeFlag filterFlags) {
  if (type != teamType || filterFlags != filterFlag) {
    // Marks the list stale, otherwise SetupTeams would keep the teams of the former filter.
    _setup = false;
    teamType = type;
    filterFlag = filterFlags;
    UpdateTitle();
  }
  SetupTeams();
}

void SelectTeamWindow::UpdateTitle() {
  if (pw::ui::Text* t = titleText.Get())
    t->SetText(Vud::Get(teamType == TeamType::Club ? "season_choose" : "tournament_choose", Vud::NotTranslated));
}

void SelectTeamWindow::SetupTeams() {
  if (_setup) return;
  const TeamDatabase* db = Database::Teams();
  // Returns with _setup still false, so a later call tries again once the database exists.
  if (!db) return;
  sortedTeams.clear();
  // Addresses are kept, not copies, so the definitions must outlive this list.
  for (const TeamDefinition& d : db->GetTeamsByType(teamType, filterFlag)) sortedTeams.push_back(&d);
  std::sort(sortedTeams.begin(), sortedTeams.end(), SelectTeamItemComparer{});
  _upperNames.clear();
  // Filled after the sort because SelectItemById uses a team's place in sortedTeams as the index
  // here.
  for (const TeamDefinition* d : sortedTeams) _upperNames.push_back(pw::ui::Utf8::ToUpper(d->Name()));
  teams.clear();
  const bool zeri = filterFlag == TeamTypeFlag::Zeri;
  for (const TeamDefinition* d : sortedTeams) {
    ScrollViewCellData item;
    item.state = 1;
    item.sprite = DescriptorArt::Sprite(zeri ? d->AlternateFlag() : d->Flag());
    item.teamId = d->ID();
    teams.push_back(std::move(item));
  }
  // UpdateData calls SelectItemById before it returns, so the sorted list and the capitals must be
  // complete by now.
  if (SelectTeamScrollRect* s = scrollRect.Get()) s->UpdateData(teams, 0, true);
  _setup = true;
}

void SelectTeamWindow::Show(SelectTeamContext context) {
  BaseScrollRectWindow::Show();
  _callbackContext = context;
  if (SelectTeamScrollRect* s = scrollRect.Get()) s->SetEnabled(true);
  if (_localizationChanged) {
    _localizationChanged = false;
    // Force is needed because the id has not changed and the call would otherwise return at once.
    SelectItemById(_selectedTeamId, true);
  }
}

void SelectTeamWindow::Hide() {
  if (SelectTeamScrollRect* s = scrollRect.Get()) s->SetEnabled(false);
  BaseScrollRectWindow::Hide();
}

void SelectTeamWindow::SelectItemById(int id, bool force) {
  // The carousel repeats the centred team while it moves, and this test drops the repeats.
  if (id == _selectedTeamId && !force) return;
  const TeamDatabase* db = Database::Teams();
  const TeamDefinition* d = db ? db->GetTeamById(id) : nullptr;
  if (!d) return;
  if (pw::ui::Text* t = selectedTeamName.Get()) {
    // Searched by address. A team outside the current list has no prepared capitals and gets them
    // made on the spot.
    const auto it = std::find(sortedTeams.begin(), sortedTeams.end(), d);
    if (it != sortedTeams.end()) t->AssignText(_upperNames[static_cast<size_t>(it - sortedTeams.begin())]);
    else t->SetText(pw::ui::Utf8::ToUpper(d->Name()));
  }
  if (teamui::TeamStatsUI* s = stats.Get()) s->SetStats(d->Stats());
  _selectedTeamId = id;
}

void SelectTeamWindow::AcceptClicked() {
  MainMenu* m = MainMenu::Instance();
  if (!m) return;
  switch (_callbackContext) {
    case SelectTeamContext::CareerCopa: m->SelectCopaTeamByID(_selectedTeamId, false, false); break;
    case SelectTeamContext::CareerBasics: m->SelectCareerTeamByID(_selectedTeamId, false); break;
    default: m->SelectTeamByID(_selectedTeamId, teamType); break;
  }
}

void SelectTeamWindow::BackClicked() {
  MainMenu* m = MainMenu::Instance();
  if (!m) return;
  switch (_callbackContext) {
    // Going back passes the team the hub already holds, not the one last centred here, so browsing
    // alone does not change the choice.
    case SelectTeamContext::CareerCopa: m->SelectCopaTeamByID(m->SelectedCopaTeamID(), false, true); break;
    case SelectTeamContext::CareerBasics: m->SelectCareerTeamByID(m->SelectedCareerTeamID(), false); break;
    default: m->BackClicked(false); break;
  }
}

void SelectTeamWindow::LocalizationChanged() {
  _localizationChanged = true;
  UpdateTitle();
}
