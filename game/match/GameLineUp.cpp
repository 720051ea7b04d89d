// The line-up window during the match's preview.
#include "game/content/Database.h"
#include "game/content/TeamDatabase.h"
#include "game/match/Game.h"
#include "game/match/GameInfo.h"
#include "game/match/ui/MatchDay.h"

void Game::SetupMatchDay(MatchDay* md) {
  if (!md) return;
  if (_gameState != GameState::MatchPreview) {
    // The preview is over: the line-up goes again unseen.
    uiMatchDayWindow = pw::Ref<MatchDay>(md);
    StartRoutine(UnloadMatchday());
    return;
  }
  GameInfo* info = GameInfo::Instance();
  TeamDatabase* teams = Database::Teams();
  // Without a team database both definitions become null, and the window is still filled and
  // shown.
  teamADef = teams ? teams->GetTeamById(info->HomeTeamId()) : nullptr;
  teamBDef = teams ? teams->GetTeamById(info->AwayTeamId()) : nullptr;
  md->SetTeams(teamADef, teamBDef);
  md->ShowWindow();
  uiMatchDayWindow = pw::Ref<MatchDay>(md);
}

bool Game::PreviewTapDone() {
  MatchDay* md = uiMatchDayWindow.Get();
  // A missing window counts as done, so a preview without a line-up is not held up; otherwise the
  // window's own Tap decides whether the preview may end.
  return !md || md->Tap();
}
