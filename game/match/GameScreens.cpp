// What the match controller asks of the match's windows, goal banner, wipe and shoot-out tally.
// Every widget is optional: without the wipe the protocol still runs on the wipe's timing, and
// without the result window a tap closes the step it would have shown.
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "game/content/DescriptorArt.h"
#include "game/content/GameType.h"
#include "game/content/TeamDefinition.h"
#include "game/content/TeamPlayerDefinition.h"
#include "game/match/Game.h"
#include "game/match/GameInfo.h"
#include "game/match/GameScore.h"
#include "game/match/GameTime.h"
#include "game/match/ui/FieldCanvas.h"
#include "game/match/ui/GameResultWindow.h"
#include "game/match/ui/GoalScorerCopa.h"
#include "game/match/ui/TransitionScreen.h"

namespace {
// The wipe's timing when the scene has no wipe.
constexpr float BareWipeHalf = TransitionScreen::PeakTime;

// A null team gives a null sprite. The alternate flag needs both the caller's request and a match
// of type Zeri.
pw::ui::SpritePtr Logo(const TeamDefinition* def, bool alternateInCup) {
  if (!def) return nullptr;
  const bool cup = alternateInCup && GameInfo::Instance()->GameType() == GameType::Zeri;
  return DescriptorArt::Sprite(cup ? def->AlternateFlag() : def->Flag());
}
}  // namespace

bool Game::TransitionAnimating() const {
  if (TransitionScreen* t = transitionScreen.Get()) return t->IsAnimating();
  return _bareWipe;
}

// Stands in for the wipe: one half, the peak call, the other half, the end call. The flag drops
// before TransitionEnded, so code run from there already gets false from TransitionAnimating.
pw::Routine Game::BareWipe() {
  _bareWipe = true;
  co_await pw::Seconds(BareWipeHalf);
  TransitionPeaked();
  co_await pw::Seconds(BareWipeHalf);
  _bareWipe = false;
  TransitionEnded();
}

void Game::ScreenPlayTransition() {
  if (TransitionScreen* t = transitionScreen.Get()) t->Play();
  else StartRoutine(BareWipe());
}

// Takes the result window's place and picks the next step itself. The frame waited first keeps a
// touch that began in the opening frame from closing the step at once, and taps during a pause are
// ignored.
pw::Routine Game::BareResultWindow(bool halfTime, bool shootoutFollows) {
  _bareResultShown = true;
  co_await pw::NextFrame();
  while (!((pw::Input::touchBegan() || KeyTapThisFrame()) && !IsPaused())) co_await pw::NextFrame();
  _bareResultShown = false;
  if (shootoutFollows) PenaltyShootout();
  else if (!halfTime) QuitClicked(true);
  else NextHalf();
}

// Serves both the pause window and the real half-time or full-time result. With pause set there is
// no trace, no half or full-time setup and no bare routine, just the current score. The second
// parameter is unused.
void Game::ScreenShowResult(bool halfTime, bool, bool shootoutFollows, bool pause) {
  GameResultWindow* w = uiGameResultWindow.Get();
  GameScore* s = uiGameScore.Get();
  const int h = s ? s->HomeScore() : 0, a = s ? s->AwayScore() : 0;
  if (!pause) pw::Trace::Write("match_result_window", {{"halfTime", halfTime}, {"shootout", shootoutFollows}});
  if (!w) {
    if (!pause) StartRoutine(BareResultWindow(halfTime, shootoutFollows));
    return;
  }
  if (!pause) {
    if (halfTime) w->SetHalfTime();
    else w->SetFullTime(shootoutFollows);
  }
  w->ResetValues();
  // PenaltyStateEntry stored the match score and reset the bar, so h and a now hold shoot-out
  // goals. A 2-2 match won 4-3 by the home side is shown as 3-2 over 2-2.
  if (!pause && originalMatchResult.set && !_isPratciseShootout && !halfTime && !shootoutFollows) {
    // After a shoot-out: the match score with one more for the winner, over the match score.
    const int oh = originalMatchResult.homeGoals, oa = originalMatchResult.awayGoals;
    w->SetScore(h > a ? oh + 1 : oh, h > a ? oa : oa + 1, oh, oa, true, false);
  } else if (!pause && _isPratciseShootout && !halfTime && !shootoutFollows) {
    // A practice shoot-out has no match before it, so its own score is shown over 0-0.
    w->SetScore(h, a, 0, 0, true, true);
  } else {
    w->SetScore(h, a, 0, 0, false, false);
  }
  const bool fullTime = !pause && !halfTime && !shootoutFollows;
  // Experience is passed only at full time; a pause, half time or a coming shoot-out passes 0 and
  // 0.
  w->SetValues(pause, fullTime ? _fullTime.xpFrom : 0, fullTime ? _fullTime.xpTo : 0);
  // The window is filled even while the final tap is awaited; just the showing is held back.
  if (!_waitingForTapFinal) w->Show();
}

