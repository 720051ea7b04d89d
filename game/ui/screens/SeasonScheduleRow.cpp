/*
 * Fills one fixture row from a game's result and its clubs' names and badges, then colours it by
 * whether it is the focused match and which side is the user's. Widgets that are not wired up are
 * skipped one by one.
 */
#include "game/ui/screens/SeasonScheduleRow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/StringFormat.h"
#include "game/progress/SeasonScheduleGame.h"
#include "game/ui/screens/SeasonScheduleGameInfo.h"

void SeasonScheduleRow::Setup(SeasonMainTable* /*parent*/, int num, const SeasonScheduleGame& game,
                              const SeasonScheduleGameInfo& gameInfo, int myTeamId, bool focus) {
  _focus = focus;
  if (pw::ui::Image* b = bg.Get()) {
    pw::Color c = b->color();
    // The tint stays and only the alpha changes: without focus, num 3 gets a faint stripe and num
    // 4 stays clear.
    c.a = focus ? 0.25f : (num % 2 == 1 ? 0.125f : 0.0f);
    b->SetColor(c);
  }
  if (game.WasPlayed() && score) score->SetText(StringFormat(scoreFormat, game.HomeScore(), game.AwayScore()));
  if (homeLogo) homeLogo->SetSprite(gameInfo.HomeTeamLogo());
  if (awayLogo) awayLogo->SetSprite(gameInfo.AwayTeamLogo());
  if (homeClubName) homeClubName->SetText(gameInfo.HomeTeamName());
  if (awayClubName) awayClubName->SetText(gameInfo.AwayTeamName());
  const pw::Color dim(1, 1, 1, 0.5f);
  if (!focus)
    for (pw::ui::Graphic* g : {static_cast<pw::ui::Graphic*>(homeLogo.Get()), static_cast<pw::ui::Graphic*>(awayLogo.Get()),
                               static_cast<pw::ui::Graphic*>(score.Get())})
      if (g) g->SetColor(dim);
  // A game whose home id is not myTeamId is taken as the user's away match.
  const bool home = game.HomeTeamId() == myTeamId;
  pw::ui::Text* mine = home ? homeClubName.Get() : awayClubName.Get();
  pw::ui::Text* theirs = home ? awayClubName.Get() : homeClubName.Get();
  if (mine) mine->SetColor(pw::Color::FromBytes(0, 230, 235, focus ? 255 : 128));
  if (theirs) theirs->SetColor(focus ? pw::Color::White() : dim);
}
