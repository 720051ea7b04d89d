/*
 * Runs the match clock by scaling real frame time into match seconds and carrying them into
 * minutes. _wasHalfTime selects the limit and the cap for the current half, so it must be right
 * before Redraw runs. Counting goes on into added time while the display stays at the limit.
 */
#include "game/match/GameTime.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

const std::string& GameTime::NumText(int n) {
  static const std::array<std::string, 91> cache = [] {
    std::array<std::string, 91> c;
    for (int i = 0; i <= 90; ++i) c[static_cast<size_t>(i)] = (i < 10 ? "0" : "") + std::to_string(i);
    return c;
  }();
  // Values outside 0 to 90 show the nearest end.
  return cache[static_cast<size_t>(std::clamp(n, 0, 90))];
}

void GameTime::Awake() {
  _isPlaying = false;
  // Read before Reset, which paints the background with this colour.
  if (bg) defaultColor = bg->color();
  overTimeColor = pw::Color(1, 0, 0, 1);
  Reset();
}

void GameTime::Reset() {
  gameTime = 0.0f;
  gameMinutes = gameSeconds = 0;
  _overtimeSet = _wasHalfTime = _wasFullTime = false;
  halfTimeMinutes = fullTimeMinutes / 2;
  if (extraTimeField) extraTimeField->gameObject()->SetActive(false);
  SetBgColor(defaultColor);
  Redraw();
}

void GameTime::Setup(int gameTimeMult) {
  // Index 1 with base length 2 gives 4 real minutes, so 5400 / 240 = 22.5 match seconds per real
  // second.
  scaledGameTime = (gameTimeMult + 1) * baseTimeLength;
  // 5400 match seconds in every match, whatever fullTimeMinutes holds.
  scaledSecondLengthInv = 5400.0f / (static_cast<float>(scaledGameTime) * 60.0f);
}

void GameTime::Update() {
  if (!_isPlaying) return;
  // With the default values, 47 in the first half and 94 in the second.
  const int cap = _wasHalfTime ? fullTimeMinutes + fullTimeExtra : halfTimeMinutes + halfTimeExtra;
  if (_wasHalfTime && _wasFullTime) return;
  if (gameMinutes >= cap) return;
  double dt = pw::Time::unscaledDeltaTime();
  if (_pauseDuration > 0.0) {
    // Only a stop shorter than this step still overlaps it.
    if (_pauseDuration < dt) dt -= _pauseDuration;
    // Cleared together so that one pause is deducted from one step at most.
    _pauseStart = _pauseDuration = 0.0;
  }
  gameTime += static_cast<float>(dt) * scaledSecondLengthInv;
  // The fraction left below one second carries over to the next frame.
  while (gameTime >= 1.0f) {
    gameTime -= 1.0f;
    ++gameSeconds;
  }
  while (gameSeconds > 59) {
    gameSeconds -= 60;
    ++gameMinutes;
  }
  gameMinutes = std::min(gameMinutes, cap);
  Redraw();
}

void GameTime::Redraw() {
  const int limit = _wasHalfTime ? fullTimeMinutes : halfTimeMinutes;
  const int m = std::clamp(gameMinutes, 0, limit);
  if (minutes) minutes->SetText(NumText(m));
  // In added time the display holds at 45:00 or 90:00.
  if (seconds) seconds->SetText(m < limit ? NumText(std::clamp(gameSeconds, 0, 59)) : NumText(0));
  // _overtimeSet lets the label and colour change happen once per half.
  if (m >= limit && !_overtimeSet) {
    _overtimeSet = true;
    if (extraTimeField) {
      extraTimeField->gameObject()->SetActive(true);
      extraTimeField->SetText(_wasHalfTime ? "+3" : "+1");
    }
    SetBgColor(overTimeColor);
  }
}

void GameTime::SetBgColor(const pw::Color& c) {
  if (bg) bg->SetColor(c);
}

void GameTime::PausePlaying() {
  _isPlaying = false;
  _pauseStart = pw::Time::realtimeAsDouble();
}

void GameTime::StartPlaying() {
  _isPlaying = true;
  // Zero means no pause is pending.
  if (_pauseStart > 0.0) _pauseDuration = pw::Time::realtimeAsDouble() - _pauseStart;
}

void GameTime::SetGameTime(int m, int s) {
  gameSeconds = s;
  const int mins = static_cast<int>(static_cast<float>(m) / 90.0f * static_cast<float>(fullTimeMinutes));
  // Both flags are set before Redraw, which picks its limit from _wasHalfTime.
  _wasHalfTime = mins >= halfTimeMinutes;
  _wasFullTime = mins >= fullTimeMinutes;
  gameMinutes = mins;
  Redraw();
}

void GameTime::SetHalfTime() {
  // Raises the limit to full time first; otherwise Redraw would take minute 45 for added time
  // again.
  _wasHalfTime = true;
  if (extraTimeField) extraTimeField->gameObject()->SetActive(false);
  gameTime = 0.0f;
  _overtimeSet = false;
  SetBgColor(defaultColor);
  gameMinutes = halfTimeMinutes;
  gameSeconds = 0;
  Redraw();
}

void GameTime::Show(bool s) {
  if (timeCanvas) timeCanvas->SetEnabled(s);
  SetBgColor(s && _overtimeSet ? overTimeColor : defaultColor);
}
