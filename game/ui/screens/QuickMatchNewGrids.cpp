// The team grids of the quick-match screen: placing teams by id, building a side's grid, the
// region arrows, taps on cells and the random draw.
#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/content/Database.h"
#include "game/content/PlayerDatabase.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/core/Core.h"
#include "game/services/AudioManager.h"
#include "game/services/Vud.h"
#include "game/ui/screens/QuickMatchNew.h"
#include "game/ui/screens/QuickMatchPlayerModel.h"
#include "game/ui/screens/QuickMatchScrollRect.h"
#include "game/ui/screens/QuickMatchSelectedTeam.h"
#include "game/ui/screens/TeamRoster.h"
#include "game/ui/shell/MainMenu.h"
#include "game/ui/shell/ScrollToCenter.h"

// Everything one side's operations work on.
struct QuickMatchNew::Side {
  // Writes through teamId, teams, length, filter or upToDate land in the screen's own fields at
  // once. The pointers come from Refs and may be null, so they are tested before use. Each method
  // here takes a fresh Side and keeps it in a local, so the references never outlive the call.
  int& teamId;
  std::vector<pw::Ref<QuickMatchTeam>>& teams;
  int& length;
  QuickMatchScrollRect* scroll;
  pw::ui::RectTransform* selector;
  pw::ui::Text* typeText;
  QuickMatchSelectedTeam* panel;
  QuickMatchPlayerModel* model;
  TeamTypeFlag& filter;
  bool& upToDate;
  bool home;
};

// The braces fill Side by position, so both lists must follow its field order, and a field added
// to Side needs an entry in each of them.
QuickMatchNew::Side QuickMatchNew::SideOf(TeamSelectType t) {
  if (t == TeamSelectType::Home)
    return {_homeTeamId, teamsHome, teamsHomeLength, homeScrollRect.Get(), homeSelector.Get(), homeType.Get(),
            homeTeam.Get(), homePlayerModel.Get(), filterFlagHome, _setupHome, true};
  return {_awayTeamId, teamsAway, teamsAwayLength, awayScrollRect.Get(), awaySelector.Get(), awayType.Get(),
          awayTeam.Get(), awayPlayerModel.Get(), filterFlagAway, _setupAway, false};
}

// Three regions have translated labels. Any other flag shows its upper-cased name from
// kTeamTypeFlagNames, or its plain number when the table has no such value, so the label is never
// blank for an unknown flag.
std::string QuickMatchNew::GetFilterTypeVud(TeamTypeFlag flag) {
  switch (flag) {
    case TeamTypeFlag::Europe: return Vud::Get("label_europe");
    case TeamTypeFlag::America: return Vud::Get("label_america");
    case TeamTypeFlag::Other: return Vud::Get("label_others");
    default: {
      for (const auto& [name, value] : kTeamTypeFlagNames)
        if (value == static_cast<int>(flag)) return pw::ui::Utf8::ToUpper(name);
      return std::to_string(static_cast<int>(flag));
    }
  }
}

// Steps through groupsFilter as a ring. Stepping back adds n - 1 instead of subtracting 1, which
// keeps the index from going negative: with 3 groups, back from 0 gives (0 + 2) % 3 = 2. A flag
// that is not in the list counts as index 0, and an empty list returns the flag unchanged.
TeamTypeFlag QuickMatchNew::NextFilter(TeamTypeFlag flag, bool increase) const {
  const int n = static_cast<int>(groupsFilter.size());
  if (n == 0) return flag;
  auto it = std::find(groupsFilter.begin(), groupsFilter.end(), flag);
  int i = it == groupsFilter.end() ? 0 : static_cast<int>(it - groupsFilter.begin());
  i = (i + (increase ? 1 : n - 1)) % n;
  return groupsFilter[static_cast<size_t>(i)];
}

