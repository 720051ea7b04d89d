/*
 * Fills the score board and controls its opacity through one fade routine at a time. ShowDefault
 * and HideAlphaOut both stop a running fade before they act; Fade lowers the opacity frame by
 * frame and hides the window at the end.
 */
#include "game/match/ui/FieldCanvas.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void FieldCanvas::Awake() {
  if (!canvasGroup) canvasGroup = GetComponent<pw::ui::CanvasGroup>();
}

void FieldCanvas::SetHomeTeam(pw::ui::SpritePtr logo, int score, const std::string& name) {
  if (pw::ui::Image* i = homeTeamLogo.Get()) i->SetSprite(std::move(logo));
  if (pw::ui::Text* t = homeTeamName.Get()) t->SetText(name);
  SetHomeScore(score);
}

void FieldCanvas::SetAwayTeam(pw::ui::SpritePtr logo, int score, const std::string& name) {
  if (pw::ui::Image* i = awayTeamLogo.Get()) i->SetSprite(std::move(logo));
  if (pw::ui::Text* t = awayTeamName.Get()) t->SetText(name);
  SetAwayScore(score);
}

void FieldCanvas::SetHomeScore(int score) {
  if (pw::ui::Text* t = homeTeamScore.Get()) t->SetText(std::to_string(score));
}

void FieldCanvas::SetAwayScore(int score) {
  if (pw::ui::Text* t = awayTeamScore.Get()) t->SetText(std::to_string(score));
}

float FieldCanvas::Alpha() const {
  pw::ui::CanvasGroup* g = canvasGroup.Get();
  // A board without a canvas group counts as fully opaque.
  return g ? g->alpha : 1.0f;
}

void FieldCanvas::StopFade() {
  if (_fading) StopRoutine(_fade);
  _fading = false;
}

void FieldCanvas::ShowDefault() {
  // Stopped first, or the running fade would lower the opacity again and hide the board.
  StopFade();
  if (pw::ui::CanvasGroup* g = canvasGroup.Get()) g->alpha = 1.0f;
  Show();
}

void FieldCanvas::HideAlphaOut() {
  StopFade();
  _fading = true;
  _fade = StartRoutine(Fade());
}

pw::Routine FieldCanvas::Fade() {
  float progress = 1.0f;
  for (;;) {
    if (progress <= 0.0f) break;
    progress -= FadeSpeed * pw::Time::deltaTime();
    // Progress may step below zero on a long frame, hence the clamp. A frame of 0.05 s takes off
    // 0.1.
    if (pw::ui::CanvasGroup* g = canvasGroup.Get()) g->alpha = std::clamp(progress, 0.0f, 1.0f);
    co_await pw::NextFrame();
  }
  // The routine is over, so a later StopFade must not use its id.
  _fading = false;
  Hide();
}
