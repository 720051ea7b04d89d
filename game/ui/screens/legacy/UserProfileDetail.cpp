/*
 * Fills the squad page for the running season or tournament and keeps its table sortable. SetTeams
 * clears the old rows, loads the chosen team's statistics, builds the new rows and lets Completed
 * decide whether the final-place panel replaces the running one. It has to follow Show, which
 * empties the sort lists. The matchType it sets later steers play, title, restart and help.
 * Sorting reorders row pointers, and RowsPositionsUpdate then moves the rows to match.
 */
#include "game/ui/screens/legacy/UserProfileDetail.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/Database.h"
#include "game/content/DescriptorArt.h"
#include "game/content/FormationSO.h"
#include "game/content/NationalityDatabase.h"
#include "game/content/PlayerDatabase.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/core/Core.h"
#include "game/progress/SeasonProgress.h"
#include "game/progress/SeasonSchedule.h"
#include "game/progress/TournamentProgress.h"
#include "game/progress/TournamentProgressMatch.h"
#include "game/services/AudioManager.h"
#include "game/services/Vud.h"
#include "game/ui/base/Team.h"
#include "game/ui/screens/legacy/LegacyPlay.h"
#include "game/ui/screens/legacy/UserProfileComparers.h"
#include "game/ui/screens/legacy/UserProfileDetailRow.h"
#include "game/ui/shell/MainMenu.h"

namespace {
// Detaching shortens the child list at once, hence the walk from the last index: with three
// children, an upward walk would remove the first and the third and miss the second.
void ClearContainer(pw::ui::RectTransform* c) {
  if (!c) return;
  pw::Transform& t = c->transform();
  for (int i = t.childCount() - 1; i >= 0; --i) {
    pw::Transform* child = t.GetChild(i);
    pw::Destroy(child->gameObject());
    child->SetParent(nullptr, false);
  }
}
void SetActive(const pw::Ref<pw::GameObject>& o, bool on) {
  if (pw::GameObject* g = o.Get()) g->SetActive(on);
}
void SetActive(const pw::Ref<pw::ui::Text>& t, bool on) {
  if (pw::ui::Text* x = t.Get()) x->gameObject()->SetActive(on);
}
void SetText(const pw::Ref<pw::ui::Text>& t, const std::string& s) {
  if (pw::ui::Text* x = t.Get()) x->SetText(s);
}
void Tint(const pw::Ref<pw::ui::Image>& i, const pw::Color& c) {
  if (pw::ui::Image* x = i.Get()) x->SetColor(c);
}
// The colour's red, green and blue; the picture keeps its own alpha.
void TintKeepAlpha(const pw::Ref<pw::ui::Image>& i, const pw::Color& c) {
  if (pw::ui::Image* x = i.Get()) x->SetColor({c.r, c.g, c.b, x->color().a});
}
// Row k lies k heights below the container's origin: with a height of 60, row 0 sits at 0 and row
// 3 at -180.
void PlaceRow(UserProfileDetailRow* row, float height, int k) {
  row->transform().SetLocalPosition({0, -height * static_cast<float>(k), 0});
  row->transform().SetLocalScale({1, 1, 1});
}
}  // namespace

void UserProfileDetail::Show() {
  MenuWindow::Show();
  if (pw::ui::Button* b = startNewButton.Get()) b->SetEnabled(true);
  players.clear();
  defaultSort.clear();
}

void UserProfileDetail::Hide() {
  if (pw::ui::Button* b = startNewButton.Get()) b->SetEnabled(false);
  MenuWindow::Hide();
}

void UserProfileDetail::ClickSound() {
  if (AudioManager* a = AudioManager::Instance()) a->PlayRandomSoundOfType(SoundType::ButtonClick, true);
}