TeamTypeFlag QuickMatchNew::RandomFilter() const {
  if (groupsFilter.empty()) return TeamTypeFlag::Europe;
  return groupsFilter[static_cast<size_t>(pw::Random::Index(static_cast<int>(groupsFilter.size())))];
}

// --- placing teams by id ----------------------------------------------------------------------

void QuickMatchNew::SetTeamsByID(int homeTeamID, KitType homeKitType, int awayTeamID, KitType awayKitType,
                                 TeamType teamType) {
  // Has to be set before a grid is built, because SetupTeamList picks teams by _teamType as well
  // as by region.
  _teamType = teamType;
  TeamDatabase* table = Database::Teams();
  if (!table) return;
  for (auto [side, id, kit] : {std::tuple{TeamSelectType::Home, homeTeamID, homeKitType},
                               std::tuple{TeamSelectType::Away, awayTeamID, awayKitType}}) {
    const TeamDefinition* def = table->GetTeamById(id);
    if (!def) continue;
    Side s = SideOf(side);
    bool placed = false;
    // The loop does not stop at the first match, so a team that belongs to two listed regions ends
    // up under the one that comes later in groupsFilter.
    for (TeamTypeFlag g : groupsFilter)
      if (def->HasType(g)) {
        SetFilter(side, g);
        placed = true;
      }
    // Comes before the team is selected: selecting leads to TeamChanged and UpdateTexture, which
    // read the kit type to choose shirt and label. Set afterwards, the new team would still show
    // the old kit.
    if (s.model) s.model->CurrentKitType(kit);
    if (placed) {
      SetupTeamList(s.filter, side, id);
    } else {
      // A team of no region still shows and plays; the grid keeps what it showed.
      SelectTeam(side, def, s.selector ? s.selector->transform().localPosition() : pw::Vector3(0.0f), true);
      // Must follow SelectTeam, which switches the selector on. No cell of the grid stands for
      // this team, so a visible marker would point at a wrong one.
      if (s.selector) s.selector->gameObject()->SetActive(false);
    }
    SetRoster(id, side == TeamSelectType::Home ? (homeRosterParent ? &homeRosterParent->transform() : nullptr)
                                               : (awayRosterParent ? &awayRosterParent->transform() : nullptr),
              side == TeamSelectType::Home ? rosterHome : rosterAway, side);
  }
}

// Changes region and label but not the cells. A region missing from groupsFilter becomes Europe,
// and a region that is already set returns early and touches nothing.
void QuickMatchNew::SetFilter(TeamSelectType side, TeamTypeFlag teamFlag) {
  Side s = SideOf(side);
  if (s.filter == teamFlag) return;
  s.filter = std::find(groupsFilter.begin(), groupsFilter.end(), teamFlag) != groupsFilter.end() ? teamFlag
                                                                                                   : TeamTypeFlag::Europe;
  if (s.typeText) s.typeText->SetText(GetFilterTypeVud(s.filter));
  // Tells SetupTeams to leave this grid alone, so the caller must fill it itself, as SetTeamsByID
  // does with SetupTeamList. Otherwise the label would name one region and the cells show another.
  s.upToDate = true;
}

// --- one side's grid --------------------------------------------------------------------------

