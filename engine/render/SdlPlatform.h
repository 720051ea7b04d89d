#pragma once
// The windowed platform: an SDL window with an OpenGL 3.3 core context, the event pump feeding
// the input state, and frame pacing to Time::targetFrameRate() with vsync off.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/SdlInput.h"

struct SDL_Window;
union SDL_Event;

namespace pw {

struct WindowOptions {
  std::string title;  // the game names its window
  int width = 1280, height = 720;
  bool fullscreen = false;
  bool hidden = false;
  // Every frame advances one frame period with no pacing, whatever wall time passed: a scripted
  // window run then plays frame for frame as the headless one (tests, pictures).
  bool fixedStep = false;
};

class SdlPlatform : public Platform {
 public:
  // nullptr with a message when no display or no suitable GL context is available.
  static std::unique_ptr<SdlPlatform> Create(const WindowOptions& options, std::string& error);
  ~SdlPlatform() override;

  bool PumpEvents(InputState& input) override;
  double WaitForNextFrame() override;
  void Present() override;
  bool headless() const override { return false; }

  void SetFullscreen(bool on);
  void ToggleFullscreen();
  SDL_Window* window() const { return window_; }
  void* glContext() const { return gl_; }
  // Sees every window event before the game's input does (developer overlays); a hook that
  // returns true keeps the event from the game. Returns its id.
  int AddEventHook(std::function<bool(const SDL_Event&)> hook);
  void RemoveEventHook(int id);
  SdlInput& sdlInput() { return input_; }
  // Re-reads the drawable size into Screen (after a resize or a DPI change).
  void RefreshScreenSize();

 private:
  SdlPlatform() = default;
  SDL_Window* window_ = nullptr;
  void* gl_ = nullptr;
  SdlInput input_;
  uint64_t lastCounter_ = 0;
  bool fixedStep_ = false;
  Vector2 windowToPixels_{1, 1};
  std::vector<std::pair<int, std::function<bool(const SDL_Event&)>>> eventHooks_;
  int nextHook_ = 1;
};

}  // namespace pw
