/*
 * Fills the pre-match window from two team ids and hands the fixture on when play is pressed.
 * SetTeams has to run first, since it looks up the teams and records the match type that
 * PlayClicked passes to LegacyPlay. Play runs as a routine started on this window, while Back goes
 * through the main menu.
 */
#include "game/ui/screens/legacy/MatchPreview.h"

#include "engine/core/Trace.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/Database.h"
#include "game/content/DescriptorArt.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/services/Vud.h"
#include "game/ui/base/Team.h"
#include "game/ui/screens/legacy/LegacyPlay.h"
#include "game/ui/shell/MainMenu.h"

namespace {
// A null team leaves the widget and ratings showing what they had. `stats` is filled in the order
// attack, midfield, defence.
void ShowSide(const TeamDefinition* d, teamui::Team* widget, const std::array<pw::Ref<teamui::TeamStat>, 3>& stats) {
  if (!d) return;
  if (widget) {
    widget->SetLogo(DescriptorArt::Sprite(d->Flag()));
    widget->SetName(d->Name());
  }
  const int values[3] = {d->Stats().Attack(), d->Stats().Midfield(), d->Stats().Defense()};
  for (int i = 0; i < 3; ++i)
    if (teamui::TeamStat* s = stats[static_cast<size_t>(i)].Get()) s->SetValue(values[i]);
}
}  // namespace

// A gameType other than 1 or 2 keeps the previous title text and matchType, which starts at 0.
void MatchPreview::SetTeams(int homeID, int awayID, int gameType) {
  if (gameType == 2) {
    if (pw::ui::Text* t = title.Get()) t->SetText(Vud::Get("menu_tournament", Vud::NotTranslated));
    matchType = 2;
  } else if (gameType == 1) {
    if (pw::ui::Text* t = title.Get()) t->SetText(Vud::Get("menu_season", Vud::NotTranslated));
    matchType = 1;
  }
  if (pw::ui::Text* t = title.Get()) t->SetColor(TitleColor);
  if (pw::ui::Image* i = playIcon.Get()) i->SetColor(TitleColor);
  if (pw::ui::Image* i = playButton.Get()) i->SetColor(TitleColor);
  const TeamDatabase* db = Database::Teams();
  teamA = db ? db->GetTeamById(homeID) : nullptr;
  teamB = db ? db->GetTeamById(awayID) : nullptr;
  ShowSide(teamA, homeTeam.Get(), homeStats);
  ShowSide(teamB, awayTeam.Get(), awayStats);
}

void MatchPreview::PlayClicked() {
  StartRoutine(LegacyPlay::PlayNextMatch(matchType, playoffTree, seasonMainTable, "legacy_preview_play"));
}

void MatchPreview::BackClicked() {
  if (MainMenu* m = MainMenu::Instance()) m->CancelMatchPreview();
}