// gameType 1 is the season and 2 the tournament; with another value teamId stays 0, no rows are
// built and matchType keeps its value. The squad is that of the hub's selected team, whatever
// homeID and awayID are.
void UserProfileDetail::SetTeams(int homeID, int awayID, int gameType) {
  CloseDetailedWindow();
  ClearContainer(squadContents.Get());
  ClearContainer(squadDetailedContents.Get());
  // The rows just destroyed leave the lists too, so a second fill never sorts a dead row.
  players.clear();
  defaultSort.clear();
  sorted = SortSquad;
  MainMenu* hub = MainMenu::Instance();
  int teamId = 0;
  // Cleared before loading, so a failed load leaves null, which the rows accept, rather than the
  // previous team's figures.
  _stats.reset();
  if (gameType == 1) {
    teamId = hub ? hub->SelectedSeasonTeamID() : 0;
    SeasonProgress season;
    // The progress object dies with this block; the shared pointer keeps the statistics for the
    // rows built below.
    if (season.LoadStats()) _stats = season.GetStatsForTeam(teamId);
  } else if (gameType == 2) {
    teamId = hub ? hub->SelectedTournamentTeamID() : 0;
    TournamentProgress tournament;
    if (tournament.LoadStats()) _stats = tournament.GetStatsForTeam(teamId);
  }
  const TeamDatabase* teams = Database::Teams();
  const TeamDefinition* team = teamId > 0 && teams ? teams->GetTeamById(teamId) : nullptr;
  const PlayerDatabase* squad = Database::Players();
  const NationalityDatabase* nations = Database::Nationalities();
  const int n = teamId > 0 && squad ? squad->GetTeamPlayersCount(teamId) : 0;
  // Both containers are sized for the whole squad up front: 20 players at 60 units give 1200, and
  // no team gives 0.
  if (pw::ui::RectTransform* c = squadContents.Get()) c->SetSizeDelta({0, playerHeight * static_cast<float>(n)});
  if (pw::ui::RectTransform* c = squadDetailedContents.Get()) c->SetSizeDelta({0, playerDetailedHeight * static_cast<float>(n)});
  const int places = formation ? static_cast<int>(formation->positions.size()) : 0;
  int i = 0;
  if (n > 0) {
    for (const TeamPlayerDefinition& tp : squad->GetPlayersByTeamId(teamId)) {
      const NationalityDefinition* nat = nations ? nations->GetNationalityById(tp.Nationality()) : nullptr;
      // Row i plays place i of the formation; a row past the last place has no role, and no
      // shirt in the picture.
      const FormationPosition* pos = i < places ? formation->positions[static_cast<size_t>(i)].get() : nullptr;
      pw::Color shirt = goalkeeperColor;
      // Index 0 wears the goalkeeper's colour, the others the flag colour with alpha forced to 1,
      // so the shirt stays solid. Without a team everyone gets the goalkeeper's colour.
      if (i != 0 && team) shirt = {team->FlagColor().r, team->FlagColor().g, team->FlagColor().b, 1};
      // The picture may hold fewer shirts than the squad has players; with 11 shirts, players from
      // index 11 on get list rows only.
      if (i < static_cast<int>(formationDresses.size())) Tint(formationDresses[static_cast<size_t>(i)], shirt);
      if (i < static_cast<int>(formationNumber.size()))
        if (pw::ui::Text* t = formationNumber[static_cast<size_t>(i)].Get()) {
          t->SetColor(UserProfileDetailRow::NumberColor(shirt));
          t->SetText(std::to_string(tp.JerseyNumber()));
        }
      if (pw::ui::RectTransform* c = squadContents.Get(); c && playerPrefab)
        if (UserProfileDetailRow* row = playerPrefab(c->gameObject())) {
          PlaceRow(row, playerHeight, i);
          row->goalkeeperColor = goalkeeperColor;
          row->Setup(i, team, tp, nullptr, pos, _stats.get());
        }
      if (pw::ui::RectTransform* c = squadDetailedContents.Get(); c && playerDetailedPrefab)
        if (UserProfileDetailRow* row = playerDetailedPrefab(c->gameObject())) {
          PlaceRow(row, playerDetailedHeight, i);
          row->goalkeeperColor = goalkeeperColor;
          row->Setup(i, team, tp, nat, pos, _stats.get());
          // Only table rows enter the lists, so sorting never moves the compact list. defaultSort
          // keeps the squad order for SortDefault.
          players.push_back(row);
          defaultSort.push_back(row);
        }
      ++i;
    }
  }
  if (gameType == 1 || gameType == 2) {
    const bool season = gameType == 1;
    color = season ? Core::SeasonColor : Core::TournamentColor;
    SetText(title, Vud::Get(season ? "menu_season" : "menu_tournament", Vud::NotTranslated));
    SetText(completedTitle, Vud::Get(season ? "season_complete" : "tournament_complete", Vud::NotTranslated));
    // Completed branches on matchType, and it only ever switches from the running panel to the
    // final one. Both the type and the panels must therefore be set before the call.
    matchType = gameType;
    SetActive(normalWindow.size() > RunningPanel ? normalWindow[RunningPanel] : pw::Ref<pw::GameObject>(), true);
    SetActive(normalWindow.size() > CompletedPanel ? normalWindow[CompletedPanel] : pw::Ref<pw::GameObject>(), false);
    Completed(teamId);
    if (pw::ui::Text* t = title.Get()) t->SetColor(color);
    Tint(playIcon, color);
    Tint(playButton, color);
    Tint(triangle, color);
    Tint(triangleDetail, color);
    if (pw::ui::Text* t = completedPos.Get()) t->SetColor(color);
    if (pw::ui::Text* t = playButtonText.Get()) t->SetColor(color);
    TintKeepAlpha(titleGradient, color);
    TintKeepAlpha(completedTitleTop, color);
    TintKeepAlpha(completedTitleBottom, color);
    for (const auto& img : playButtonImgs) TintKeepAlpha(img, color);
    if (team)
      if (pw::ui::Image* logo = completedLogo.Get()) logo->SetSprite(DescriptorArt::Sprite(team->Flag()));
  }
  if (homeID != 0 && awayID != 0) {
    teamA = teams ? teams->GetTeamById(homeID) : nullptr;
    teamB = teams ? teams->GetTeamById(awayID) : nullptr;
    if (teamui::Team* w = homeTeam.Get(); w && teamA) w->SetLogo(DescriptorArt::Sprite(teamA->Flag()));
    if (teamui::Team* w = awayTeam.Get(); w && teamB) w->SetLogo(DescriptorArt::Sprite(teamB->Flag()));
  }
  pw::Trace::Write("legacy_squad", {{"type", gameType}, {"team", teamId}, {"rows", i}, {"stats", _stats != nullptr},
                                    {"home", homeID}, {"away", awayID}});
}

