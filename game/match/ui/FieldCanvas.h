#pragma once
// The score board over the pitch before each kick-off: each side's logo, name and goals (the
// sides change ends at half time, and two badges can look alike), shown in full
// and faded out over 0.5 s of game time once play starts (so it stands still during a pause).
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"
#include "game/ui/base/GameWindow.h"

namespace pw::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace pw::ui

class FieldCanvas : public GameWindow {
 public:
  // Opacity lost per second of the fade.
  static constexpr float FadeSpeed = 2.0f;

  void Awake() override;
  void SetHomeTeam(pw::ui::SpritePtr logo, int score, const std::string& name = {});
  void SetAwayTeam(pw::ui::SpritePtr logo, int score, const std::string& name = {});
  void SetHomeScore(int score);
  void SetAwayScore(int score);
  // Full opacity, then shown; a running fade stops.
  void ShowDefault();
  // Fades from full opacity whatever the board shows now, then hides.
  void HideAlphaOut();
  float Alpha() const;
  bool IsFading() const { return _fading; }

  pw::Ref<pw::ui::Image> homeTeamLogo, awayTeamLogo;
  pw::Ref<pw::ui::Text> homeTeamScore, awayTeamScore;
  pw::Ref<pw::ui::Text> homeTeamName, awayTeamName;
  pw::Ref<pw::ui::CanvasGroup> canvasGroup;

 private:
  pw::Routine Fade();
  void StopFade();
  pw::RoutineId _fade{};
  bool _fading = false;
};
