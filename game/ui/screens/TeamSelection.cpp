/*
 * Drives the picker's two pages from one set of state: the chosen team id, the filter, the context
 * and the flag for the page in view. The hub calls SetupTeamSelect or SetupModeInfo to fill a
 * page, and Show then enables the canvas that the flag names. On the grid page every selection
 * runs through SetupTeamID, which updates the card, the figure, the selector, the roster and the
 * shirt together. Accept and back answer the hub according to the stored context, while the
 * overview's buttons act on the competition type stored by SetupModeInfo.
 */
#include "game/ui/screens/TeamSelection.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/content/Database.h"
#include "game/content/PlayerDatabase.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/players/PlayerNameRender.h"
#include "game/progress/GenericPlayoffProgress.h"
#include "game/progress/SeasonProgress.h"
#include "game/progress/SeasonProgressTeam.h"
#include "game/progress/SeasonSchedule.h"
#include "game/progress/TeamCustomizationProgress.h"
#include "game/progress/TournamentProgress.h"
#include "game/services/Vud.h"
#include "game/ui/base/Team.h"
#include "game/ui/screens/QuickMatchNew.h"
#include "game/ui/screens/QuickMatchPlayerModel.h"
#include "game/ui/screens/QuickMatchScrollRect.h"
#include "game/ui/screens/QuickMatchSelectedTeam.h"
#include "game/ui/shell/MainMenu.h"
#include "game/ui/shell/ScrollToCenter.h"

namespace {
// Looks the context up by value for the trace; a value absent from the table reads as "None".
const char* Name(SelectTeamContext c) {
  for (const auto& [name, value] : kSelectTeamContextNames)
    if (value == static_cast<int>(c)) return name;
  return "None";
}

// A stored team id; a value failing its integrity check reads as none.
int StoredTeam(const char* key) {
  int id = 0;
  return GameData::GetInt(key, id) ? id : 0;
}

// Takes goals from the picked team's side, so swapping the arguments would turn wins into losses.
void Count(TeamSelection::Counts& c, int mine, int theirs) {
  if (mine == theirs) ++c.draws;
  else if (mine > theirs) ++c.wins;
  else ++c.losses;
}
}  // namespace

// The order here is the order in which the arrows step through the regions.
TeamSelection::TeamSelection() { groupsFilter = {TeamTypeFlag::Europe, TeamTypeFlag::America, TeamTypeFlag::Other}; }

// A menu set on the window wins over the global instance. The result can still be null, so callers
// test it.
MainMenu* TeamSelection::Menu() const { return mainMenu ? mainMenu.Get() : MainMenu::Instance(); }

// --- showing and the pages

void TeamSelection::Init() {
  // Runs its body once. Show must call this before SetCanvases, or the first showing would switch
  // off the page it had just enabled.
  if (init) return;
  init = true;
  for (pw::ui::Canvas* c : {infoCanvas.Get(), teamSelectCanvas.Get()})
    if (c) c->SetEnabled(false);
}

void TeamSelection::Show() {
  MenuWindow::Show();
  Init();
  // A setup call may have enabled a page before the first Show, and Init has then just disabled
  // it; this restores the page from the flag.
  SetCanvases(_teamSelection);
  if (QuickMatchPlayerModel* m = playerModel.Get()) {
    m->CurrentKitType(KitType::Home);
    m->UpdateTexture();
    m->Show();
    m->DefaultAnimation();
  }
  // Another screen may have printed into the same renderer since.
  PointNameRenderer();
  // No team has been chosen yet while the id is 0, so there is nothing to reprint.
  if (_teamId > 0) PrintShirt(TeamRoster::ShirtPlayer(_teamId));
}

// Leaves _teamSelection and _teamId alone, so the next Show comes back to the same page and team.
void TeamSelection::Hide() {
  MenuWindow::Hide();
  if (QuickMatchPlayerModel* m = playerModel.Get()) m->Hide();
  for (pw::ui::Canvas* c : {infoCanvas.Get(), teamSelectCanvas.Get()})
    if (c) c->SetEnabled(false);
}

// Keeps exactly one of the two page canvases enabled. It does not touch _teamSelection, so callers
// set that flag to match.
void TeamSelection::SetCanvases(bool teamSelect) {
  if (pw::ui::Canvas* c = teamSelectCanvas.Get()) c->SetEnabled(teamSelect);
  if (pw::ui::Canvas* c = infoCanvas.Get()) c->SetEnabled(!teamSelect);
  // One shirt serves both pages.
  if (pw::ui::RectTransform* v = shirtView.Get()) v->SetAnchoredPosition(teamSelect ? gridShirtPosition : infoShirtPosition);
}

