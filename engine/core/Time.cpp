/*
 * Reads and sets the clock values kept by the current engine, so each call needs one. Inside a
 * fixed step, deltaTime and time switch to the fixed values, which lets the same game code run in
 * either kind of step. The setters guard only the time scale and the fixed step.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace pw {

TimeState& Time::State() { return Engine::Current().time(); }
float Time::deltaTime() {
  auto& s = State();
  return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(State().inFixedStep ? State().fixedTime : State().time); }
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(State().realtime); }
// Stays on the frame clock even in a fixed step, unlike time().
double Time::timeAsDouble() { return State().time; }
double Time::realtimeAsDouble() { return State().realtime; }
float Time::fixedTime() { return static_cast<float>(State().fixedTime); }
float Time::timeScale() { return State().timeScale; }
// Negative scales are stored as 0, so -0.5 becomes 0.
void Time::SetTimeScale(float s) { State().timeScale = s < 0.0f ? 0.0f : s; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float s) {
  // A zero or negative step is ignored and the previous one kept.
  if (s > 0.0f) State().fixedDeltaTime = s;
}
int64_t Time::frameCount() { return State().frameCount; }
int Time::targetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
int Time::vSyncCount() { return State().vSyncCount; }
void Time::SetVSyncCount(int n) { State().vSyncCount = n; }
bool Time::inFixedTimeStep() { return State().inFixedStep; }

}  // namespace pw
