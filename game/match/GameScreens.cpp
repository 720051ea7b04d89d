// What the match controller asks of the match's windows, goal banner, wipe and shoot-out tally.
// Every widget is optional: without the wipe the protocol still runs on the wipe's timing, and
// without the result window a tap closes the step it would have shown.
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "game/content/TeamDefinition.h"
#include "game/content/TeamPlayerDefinition.h"
#include "game/match/Game.h"
#include "game/match/GameInfo.h"
#include "game/match/GameScore.h"

namespace {
// The wipe's timing when the scene has no wipe: covered after 0.4 s, gone 0.4 s later.
constexpr float BareWipeHalf = 0.4f;
}  // namespace

bool Game::TransitionAnimating() const { return _bareWipe; }

pw::Routine Game::BareWipe() {
  _bareWipe = true;
  co_await pw::Seconds(BareWipeHalf);
  TransitionPeaked();
  co_await pw::Seconds(BareWipeHalf);
  _bareWipe = false;
  TransitionEnded();
}

void Game::ScreenPlayTransition() { StartRoutine(BareWipe()); }

pw::Routine Game::BareResultWindow(bool halfTime, bool shootoutFollows) {
  _bareResultShown = true;
  co_await pw::NextFrame();
  while (!(pw::Input::touchBegan() && !IsPaused())) co_await pw::NextFrame();
  _bareResultShown = false;
  if (shootoutFollows) PenaltyShootout();
  else if (!halfTime) QuitClicked(true);
  else NextHalf();
}

void Game::ScreenShowResult(bool halfTime, bool, bool shootoutFollows, bool pause) {
  if (pause) return;
  pw::Trace::Write("match_result_window", {{"halfTime", halfTime}, {"shootout", shootoutFollows}});
  StartRoutine(BareResultWindow(halfTime, shootoutFollows));
}

void Game::ScreenHideResult() {}
bool Game::ScreenResultShown() const { return _bareResultShown; }
bool Game::ScreenResultIsPause() const { return false; }

void Game::ScreenShowBanner(bool own, const TeamDefinition*, const TeamPlayerDefinition* scorer, int goals,
                            const TeamPlayerDefinition* assister, const TeamDefinition*) {
  pw::Trace::Write("match_banner", {{"ownGoal", own},
                                     {"scorer", scorer ? scorer->PlayerId() : 0},
                                     {"goals", goals},
                                     {"assister", assister ? assister->PlayerId() : 0}});
}

void Game::ScreenHideBanner() {}
void Game::ScreenShowBannerCanvas() {}
bool Game::ScreenBannerShowing() const { return false; }
void Game::ScreenOverlayShow() { ShowObject(fieldOverlay.Get(), true); }
void Game::ScreenOverlayFade() { ShowObject(fieldOverlay.Get(), false); }

void Game::UpdateOverlayScore() {}

void Game::ScreenSetupPenaltyTally(bool on) {
  if (GameScore* s = uiGameScore.Get()) {
    s->SetPenaltyMode(on);
    s->ClearPenaltyAttempts();
  }
}

void Game::ScreenAddPenaltyAttempt(bool home, bool scored) {
  GameScore* s = uiGameScore.Get();
  if (!s) return;
  (void)home;
  (void)scored;
}

void Game::ScreenClearPenaltyAttempts() {
  if (GameScore* s = uiGameScore.Get()) s->ClearPenaltyAttempts();
}