// Has to run before a print meant for this window, since the renderer is shared and draws into
// whichever texture was set last.
void TeamSelection::PointNameRenderer() {
  MainMenu* menu = Menu();
  if (::PlayerNameRender* printer = menu ? menu->PlayerNameRender() : nullptr)
    if (QuickMatchPlayerModel* m = playerModel.Get()) printer->SetTargetTexture(m->NameTexture(), true);
}

void TeamSelection::PrintShirt(const TeamPlayerDefinition* p) {
  // Cleared first, so that a null player leaves both this text and the printed shirt blank.
  _shirtText.clear();
  MainMenu* menu = Menu();
  ::PlayerNameRender* printer = menu ? menu->PlayerNameRender() : nullptr;
  std::string name, number;
  if (p) {
    // Fetched on first use; SetRoster does the same, so either may run first.
    if (!_teamCustomizationProgress) _teamCustomizationProgress = &TeamCustomizationProgress::Instance();
    TeamRoster::ShirtPrint(*p, _teamCustomizationProgress, name, number);
    _shirtText = name + " " + number;
  }
  if (printer) printer->UpdatePlayerName(name, number, true);
}

void TeamSelection::TracePicker() {
  pw::Trace::Write("team_picker", {{"context", Name(_callbackContext)},
                                   {"flag", static_cast<int>(filterFlag)},
                                   {"type", _teamType == TeamType::Nation ? "Nation" : "Club"},
                                   {"page", _teamSelection ? "grid" : "overview"},
                                   {"team", _teamId},
                                   {"count", teamsLength}});
}

// --- the grid page

std::string TeamSelection::GetFilterTypeVud(TeamTypeFlag flag) {
  switch (flag) {
    case TeamTypeFlag::Zeri: return Vud::Get("gamemode_copa", Vud::NotTranslated);
    case TeamTypeFlag::Europe: return Vud::Get("label_europe", Vud::NotTranslated);
    case TeamTypeFlag::America: return Vud::Get("label_america", Vud::NotTranslated);
    case TeamTypeFlag::Other: return Vud::Get("label_others", Vud::NotTranslated);
    case TeamTypeFlag::VuD: return Vud::Get("gamemode_vud", Vud::NotTranslated);
    default: return QuickMatchNew::GetFilterTypeVud(flag);
  }
}

// Stores the whole choice before building the list, because SetupTeamList reads _teamType and the
// trace reads the rest. The list is asked for with team 0, which selects its first cell.
void TeamSelection::SetupTeamSelect(SelectTeamContext context, TeamTypeFlag flag, TeamType type) {
  _teamSelection = true;
  _teamType = type;
  filterFlag = flag;
  _callbackContext = context;
  if (teamTypeText) teamTypeText->SetText(GetFilterTypeVud(filterFlag));
  // The cup lists cannot be switched.
  const bool arrows = flag != TeamTypeFlag::Zeri && flag != TeamTypeFlag::VuD;
  if (leftArrow) leftArrow->SetActive(arrows);
  if (rightArrow) rightArrow->SetActive(arrows);
  if (teamTypeText) {
    // The label gives up 80 units on each side to the arrows, but only 30 when they are hidden.
    // The vertical offsets are kept as they were.
    const float inset = arrows ? 80.0f : 30.0f;
    pw::ui::RectTransform* rt = teamTypeText->rectTransform();
    rt->SetOffsetMin({inset, rt->offsetMin().y});
    rt->SetOffsetMax({-inset, rt->offsetMax().y});
  }
  // Comes before the list, because selecting the first team there already prints its shirt.
  PointNameRenderer();
  SetupTeamList(filterFlag, 0);
  SetCanvases(true);
  TracePicker();
}

void TeamSelection::SetupTeams() { SetupTeamList(filterFlag, 0); }