void QuickMatchNew::SetupTeamList(TeamTypeFlag filterFlag, TeamSelectType side, int teamID) {
  // Refills one side's grid from the team table, then selects teamID if a cell shows it, or else
  // the default team. Cells are reused from build to build and only added when the list outgrows
  // them; without a table, scroll or content nothing changes.
  Side s = SideOf(side);
  TeamDatabase* table = Database::Teams();
  if (!table || !s.scroll || !s.scroll->content) return;
  sortedTeams.clear();
  for (const TeamDefinition& d : table->GetTeamsByType(_teamType, filterFlag)) sortedTeams.push_back(&d);
  std::stable_sort(sortedTeams.begin(), sortedTeams.end(), SelectTeamItemComparer{});
  pw::ui::RectTransform* content = s.scroll->content.Get();
  const int n = static_cast<int>(sortedTeams.size());
  for (int i = 0; i < n; ++i) {
    if (i >= static_cast<int>(s.teams.size())) {
      QuickMatchTeam* made = teamPrefab ? teamPrefab(&content->transform()) : nullptr;
      // Without a new cell the build stops here, and s.length below is cut to the cells that
      // exist, so later loops stay inside s.teams.
      if (!made) break;
      s.teams.emplace_back(made);
    }
    QuickMatchTeam* cell = s.teams[static_cast<size_t>(i)].Get();
    if (!cell) continue;
    cell->transform().SetLocalPosition(TeamGrid::QuickMatch(teamCellSize.x, teamCellSize.y).Cell(i));
    cell->Setup(this, nullptr, nullptr, sortedTeams[static_cast<size_t>(i)], side, false);
    // Decoded to whole code points before lowering, so a letter that takes several bytes in UTF-8
    // is changed as one character.
    std::u32string lower = pw::ui::Utf8::Decode(sortedTeams[static_cast<size_t>(i)]->ShortName());
    for (char32_t& c : lower) c = pw::ui::Utf8::ToLower(c);
    cell->gameObject()->SetName(pw::ui::Utf8::Encode(lower));
    cell->gameObject()->SetActive(true);
  }
  s.length = std::min(n, static_cast<int>(s.teams.size()));
  content->SetSizeDelta({content->sizeDelta().x, TeamGrid::QuickMatch(teamCellSize.x, teamCellSize.y).ContentHeight(s.length)});
  // Spare cells of an earlier, longer list are hidden and kept for later. Going from 10 teams to 6
  // switches off cells 6 to 9; s.length, not s.teams.size(), is the number of cells in use.
  for (size_t i = static_cast<size_t>(s.length); i < s.teams.size(); ++i)
    if (QuickMatchTeam* cell = s.teams[i].Get()) {
      cell->gameObject()->SetActive(false);
      cell->gameObject()->SetName("disabled");
    }
  sortedTeams.clear();
  // Ids below 1 ask for no particular team. An id that is not in this list falls through to the
  // default team and a grid scrolled to its top.
  if (teamID >= 1)
    for (int i = 0; i < s.length; ++i) {
      QuickMatchTeam* cell = s.teams[static_cast<size_t>(i)].Get();
      if (!cell || cell->TeamID() != teamID) continue;
      SelectTeam(side, cell->TeamDef(), cell->transform().localPosition(), true);
      if (s.selector) ScrollCentering::ScrollToCenter(s.scroll, s.selector, 1);
      return;
    }
  SetupDefaultTeam(side);
  content->SetAnchoredPosition({0, 0});
}

// Home takes the first cell and away the second, so two sides showing the same list start with
// different teams. A list too short for the index leaves the side's team id as it was.
void QuickMatchNew::SetupDefaultTeam(TeamSelectType side) {
  Side s = SideOf(side);
  const int index = side == TeamSelectType::Home ? 0 : 1;
  if (index >= s.length) return;
  if (QuickMatchTeam* cell = s.teams[static_cast<size_t>(index)].Get())
    SelectTeam(side, cell->TeamDef(), cell->transform().localPosition(), true);
}

// The one place here that writes a side's team id. With panelAndShirt false, panel and shirt stay
// untouched while the selector and the printed player are still refreshed. A null definition
// changes nothing.
void QuickMatchNew::SelectTeam(TeamSelectType side, const TeamDefinition* def, pw::Vector3 selectorPos,
                               bool panelAndShirt) {
  if (!def) return;
  Side s = SideOf(side);
  s.teamId = def->ID();
  if (panelAndShirt) {
    if (s.panel) s.panel->Setup(def);
    if (s.model) s.model->TeamChanged(def);
  }
  if (s.selector) {
    s.selector->transform().SetLocalPosition(selectorPos);
    s.selector->gameObject()->SetActive(true);
  }
  UpdatePlayerModel(ShirtPlayer(def->ID()), s.home);
}