// The completed panel once the competition is over; the running one stays otherwise.
void UserProfileDetail::Completed(int teamId) {
  // Each return before showCompleted leaves the running panel that SetTeams has just switched on.
  MainMenu* hub = MainMenu::Instance();
  auto showCompleted = [this] {
    SetActive(normalWindow.size() > RunningPanel ? normalWindow[RunningPanel] : pw::Ref<pw::GameObject>(), false);
    SetActive(normalWindow.size() > CompletedPanel ? normalWindow[CompletedPanel] : pw::Ref<pw::GameObject>(), true);
  };
  auto moveX = [](const pw::Ref<pw::ui::Text>& t, float x) {
    if (pw::ui::Text* p = t.Get()) {
      pw::Vector3 l = p->transform().localPosition();
      p->transform().SetLocalPosition({x, l.y, l.z});
    }
  };
  if (matchType == 1) {
    SeasonSchedule schedule;
    if (!schedule.LoadAll() || !schedule.SeasonEnded()) return;
    // A club the hub's table lacks has no place to show.
    const int place = hub && hub->GetSeasonProgress() ? hub->GetSeasonProgress()->GetPosition(teamId) : 0;
    if (place < 1) return;
    SetText(completedFinalPos, Vud::Get("season_finish_prefix", Vud::NotTranslated));
    const std::string affix = Vud::Get("season_finish_affix", "");
    SetActive(completedAffix, true);
    SetText(completedAffix, affix);
    SetActive(completedPos, true);
    // The dot goes with the affix: place 3 reads "3" when the affix is empty and "3." when one
    // follows.
    SetText(completedPos, affix.empty() ? std::to_string(place) : std::to_string(place) + ".");
    showCompleted();
    return;
  }
  const TournamentProgress* t = hub ? hub->GetTournamentProgress().get() : nullptr;
  // A hub without a tournament, or a tournament without matches, keeps the running panel. So does
  // a playoff still under way, even if this team is already out.
  if (!t || !t->Matches() || t->Matches()->empty() || !t->PlayoffEnded()) return;
  const int stage = t->GetStage(teamId, false);
  TournamentProgressMatch* tie = stage >= 0 ? t->GetMatch(stage, teamId, false) : nullptr;
  if (tie && tie->WasPlayed()) {
    const int winner = tie->WinnerID();
    if (stage == GenericPlayoffProgress::FinalStage && winner == teamId) {
      moveX(completedFinalPos, 20);
      SetText(completedFinalPos, Vud::Get("tournament_won", Vud::NotTranslated));
      SetActive(completedPos, false);
      SetActive(completedAffix, false);
    } else if (stage == GenericPlayoffProgress::FinalStage) {
      moveX(completedFinalPos, -20);
      SetText(completedFinalPos, Vud::Get("season_finish_prefix", Vud::NotTranslated));
      const std::string affix = Vud::Get("season_finish_affix", "");
      SetText(completedAffix, affix);
      SetActive(completedAffix, true);
      SetActive(completedPos, true);
      // The losing finalist is second by definition, so no table is consulted; the dot follows the
      // same rule as for the season.
      SetText(completedPos, affix.empty() ? "2" : "2.");
    } else {
      SetActive(completedAffix, false);
      SetActive(completedPos, true);
      SetText(completedFinalPos, Vud::Get("season_finish_prefix", Vud::NotTranslated));
      // The stage number completes the text key: stage 1 looks up "tournament_stage1", so each
      // stage before the final needs its own entry.
      SetText(completedPos, Vud::Get("tournament_stage" + std::to_string(stage), Vud::NotTranslated));
    }
  }
  showCompleted();
}