// Rebuilds the grid for a filter and selects teamID, or the first cell when the id is 0 or not in
// the list. Cells are pooled: `teams` only grows, and teamsLength says how many of its leading
// cells are in use. Without a team table, scroll view or content, the old grid stays as it is.
void TeamSelection::SetupTeamList(TeamTypeFlag filter, int teamID) {
  TeamDatabase* table = Database::Teams();
  QuickMatchScrollRect* scroll = teamSelectScrollRect.Get();
  if (!table || !scroll || !scroll->content) return;
  sortedTeams.clear();
  for (const TeamDefinition& d : table->GetTeamsByType(_teamType, filter)) sortedTeams.push_back(&d);
  // A stable sort keeps the table's order between teams the comparer holds equal, so the grid does
  // not shuffle from one visit to the next.
  std::stable_sort(sortedTeams.begin(), sortedTeams.end(), SelectTeamItemComparer{});
  const TeamGrid grid = TeamGrid::Picker(teamCellSize.x, teamCellSize.y);
  pw::ui::RectTransform* content = scroll->content.Get();
  const int n = static_cast<int>(sortedTeams.size());
  int made = 0;
  for (int i = 0; i < n; ++i, ++made) {
    if (i >= static_cast<int>(teams.size())) {
      QuickMatchTeam* cell = teamPrefab ? teamPrefab(&content->transform()) : nullptr;
      // A cell that cannot be made ends the list here; teamsLength then covers only the cells
      // placed so far.
      if (!cell) break;
      teams.emplace_back(cell);
    }
    QuickMatchTeam* cell = teams[static_cast<size_t>(i)].Get();
    if (!cell) continue;
    cell->transform().SetLocalPosition(grid.Cell(i));
    cell->Setup(nullptr, this, nullptr, sortedTeams[static_cast<size_t>(i)], TeamSelectType::Home, false);
    std::u32string lower = pw::ui::Utf8::Decode(sortedTeams[static_cast<size_t>(i)]->ShortName());
    for (char32_t& c : lower) c = pw::ui::Utf8::ToLower(c);
    cell->gameObject()->SetName(pw::ui::Utf8::Encode(lower));
    cell->gameObject()->SetActive(true);
  }
  teamsLength = made;
  content->SetSizeDelta({content->sizeDelta().x, grid.ContentHeight(teamsLength)});
  // Going from 20 teams to 12 hides cells 12 to 19 and keeps them for a longer list later.
  for (size_t i = static_cast<size_t>(teamsLength); i < teams.size(); ++i)
    if (QuickMatchTeam* cell = teams[i].Get()) {
      cell->gameObject()->SetActive(false);
      cell->gameObject()->SetName("disabled");
    }
  // The pointers serve only this build; later code reads the definition from the cell.
  sortedTeams.clear();
  bool found = false;
  if (teamID > 0)
    for (int i = 0; i < teamsLength; ++i)
      if (QuickMatchTeam* cell = teams[static_cast<size_t>(i)].Get(); cell && cell->TeamID() == teamID) {
        SetupTeamID(cell->TeamDef(), cell->transform().localPosition());
        found = true;
        break;
      }
  if (teamID > 0 && teamSelector) ScrollCentering::ScrollToCenter(scroll, teamSelector.Get(), 1);
  if (!found) {
    // Falling back to the first cell also returns the content to the top, where that cell is.
    SetupDefaultTeam();
    content->SetAnchoredPosition({0, 0});
  }
  // The fades show only when the list is taller than the view, that is, when there is something to
  // scroll to. Measured after the content has its new height.
  const bool taller = content->rect().height > (scroll->viewRect() ? scroll->viewRect()->rect().height : 0.0f);
  if (scrollGradientTop && scrollGradientBottom) {
    scrollGradientTop->SetEnabled(taller);
    scrollGradientBottom->SetEnabled(taller);
  }
}

// The position is the cell's own local position, so the selector must share the cells' parent
// space to land on it. A null definition changes nothing.
void TeamSelection::SetupTeamID(const TeamDefinition* def, pw::Vector3 position) {
  if (!def) return;
  _teamId = def->ID();
  if (QuickMatchSelectedTeam* card = team.Get()) card->Setup(def);
  if (QuickMatchPlayerModel* m = playerModel.Get()) m->TeamChanged(def);
  if (pw::ui::RectTransform* s = teamSelector.Get()) {
    s->transform().SetLocalPosition(position);
    s->gameObject()->SetActive(true);
  }
  // Reads _teamId, so it must follow the assignment above; it also prints the shirt.
  SetRoster();
}

