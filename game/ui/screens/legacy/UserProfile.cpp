/*
 * Fills a profile panel for a tournament or a season and handles its buttons. Setup stores the
 * competition type, reads the saved team id and shows either the objects for starting anew or
 * those for continuing, with the team's logo, ratings and record. The click handlers rely on that
 * stored type, so Setup must come first. Giving up a competition takes two steps:
 * ShowConfirmWindow notes which one is meant, and DialogConfirm cancels it and opens the selection
 * again.
 */
#include "game/ui/screens/legacy/UserProfile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/ui/Text.h"
#include "game/content/Database.h"
#include "game/content/DescriptorArt.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/progress/SeasonProgress.h"
#include "game/progress/SeasonProgressTeam.h"
#include "game/progress/TournamentProgress.h"
#include "game/progress/TournamentProgressMatch.h"
#include "game/progress/TournamentProgressMatchResult.h"
#include "game/services/Vud.h"
#include "game/ui/base/Team.h"
#include "game/ui/shell/MainMenu.h"

// Counts wins, draws and losses over stages 0 to 2. The first stage without a tie, or with a side
// still undecided, ends the count, because a team cannot have played beyond it.
UserProfile::Record UserProfile::TournamentRecord(const TournamentProgress& progress, int team) {
  Record r;
  for (int stage = 0; stage <= 2; ++stage) {
    TournamentProgressMatch* tie = progress.GetMatch(stage, team, false);
    if (!tie || tie->HomeTeamId() < 1 || tie->AwayTeamId() < 1) break;
    // The side is settled once per tie and used for both legs. For the tie's away team, a leg
    // stored as 2-1 is a loss and one stored as 0-3 is a win.
    const bool first = tie->HomeTeamId() == team;
    for (const TournamentProgressMatchResult* leg : {tie->FirstGame(), tie->SecondGame()}) {
      if (!leg) continue;
      const int mine = first ? leg->HomeGoals() : leg->AwayGoals();
      const int theirs = first ? leg->AwayGoals() : leg->HomeGoals();
      if (mine == theirs) ++r.draws;
      else if (mine > theirs) ++r.wins;
      else ++r.losses;
    }
  }
  return r;
}