void Game::ScreenContinue() {
  if (GameResultWindow* w = uiGameResultWindow.Get()) w->ContinueClicked();
}

void Game::ScreenHideResult() {
  if (GameResultWindow* w = uiGameResultWindow.Get()) w->Hide();
}

bool Game::ScreenResultShown() const {
  if (GameResultWindow* w = uiGameResultWindow.Get()) return !w->IsHidden();
  return _bareResultShown;
}

// The bare result step is never a pause, so without a window the answer is false.
bool Game::ScreenResultIsPause() const {
  GameResultWindow* w = uiGameResultWindow.Get();
  return w && w->IsPause();
}

void Game::ScreenShowBanner(bool own, const TeamDefinition* team, const TeamPlayerDefinition* scorer, int goals,
                            const TeamPlayerDefinition* assister, const TeamDefinition* assisterTeam) {
  pw::Trace::Write("match_banner", {{"ownGoal", own},
                                     {"scorer", scorer ? scorer->PlayerId() : 0},
                                     {"goals", goals},
                                     {"assister", assister ? assister->PlayerId() : 0}});
  GoalScorerCopa* b = goalScorerUi.Get();
  if (!b) return;
  // Without a scorer row the banner takes PeltarNumber and Peltar instead, and no goal count is
  // passed.
  if (scorer) b->SetScorer(Logo(team, true), *scorer, goals, own);
  else b->SetScorer(Logo(team, true), PeltarNumber, Peltar, own);
  if (assister) b->SetAssister(Logo(assisterTeam, false), *assister);
  b->Show();
}

void Game::ScreenHideBanner() {
  if (GoalScorerCopa* b = goalScorerUi.Get()) b->Hide();
}

void Game::ScreenShowBannerCanvas() {
  if (GoalScorerCopa* b = goalScorerUi.Get()) b->ShowCanvas();
}

bool Game::ScreenBannerShowing() const {
  GoalScorerCopa* b = goalScorerUi.Get();
  return b && b->IsShowing();
}

void Game::ScreenOverlayShow() {
  if (FieldCanvas* f = fieldOverlay.Get()) f->ShowDefault();
}

void Game::ScreenOverlayFade() {
  // An overlay that is already hidden is left alone, so no fade starts on it.
  if (FieldCanvas* f = fieldOverlay.Get(); f && !f->IsHidden()) f->HideAlphaOut();
}

void Game::UpdateOverlayScore() {
  FieldCanvas* f = fieldOverlay.Get();
  // Both team rows are dereferenced below, so the board stays as it is until both are known.
  if (!f || !teamADef || !teamBDef) return;
  GameScore* s = uiGameScore.Get();
  const int h = s ? s->HomeScore() : 0, a = s ? s->AwayScore() : 0;
  // The board names the side on each half: the teams change ends at half time.
  GameTime* t = uiGameTime.Get();
  // With team A leading 2-1 in the second half, the board's home half shows team B with 1 and its
  // away half team A with 2.
  if (t && t->IsSecondHalf()) {
    f->SetHomeTeam(Logo(teamBDef, true), a, teamBDef->ShortName());
    f->SetAwayTeam(Logo(teamADef, true), h, teamADef->ShortName());
  } else {
    f->SetHomeTeam(Logo(teamADef, true), h, teamADef->ShortName());
    f->SetAwayTeam(Logo(teamBDef, true), a, teamBDef->ShortName());
  }
}

// The rows are cleared when switching off as well as on, so a tally never opens with icons of an
// earlier one.
void Game::ScreenSetupPenaltyTally(bool on) {
  if (GameScore* s = uiGameScore.Get()) {
    s->SetPenaltyMode(on);
    s->ClearPenaltyAttempts();
  }
}

void Game::ScreenAddPenaltyAttempt(bool home, bool scored) {
  GameScore* s = uiGameScore.Get();
  if (!s) return;
  // The score bar can exist without its rows; the attempt is then not drawn.
  if (IPenaltyAttemptsRow* r = home ? s->HomePenalties() : s->AwayPenalties()) r->AddAttempt(scored);
}

void Game::ScreenClearPenaltyAttempts() {
  if (GameScore* s = uiGameScore.Get()) s->ClearPenaltyAttempts();
}