// With an empty grid this does nothing, and the earlier selection stays.
void TeamSelection::SetupDefaultTeam() {
  if (teamsLength < 1 || teams.empty()) return;
  if (QuickMatchTeam* cell = teams[0].Get()) SetupTeamID(cell->TeamDef(), cell->transform().localPosition());
}

void TeamSelection::TeamClicked(QuickMatchTeam* entry, pw::ui::PointerEventData* eventData) {
  if (!eventData || !entry || !entry->TeamDef()) return;
  if (entry->TeamID() != _teamId) {
    SetupTeamID(entry->TeamDef(), entry->transform().localPosition());
  } else if (pw::ui::RectTransform* s = teamSelector.Get()) {
    s->transform().SetLocalPosition(entry->transform().localPosition());
    s->gameObject()->SetActive(true);
  }
  ScrollToView();
  TracePicker();
}

// Scrolls only when the selector stands closer than its own height to the top or bottom of the
// view. With a view 430 high and a selector 150 high, h is 65. A selector at y -565 with the
// content at 0 is below the limit of 150 - 430 = -280, so the content goes to y -65 + 565 = 500,
// which brings the selector to -65.
void TeamSelection::ScrollToView() {
  QuickMatchScrollRect* scroll = teamSelectScrollRect.Get();
  pw::ui::RectTransform* selector = teamSelector.Get();
  if (!scroll || !selector || !scroll->content) return;
  pw::ui::RectTransform* view = scroll->viewRect();
  if (!view) return;
  const float Hv = view->rect().height, Hs = selector->rect().height;
  const float Cy = scroll->content->anchoredPosition().y;
  const float Sy = selector->transform().localPosition().y;
  const float h = Hv * 0.5f - Hs;
  // Starts from the current local position so that x and z stay unchanged.
  pw::Vector3 p = scroll->content->transform().localPosition();
  if (Sy > -Hs - Cy) p.y = h - Sy;
  else if (Hs - Hv - Cy > Sy) p.y = -h - Sy;
  else return;
  scroll->LerpScroll(p);
}

void TeamSelection::SetRoster() {
  if (!_teamCustomizationProgress) _teamCustomizationProgress = &TeamCustomizationProgress::Instance();
  pw::ui::RectTransform* parent = rosterParent.Get();
  // The maker is called only for slots still without a line, so after the first full fill the same
  // lines just get new text.
  TeamRoster::Fill(roster, _teamId, _teamCustomizationProgress, rosterLineHeight, [&]() -> QuickMatchRosterPlayer* {
    return rosterPlayerPrefab && parent ? rosterPlayerPrefab(&parent->transform()) : nullptr;
  });
  // The shirt wears the eleventh footballer's name (the last of a shorter squad).
  PrintShirt(TeamRoster::ShirtPlayer(_teamId));
}

// --- regions

void TeamSelection::ChangeFilter(bool increase) {
  const int n = static_cast<int>(groupsFilter.size());
  if (n == 0) return;
  auto it = std::find(groupsFilter.begin(), groupsFilter.end(), filterFlag);
  // A filter outside the list starts at -1: stepping forward gives the first region, and stepping
  // back gives -2, which wraps to the last. From the last of three, forward gives 3 and wraps to
  // 0.
  int i = it == groupsFilter.end() ? -1 : static_cast<int>(it - groupsFilter.begin());
  i += increase ? 1 : -1;
  if (i >= n) i = 0;
  if (i < 0) i = n - 1;
  filterFlag = groupsFilter[static_cast<size_t>(i)];
  if (teamTypeText) teamTypeText->SetText(GetFilterTypeVud(filterFlag));
}

// The filter has to change first, since the list is built from it. The new region starts with its
// first team selected.
void TeamSelection::SwitchGroup(bool increase) {
  ChangeFilter(increase);
  SetupTeamList(filterFlag, 0);
  TracePicker();
}

// Changes the filter and its label but not the grid; SetupTeams rebuilds that. A filter that is
// not one of the regions becomes Europe.
void TeamSelection::SetFilter(TeamTypeFlag flag) {
  if (flag == filterFlag) return;
  filterFlag = std::find(groupsFilter.begin(), groupsFilter.end(), flag) != groupsFilter.end() ? flag : TeamTypeFlag::Europe;
  if (teamTypeText) teamTypeText->SetText(GetFilterTypeVud(filterFlag));
}