// Reports the side's current team id and region, so it has to be called after the selection is
// made.
void QuickMatchNew::TraceTeam(TeamSelectType side, const char* how) {
  Side s = SideOf(side);
  pw::Trace::Write("quickmatch_team", {{"side", s.home ? "home" : "away"}, {"team", s.teamId}, {"how", how},
                                       {"region", static_cast<int>(s.filter)},
                                       {"type", _teamType == TeamType::Nation ? "Nation" : "Club"}});
}

// --- the team page ----------------------------------------------------------------------------

void QuickMatchNew::SetupType(TeamType type, bool stayOnRoster, bool audio) {
  if (!stayOnRoster) _rosterShown = false;
  if (type != _teamType) {
    _teamType = type;
    // Both grids still hold teams of the other type; clearing the flags makes SetupTeams below
    // rebuild them.
    _setupHome = _setupAway = false;
  }
  Sound(audio);
  SetupTeams(stayOnRoster);
}

void QuickMatchNew::SetupTeams(bool stayOnRoster) {
  if (!stayOnRoster) {
    // Still false on the first run, so the two type buttons get their "active" state only from the
    // second call onwards.
    if (init) {
      if (pw::Animator* a = nationsAnimator.Get()) a->SetBool("active", _teamType == TeamType::Nation);
      if (pw::Animator* a = clubsAnimator.Get()) a->SetBool("active", _teamType == TeamType::Club);
    }
    _customizationShown = false;
    PageBools(false, true, false);
  }
  for (TeamSelectType side : {TeamSelectType::Home, TeamSelectType::Away}) {
    Side s = SideOf(side);
    // An up-to-date side keeps its cells and its chosen team. A rebuild here would replace that
    // choice with the default team.
    if (s.upToDate) continue;
    SetupTeamList(s.filter, side);
    s.upToDate = true;
    TraceTeam(side, "default");
  }
  init = true;
}

void QuickMatchNew::ChangeFilter(TeamSelectType side, bool increase) {
  Side s = SideOf(side);
  s.filter = NextFilter(s.filter, increase);
  if (s.typeText) s.typeText->SetText(GetFilterTypeVud(s.filter));
}

void QuickMatchNew::SwitchGroupHome(bool increase) {
  ChangeFilter(TeamSelectType::Home, increase);
  SetupTeamList(filterFlagHome, TeamSelectType::Home);
  TraceTeam(TeamSelectType::Home, "region");
  Sound(true);
}

void QuickMatchNew::SwitchGroupAway(bool increase) {
  ChangeFilter(TeamSelectType::Away, increase);
  SetupTeamList(filterFlagAway, TeamSelectType::Away);
  TraceTeam(TeamSelectType::Away, "region");
  Sound(true);
}

void QuickMatchNew::TeamClicked(QuickMatchTeam* team, pw::ui::PointerEventData* eventData) {
  if (!eventData || !team || !team->TeamDef()) return;
  const TeamSelectType side = team->Type();
  Side s = SideOf(side);
  // The comparison is made before SelectTeam overwrites s.teamId. Tapping the current team again
  // therefore passes false and does not set up its panel and shirt anew.
  SelectTeam(side, team->TeamDef(), team->transform().localPosition(), team->TeamID() != s.teamId);
  ScrollToView(s.scroll, s.selector);
  TraceTeam(side, "tap");
}