// The first click on a column sorts from the largest, and each further click on it flips the
// order: points 5, 3, 8 become 8, 5, 3 and then 3, 5, 8. sortedUp is the direction now shown and
// counts only while `sorted` equals `code`.
template <class Up, class Down>
void UserProfileDetail::SortBy(int code) {
  auto sortWith = [this](auto cmp) {
    // Equal rows must not count as less than each other; testing for <= 0 would break the strict
    // ordering std::sort requires.
    std::sort(players.begin(), players.end(),
              [&cmp](const UserProfileDetailRow* x, const UserProfileDetailRow* y) { return cmp.Compare(*x, *y) < 0; });
  };
  if (sorted == code) {
    if (sortedUp) sortWith(Down{});
    else sortWith(Up{});
    sortedUp = !sortedUp;
  } else {
    sorted = code;
    sortWith(Up{});
    sortedUp = true;
  }
  RowsPositionsUpdate();
}

void UserProfileDetail::SortPoints() { SortBy<UserProfileComparerPointsUp, UserProfileComparerPointsDown>(SortByPoints); }
void UserProfileDetail::SortGoals() { SortBy<UserProfileComparerGoalsUp, UserProfileComparerGoalsDown>(SortByGoals); }
void UserProfileDetail::SortAssists() { SortBy<UserProfileComparerAssistsUp, UserProfileComparerAssistsDown>(SortByAssists); }