// Only picks a region; the current filter stays until SetFilter is called.
TeamTypeFlag TeamSelection::RandomFilter() const {
  if (groupsFilter.empty()) return TeamTypeFlag::Europe;
  return groupsFilter[static_cast<size_t>(pw::Random::Index(static_cast<int>(groupsFilter.size())))];
}

// --- answers to the hub

void TeamSelection::AcceptClicked() {
  MainMenu* menu = Menu();
  if (!menu) return;
  switch (_callbackContext) {
    case SelectTeamContext::CareerCopa: menu->SelectCopaTeamByID(_teamId, false, false); break;
    case SelectTeamContext::CareerVuD: menu->SelectVuDTeamByID(_teamId, false, false); break;
    case SelectTeamContext::CareerBasics: menu->SelectCareerTeamByID(_teamId, false); break;
    // Contexts outside the career also pass the team type, as the menu gets no other sign of club
    // or nation here.
    default: menu->SelectTeamByID(_teamId, _teamType); break;
  }
}

void TeamSelection::BackClicked() {
  MainMenu* menu = Menu();
  if (!menu) return;
  // Leaving a career pick hands the menu its own earlier team id, not the one highlighted in the
  // grid, so browsing does not change the choice. Other contexts, and the overview page, go back
  // through CareerClicked.
  if (_teamSelection) {
    switch (_callbackContext) {
      case SelectTeamContext::CareerBasics: menu->SelectCareerTeamByID(menu->SelectedCareerTeamID(), false); return;
      case SelectTeamContext::CareerCopa: menu->SelectCopaTeamByID(menu->SelectedCopaTeamID(), false, true); return;
      case SelectTeamContext::CareerVuD: menu->SelectVuDTeamByID(menu->SelectedVuDTeamID(), false, true); return;
      default: break;
    }
  }
  menu->CareerClicked(true);
}

// --- the overview page

std::string TeamSelection::TournamentRound(const GenericPlayoffProgress* progress, int teamId) {
  // Missing progress counts as stage -1, and any stage outside 0 to 3 reads as completed.
  const int stage = progress ? progress->GetStage(teamId, true) : -1;
  if (stage >= 0 && stage <= 3) return Vud::Get("tournament_stage" + std::to_string(stage), Vud::NotTranslated);
  return Vud::Get("label_completed", Vud::NotTranslated);
}

TeamSelection::Counts TeamSelection::TournamentCounts(const GenericPlayoffProgress* progress, int teamId) {
  Counts c;
  if (!progress) return c;
  for (int stage = 0; stage <= GenericPlayoffProgress::FinalStage; ++stage) {
    const TournamentProgressMatch* tie = progress->GetMatch(stage, teamId, false);
    // Stages are walked in order, and the first one without a full pair of teams ends the count.
    if (!tie || tie->HomeTeamId() < 1 || tie->AwayTeamId() < 1) break;
    // Goals in both legs are read from the side the team has in the tie, not leg by leg. For the
    // tie's away team, legs of 1-2 and 0-0 give one win and one draw. A leg without a result is
    // skipped.
    const bool first = tie->HomeTeamId() == teamId;
    for (const TournamentProgressMatchResult* leg : {tie->FirstGame(), tie->SecondGame()})
      if (leg) Count(c, first ? leg->HomeGoals() : leg->AwayGoals(), first ? leg->AwayGoals() : leg->HomeGoals());
  }
  return c;
}

std::string TeamSelection::SeasonRound(SeasonProgress* progress, SeasonSchedule* schedule, int teamId, bool& loaded) {
  // The games must be loaded before the schedule is asked whether the season has ended. `loaded`
  // tells the caller an empty line from a real one.
  loaded = schedule && schedule->LoadGames();
  if (!loaded) return "";
  if (schedule->SeasonEnded()) return Vud::Get("label_completed", Vud::NotTranslated);
  const std::string match = Vud::Get("career_match_1", Vud::NotTranslated);
  // Keeps the text up to its first space and puts the team's week after it: a text of "Match 1" in
  // week 5 would give "Match 5". A text without a space is kept whole.
  return match.substr(0, match.find(' ')) + " " + std::to_string(progress ? progress->GetWeek(teamId) : 0);
}

TeamSelection::Counts TeamSelection::SeasonCounts(const SeasonProgress* progress, int teamId) {
  Counts c;
  // A team without a row in the table keeps the zero counts.
  if (const SeasonProgressTeam* row = progress ? progress->GetTeamById(teamId) : nullptr)
    c = {row->NumWins(), row->NumDraws(), row->NumLoses()};
  return c;
}