// Scrolls just far enough to bring the selector into view with a margin, and does nothing if it
// already is. Y counts downwards from the top of the content as a negative number, and C is how
// far the content has moved up.
void QuickMatchNew::ScrollToView(QuickMatchScrollRect* scrollRect, pw::ui::RectTransform* selector) {
  if (!scrollRect || !selector || !scrollRect->content) return;
  pw::ui::RectTransform* view = scrollRect->viewRect();
  if (!view) return;
  const float V = view->rect().height, S = selector->rect().height;
  pw::Transform& content = scrollRect->content->transform();
  const float C = scrollRect->content->anchoredPosition().y;
  const float Y = selector->transform().localPosition().y;
  const float A = V / 2.0f - S;
  pw::Vector3 p = content.localPosition();
  // The first case is a selector too near the top, the second one too near the bottom. With V =
  // 400 and S = 160, A is 40. For C = 300 and Y = -400, -400 > -460 holds and p.y becomes 440; for
  // C = 0 and Y = -300, -300 < -240 holds and p.y becomes 260.
  if (Y > -S - C) p.y = A - Y;
  else if (Y < S - V - C) p.y = -Y - A;
  else return;
  scrollRect->LerpScroll(p);
}

// --- random -----------------------------------------------------------------------------------

void QuickMatchNew::RandomTeamFromGroup(TeamSelectType side, int avoid) {
  Side s = SideOf(side);
  // One draw among the cells that are neither this side's team nor the other side's; a side
  // with nothing left keeps its team.
  std::vector<int> candidates;
  for (int i = 0; i < s.length; ++i)
    if (QuickMatchTeam* cell = s.teams[static_cast<size_t>(i)].Get())
      if (cell->TeamID() != s.teamId && cell->TeamID() != avoid) candidates.push_back(i);
  if (candidates.empty()) return;
  // Null cells were left out while collecting candidates, so this one can be used without a test.
  QuickMatchTeam* cell = s.teams[static_cast<size_t>(candidates[static_cast<size_t>(pw::Random::Index(static_cast<int>(candidates.size())))])].Get();
  SelectTeam(side, cell->TeamDef(), cell->transform().localPosition(), true);
  if (s.selector) ScrollCentering::ScrollToCenter(s.scroll, s.selector, 1);
  TraceTeam(side, "random");
}

void QuickMatchNew::Randomize() {
  if (!randomButton) return;
  if (pw::Animator* a = randomAnimator.Get()) a->SetTrigger("random");
  for (TeamSelectType side : {TeamSelectType::Home, TeamSelectType::Away}) {
    Side s = SideOf(side);
    const TeamTypeFlag drawn = RandomFilter();
    // A region drawn again keeps its grid; a different one marks the side stale, so that
    // SetupTeams rebuilds it before a team is drawn from it.
    if (drawn != s.filter) {
      s.filter = drawn;
      s.upToDate = false;
      if (s.typeText) s.typeText->SetText(GetFilterTypeVud(drawn));
    }
  }
  // Nations or clubs are drawn too, but only while the roster page is showing; on the team page
  // the type the user chose stays.
  if (_rosterShown) {
    const TeamType t = pw::Random::Index(2) == 0 ? TeamType::Nation : TeamType::Club;
    if (t != _teamType) {
      _teamType = t;
      _setupHome = _setupAway = false;
    }
  }
  SetupTeams(true);
  // Home draws first, avoiding away's present team; away then avoids the team home has just got.
  // _homeTeamId must be read after the first draw, or both sides could end up with the same team.
  RandomTeamFromGroup(TeamSelectType::Home, _awayTeamId);
  RandomTeamFromGroup(TeamSelectType::Away, _homeTeamId);
  SetRoster(_homeTeamId, homeRosterParent ? &homeRosterParent->transform() : nullptr, rosterHome, TeamSelectType::Home);
  SetRoster(_awayTeamId, awayRosterParent ? &awayRosterParent->transform() : nullptr, rosterAway, TeamSelectType::Away);
  Sound(true);
  MainMenu* menu = mainMenu ? mainMenu.Get() : MainMenu::Instance();
  if (menu) menu->AchievementUpdate(Core::AchievementQuickMatchUseRandomId, true);
}
