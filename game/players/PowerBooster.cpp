/*
 * Fills the shot-power slider over real time and keeps the bar near the tracked footballer.
 * SetTarget and SetMode set what LateUpdate then uses each frame to place it, while ResetShotPower
 * and UpdateShotPower keep the slider and _shotPower in step.
 */
#include "game/players/PowerBooster.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/match/BallOwner.h"

void PowerBooster::Start() { GameWindow::Start(); }

void PowerBooster::ResetShotPower() {
  if (shotPowerSlider) shotPowerSlider->SetValueWithoutNotify(0.0f);
  _shotPower = 0.0f;
}

bool PowerBooster::UpdateShotPower() {
  pw::ui::Slider* s = shotPowerSlider.Get();
  if (!s) return false;
  if (s->value() < 1.0f) {
    // Real time, so the game's time scale does not change the filling: at 1.5 per second a 0.02 s
    // frame adds 0.03, and an empty bar is full after about 0.67 s.
    s->SetValueWithoutNotify(std::min(1.0f, s->value() + pw::Time::unscaledDeltaTime() * ShotPowerSpeed));
    _shotPower = s->value();
  }
  return s->value() >= 1.0f;
}

void PowerBooster::SetMode(PratciseGameMode m, GameState s) {
  // Penalty wins over corner and corner over free kick when mode and state disagree; with none of
  // them positionOffset applies.
  _isPenaltyMode = _isCornerMode = _isFreekickMode = false;
  if (m == PratciseGameMode::PenaltyAttacking || s == GameState::PenaltyAttacking)
    _isPenaltyMode = true;
  else if (m == PratciseGameMode::Corner || s == GameState::Corner)
    _isCornerMode = true;
  else if (m == PratciseGameMode::FreeKick || s == GameState::FreeKick)
    _isFreekickMode = true;
  if (rect) rect->SetSizeDelta(_isPenaltyMode ? pw::Vector2(280.0f, 50.0f) : pw::Vector2(140.0f, 25.0f));
}

void PowerBooster::SetTarget(BallOwner* o) {
  if (o) Show();
  _trackedPlayer = o;
  hasTarget = o != nullptr;
}

void PowerBooster::Hide() {
  SetTarget(nullptr);
  GameWindow::Hide();
}

void PowerBooster::LateUpdate() {
  BallOwner* p = _trackedPlayer.Get();
  pw::Camera* c = pw::Camera::main();
  pw::ui::Canvas* canvas = mainCanvas.Get();
  if (!hasTarget || !p || !c || !rect || !canvas) return;
  pw::ui::RectTransform* canvasRect = canvas->rectTransform();
  if (!canvasRect) return;
  pw::Vector2 size = canvasRect->size();
  pw::Vector3 v = c->WorldToViewportPoint(p->Position());
  float offset = _isPenaltyMode ? penaltyPositionOffset
                 : _isCornerMode ? cornerPositionOffset
                 : _isFreekickMode ? freekickPositionOffset
                                   : positionOffset;
  // Subtracting half the canvas size turns a point counted from the bottom left into one counted
  // from the centre.
  rect->SetAnchoredPosition(pw::Vector2(v.x * size.x, v.y * size.y - offset) - size * 0.5f);
}