void UserProfile::Setup(int type) {
  _profileType = type;
  int id = 0;
  const char* key = nullptr;
  if (type == Core::TypeTournament) {
    key = Core::SelectedTournamentTeamIDKey;
    if (pw::ui::Text* t = title.Get()) t->SetText(Vud::Get("menu_tournament", Vud::NotTranslated));
  } else if (type == Core::TypeSeason) {
    key = Core::SelectedSeasonTeamIDKey;
    if (pw::ui::Text* t = title.Get()) t->SetText(Vud::Get("menu_season", Vud::NotTranslated));
  }
  // A stored team failing its integrity check, or one the table lacks, is no competition.
  if (key && !GameData::GetInt(key, id)) id = 0;
  // From here on, id 0 is the single sign for having no competition. A type that is neither
  // tournament nor season ends up there too, as it has no key to read.
  const TeamDatabase* db = Database::Teams();
  const TeamDefinition* row = id > 0 && db ? db->GetTeamById(id) : nullptr;
  if (!row) id = 0;
  pw::Trace::Write("legacy_profile", {{"type", type}, {"team", id}});
  if (id == 0) {
    for (auto& o : noTournamentObjects)
      if (pw::GameObject* g = o.Get()) g->SetActive(true);
    for (auto& o : tournamentObjects)
      if (pw::GameObject* g = o.Get()) g->SetActive(false);
    if (pw::ui::Text* t = tournamentButton.Get()) t->SetText(Vud::Get("label_startnew", Vud::NotTranslated));
    if (!noTournamentObjects.empty())
      if (pw::GameObject* g = noTournamentObjects.front().Get()) g->transform().SetLocalEulerAngles({0, 0, 0});
    // Nothing below runs without a team, so teamB and the rating and record values keep what they
    // held.
    return;
  }
  for (auto& o : noTournamentObjects)
    if (pw::GameObject* g = o.Get()) g->SetActive(false);
  for (auto& o : tournamentObjects)
    if (pw::GameObject* g = o.Get()) g->SetActive(true);
  if (pw::ui::Text* t = tournamentButton.Get()) t->SetText(Vud::Get("label_continue", Vud::NotTranslated));
  teamB = row;
  if (teamui::Team* w = tournamentTeam.Get()) {
    w->SetLogo(DescriptorArt::Sprite(row->Flag()));
    w->SetName(row->Name());
  }
  // The order attack, midfield, defence has to match the order of the entries in teamStats.
  const int ratings[3] = {row->Stats().Attack(), row->Stats().Midfield(), row->Stats().Defense()};
  for (size_t i = 0; i < 3; ++i)
    if (teamui::TeamStat* s = teamStats[i].Get()) s->SetValue(ratings[i]);
  // The record keeps its default values if the menu, the progress or the season's team entry is
  // missing, and the widgets are still updated with them.
  Record r;
  MainMenu* m = MainMenu::Instance();
  if (type == Core::TypeSeason) {
    if (const auto& p = m ? m->GetSeasonProgress() : nullptr)
      if (const SeasonProgressTeam* t = p->GetTeamById(id)) r = {t->NumWins(), t->NumDraws(), t->NumLoses()};
  } else if (const auto& p = m ? m->GetTournamentProgress() : nullptr) {
    r = TournamentRecord(*p, id);
  }
  // Wins, draws, losses: tournamentStats must be arranged in this order.
  const int record[3] = {r.wins, r.draws, r.losses};
  for (size_t i = 0; i < 3; ++i)
    if (teamui::TeamStat* s = tournamentStats[i].Get()) s->SetValue(record[i]);
}

// Serves both states of the panel's button. The id is read from storage again instead of being
// remembered from Setup, and only whether it is nonzero is handed on, telling the menu if a team
// is already chosen.
void UserProfile::ContinueClicked() {
  MainMenu* m = MainMenu::Instance();
  if (!m) return;
  int id = 0;
  if (_profileType == Core::TypeTournament) {
    (void)GameData::GetInt(Core::SelectedTournamentTeamIDKey, id);
    m->TournamentClicked(id != 0, true);
  } else if (_profileType == Core::TypeSeason) {
    (void)GameData::GetInt(Core::SelectedSeasonTeamIDKey, id);
    m->SeasonClicked(id != 0, true);
  }
}

void UserProfile::ShowConfirmWindow(bool) {
  MainMenu* m = MainMenu::Instance();
  ConfirmWindow* c = m ? m->confirmWindow.Get() : nullptr;
  if (!c) return;
  c->Show();
  // Fixed when the dialog opens, as DialogConfirm reads this and not _profileType. A later Setup
  // for the other type therefore does not change which competition gets cancelled.
  resetSeason = _profileType == Core::TypeSeason;
  c->Setup(this, _profileType == Core::TypeTournament ? ConfirmWindowContext::Tournament : ConfirmWindowContext::Season);
}

// Cancels first and only then opens the selection, passing false as for a player without a chosen
// team.
void UserProfile::DialogConfirm() {
  MainMenu* m = MainMenu::Instance();
  if (!m) return;
  if (resetSeason) {
    m->CancelSeason();
    m->SeasonClicked(false, true);
  } else {
    m->CancelTournament();
    m->TournamentClicked(false, true);
  }
}

// Only closes the dialog; the competition stays as it was unless DialogConfirm ran.
void UserProfile::DialogHideCallback() {
  MainMenu* m = MainMenu::Instance();
  if (ConfirmWindow* c = m ? m->confirmWindow.Get() : nullptr) c->Hide();
}

void UserProfile::BackClicked() {
  if (MainMenu* m = MainMenu::Instance()) m->BackClicked(false);
}