// Copies the untouched squad order back. As `sorted` then matches no column, the next column click
// starts from the largest again, whatever sortedUp holds.
void UserProfileDetail::SortDefault() {
  if (sorted == SortSquad) return;
  sorted = SortSquad;
  players = defaultSort;
  RowsPositionsUpdate();
}

// Moves the row objects to their places in the list. The stripe is set again from the new index,
// or neighbours could share a shade after a sort.
void UserProfileDetail::RowsPositionsUpdate() {
  for (size_t k = 0; k < players.size(); ++k) {
    PlaceRow(players[k], playerDetailedHeight, static_cast<int>(k));
    players[k]->SetGradient(static_cast<int>(k));
  }
}

void UserProfileDetail::OpenDetailedWindow() {
  detailedWindowOpen = true;
  // Written as k + 2 because size() - 2 would wrap around on a list shorter than two. With five
  // entries it hides 0 to 2 and leaves the running and completed panels, 3 and 4, as Completed set
  // them.
  for (size_t k = 0; k + 2 < normalWindow.size(); ++k) SetActive(normalWindow[k], false);
  SetActive(detailedWindow, true);
  ClickSound();
}

void UserProfileDetail::CloseDetailedWindow() {
  detailedWindowOpen = false;
  for (size_t k = 0; k + 2 < normalWindow.size(); ++k) SetActive(normalWindow[k], true);
  SetActive(detailedWindow, false);
  ClickSound();
}

// The first press leaves the table, the next one the page.
void UserProfileDetail::BackClicked() {
  if (detailedWindowOpen) {
    CloseDetailedWindow();
    return;
  }
  if (MainMenu* m = MainMenu::Instance()) m->CancelUserProfileDetail();
}

void UserProfileDetail::PlayClicked() {
  StartRoutine(LegacyPlay::PlayNextMatch(matchType, playoffTree, seasonMainTable, "legacy_squad_play"));
}

void UserProfileDetail::TitleClicked() {
  MainMenu* m = MainMenu::Instance();
  if (!m) return;
  if (matchType == 1) m->SeasonClicked(false, true);
  else if (matchType == 2) m->TournamentClicked(false, true);
}

// Nothing is dropped here: the window only asks, and DialogConfirm acts on a yes.
void UserProfileDetail::StartNew() {
  if (matchType != 1 && matchType != 2) return;
  MainMenu* m = MainMenu::Instance();
  ConfirmWindow* c = m ? m->confirmWindow.Get() : nullptr;
  if (!c) return;
  c->Show();
  c->Setup(this, matchType == 1 ? ConfirmWindowContext::Season : ConfirmWindowContext::Tournament);
}

void UserProfileDetail::DialogConfirm() {
  MainMenu* m = MainMenu::Instance();
  if (!m) return;
  if (matchType == 1) {
    // Cancelling comes first; the other way round, the hub would be asked to open the season while
    // the old one still stands.
    m->CancelSeason();
    m->SeasonClicked(false, true);
  } else if (matchType == 2) {
    m->CancelTournament();
    m->TournamentClicked(false, true);
  }
}

// The confirm window calls this from HideFinished after either answer, so the window is put away
// here and not in DialogConfirm.
void UserProfileDetail::DialogHideCallback() {
  MainMenu* m = MainMenu::Instance();
  if (ConfirmWindow* c = m ? m->confirmWindow.Get() : nullptr) c->Hide();
}

void UserProfileDetail::ShowHelpWindow() {
  if (matchType != 1 && matchType != 2) return;
  MainMenu* m = MainMenu::Instance();
  HelpWindow* help = m ? m->helpPopupWindow.Get() : nullptr;
  if (!help) return;
  help->Show();
  help->Setup(this, matchType == 1 ? HelpWindowContext::UserProfileSeason : HelpWindowContext::UserProfileTournament);
}

void UserProfileDetail::DialogHelpPopupHideCallback() {
  MainMenu* m = MainMenu::Instance();
  if (HelpWindow* help = m ? m->helpPopupWindow.Get() : nullptr) help->Hide();
}
