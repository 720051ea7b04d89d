#pragma once
// The match clock: minutes and seconds of a 90-minute match that really lasts 2 to 10 minutes.
// It stops by itself at 45+2 and 90+4, shows added time with a label on red, and counts only
// while the match controller runs it.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pw::ui {
class Canvas;
class Image;
class Text;
}  // namespace pw::ui

class GameTime : public pw::Component {
 public:
  void Awake() override;
  void Update() override;

  // m: the match-length index 0..4 (2 to 10 real minutes).
  void Setup(int gameTimeMult);
  void StartPlaying();
  void PausePlaying();
  void SetGameTime(int minutes, int seconds);
  void SetHalfTime();
  void Show(bool s);

  int GameMinutes() const { return gameMinutes; }
  int GameSeconds() const { return gameSeconds; }
  bool IsPlaying() const { return _isPlaying; }
  bool IsFirstHalf() const { return !_wasHalfTime; }
  bool IsSecondHalf() const { return _wasHalfTime; }
  bool IsHalfTime() const { return IsFirstHalf() && gameMinutes >= halfTimeMinutes + halfTimeExtra; }
  bool IsFullTime() const { return _wasFullTime || (IsSecondHalf() && gameMinutes >= fullTimeMinutes + fullTimeExtra); }
  bool ShouldFinish() const { return IsHalfTime() || IsFullTime(); }
  float ScaledSecondLengthInv() const { return scaledSecondLengthInv; }

  // "00" to "90".
  static const std::string& NumText(int n);

  pw::Ref<pw::ui::Canvas> timeCanvas;
  pw::Ref<pw::ui::Text> minutes;
  pw::Ref<pw::ui::Text> seconds;
  pw::Ref<pw::ui::Image> bg;
  pw::Ref<pw::ui::Image> colon;
  pw::Ref<pw::ui::Text> extraTimeField;
  int scaledGameTime = 4;
  int fullTimeMinutes = 90;
  int halfTimeExtra = 2;
  int fullTimeExtra = 4;
  int baseTimeLength = 2;
  int halfTimeMinutes = 45;
  pw::Color defaultColor = pw::Color::White();
  pw::Color overTimeColor = pw::Color(1, 0, 0, 1);

 private:
  void Reset();
  void Redraw();
  void SetBgColor(const pw::Color& c);

  float scaledSecondLengthInv = 0.0f;
  float gameTime = 0.0f;
  int gameMinutes = 0;
  int gameSeconds = 0;
  bool _isPlaying = false;
  bool _wasHalfTime = false;
  bool _wasFullTime = false;
  double _pauseStart = 0.0;
  double _pauseDuration = 0.0;
  bool _overtimeSet = false;
};