// Fills the overview from the stored team id of the competition. Every type other than the
// tournament is handled as a season.
void TeamSelection::SetupModeInfo(int type) {
  _teamSelection = false;
  _profileType = type;
  MainMenu* menu = Menu();
  const bool tournament = type == Core::TypeTournament;
  const int id = StoredTeam(tournament ? Core::SelectedTournamentTeamIDKey : Core::SelectedSeasonTeamIDKey);
  // Reset before the lookup, so a missing team shows zeros and not the last competition's counts.
  _counts = {};
  const TeamDefinition* def = id > 0 && Database::Teams() ? Database::Teams()->GetTeamById(id) : nullptr;
  // An id the team table lacks shows no competition: no card, round or counts.
  if (def) {
    if (tournament) {
      const GenericPlayoffProgress* p = menu ? menu->GetTournamentProgress().get() : nullptr;
      if (roundText) roundText->SetText(TournamentRound(p, id));
      _counts = TournamentCounts(p, id);
    } else {
      bool loaded = false;
      SeasonProgress* p = menu ? menu->GetSeasonProgress().get() : nullptr;
      const std::string line = SeasonRound(p, menu ? menu->GetSeasonSchedule().get() : nullptr, id, loaded);
      if (loaded && roundText) roundText->SetText(line);
      _counts = SeasonCounts(p, id);
    }
    // Kept so that Show can print this team's shirt again when the window returns.
    _teamId = id;
    // One card can serve both pages: without an overview card, the grid's is used.
    if (QuickMatchSelectedTeam* card = infoTeam ? infoTeam.Get() : team.Get()) card->Setup(def);
    if (QuickMatchPlayerModel* m = playerModel.Get()) m->TeamChanged(def);
    PointNameRenderer();
    PrintShirt(TeamRoster::ShirtPlayer(id));
  } else if (roundText) {
    roundText->SetText("");
  }
  // This order must match modeStats, which the prefab fills as wins, draws, losses.
  const int values[] = {_counts.wins, _counts.draws, _counts.losses};
  for (size_t i = 0; i < modeStats.size(); ++i)
    if (teamui::TeamStat* s = modeStats[i].Get()) s->SetValue(values[i]);
  SetCanvases(false);
  pw::Trace::Write("team_picker", {{"context", tournament ? "Tournament" : "Season"},
                                   {"page", "overview"},
                                   {"team", def ? id : 0},
                                   {"round", roundText ? roundText->text() : ""},
                                   {"wins", _counts.wins},
                                   {"draws", _counts.draws},
                                   {"losses", _counts.losses}});
}

void TeamSelection::ContinueClicked() {
  MainMenu* menu = Menu();
  if (!menu) return;
  // The stored id is read again at the click, so the menu learns whether a team is saved now, not
  // when the page was filled.
  if (_profileType == Core::TypeTournament)
    menu->TournamentClicked(StoredTeam(Core::SelectedTournamentTeamIDKey) != 0, true);
  else if (_profileType == Core::TypeSeason)
    menu->SeasonClicked(StoredTeam(Core::SelectedSeasonTeamIDKey) != 0, true);
}

void TeamSelection::ShowConfirmWindow() {
  MainMenu* menu = Menu();
  ConfirmWindow* confirm = menu ? menu->confirmWindow.Get() : nullptr;
  if (!confirm) return;
  confirm->Show();
  // Remembers which competition the question is about, for DialogConfirm to use once the user
  // agrees.
  _resetSeason = _profileType == Core::TypeSeason;
  confirm->Setup(this, _profileType == Core::TypeTournament ? ConfirmWindowContext::Tournament : ConfirmWindowContext::Season);
}

void TeamSelection::DialogConfirm() {
  MainMenu* menu = Menu();
  if (!menu) return;
  if (_resetSeason) {
    // The running competition is cancelled first; the menu is then entered with false for a stored
    // team, where ContinueClicked passes what it finds.
    menu->CancelSeason();
    menu->SeasonClicked(false, true);
  } else {
    menu->CancelTournament();
    menu->TournamentClicked(false, true);
  }
}

void TeamSelection::DialogHideCallback() {
  MainMenu* menu = Menu();
  if (ConfirmWindow* confirm = menu ? menu->confirmWindow.Get() : nullptr) confirm->Hide();
}
