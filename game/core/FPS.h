#pragma once
// The frame-time overlay: the smoothed frame time, the frame rate and the team AI's timed planning
// steps since the last display, one line a frame. While enabled it puts every team AI present at
// that moment into timing mode; the AI reports each step to AddAITimer.
#include <string>
#include <string_view>

#include "engine/core/Component.h"

class FPS : public pw::Component {
 public:
  static constexpr std::string_view fpsFormat = "{0:0.0} ms ({1:0.} fps), ai({2}): {3:0.000} ms";

  // Adds one timed planning step to the totals of the current run.
  static void AddAITimer(double ms);
  static double AITimer();
  static double AIHitCount();

  // The overlay's text for a smoothed frame time (seconds) and the AI work since the last display.
  // A frame time of 0 shows 0 fps.
  static std::string Format(std::string_view format, float deltaTime, double aiHitCount, double aiTimerMs);

  // One display: smooths the frame time, writes the text, clears the AI totals.
  void Display(float unscaledFrameTime);

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  float deltaTime = 0.0f;
  std::string fpsText;

 private:
  static void SwitchTiming(bool on);
  float _sinceTrace = 0.0f;
};
