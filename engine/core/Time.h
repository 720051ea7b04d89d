#pragma once
#include <cstdint>

namespace pw {

struct TimeState {
  double time = 0.0;
  double unscaledTime = 0.0;
  double realtime = 0.0;
  double fixedTime = 0.0;
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  float fixedDeltaTime = 0.0133f;
  float maximumDeltaTime = 0.3333f;
  // Fixed steps one frame may run; a longer frame's game time beyond them is dropped.
  int maxFixedStepsPerFrame = 8;
  int64_t frameCount = 0;
  int targetFrameRate = -1;
  int vSyncCount = 1;
  bool inFixedStep = false;
};

// Facade over the current Engine's clock. Inside FixedUpdate, deltaTime is the fixed step.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static float realtimeSinceStartup();
  static double timeAsDouble();
  static double realtimeAsDouble();
  static float fixedTime();
  static float timeScale();
  static void SetTimeScale(float s);
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float s);
  static int64_t frameCount();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static int vSyncCount();
  static void SetVSyncCount(int n);
  static bool inFixedTimeStep();
  static TimeState& State();
};

}  // namespace pw
