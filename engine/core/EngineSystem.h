#pragma once

namespace pw {

class GameObject;
class InputState;

// A subsystem plugged into the frame loop (physics, animation, UI, renderer, audio).
// Lower Priority values run first within a phase.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual int Priority() const { return 0; }
  virtual void BeginFrame() {}
  virtual void FixedStep(float /*dt*/) {}  // after the components' FixedUpdate
  // A system that runs the fixed steps itself (the physics world, from its step callbacks) runs
  // up to `steps` steps of dt, each wrapped in the Engine's BeginFixedStep and EndFixedStep, and
  // returns how many it ran; 0 leaves them to the Engine.
  virtual int RunFixedSteps(int /*steps*/, float /*dt*/) { return 0; }
  virtual void Animate(float /*dt*/) {}    // after Update and routines
  virtual void LateFrame() {}              // after LateUpdate
  virtual void Render() {}
  virtual void EndFrame() {}
  virtual void OnObjectDestroyed(GameObject*) {}
};

// The device side of a run: window, event pump and frame pacing. Headless runs use a null one.
class Platform {
 public:
  virtual ~Platform() = default;
  // Feeds device events into the input state. Returns false when the user asked to quit.
  virtual bool PumpEvents(InputState& input) = 0;
  // Waits as the frame pacing needs and returns the real seconds since the previous frame.
  virtual double WaitForNextFrame() = 0;
  virtual void Present() {}
  virtual bool headless() const { return true; }
};

}  // namespace pw
