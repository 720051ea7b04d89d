/*
 * Opens the SDL window with its OpenGL context, feeds window and input events to the engine, and
 * paces the frames. Create does the whole setup and returns null with an error text if the video
 * system, window or context fails. Window size changes and fullscreen switches pass through
 * RefreshScreenSize, which keeps Screen and the window-to-pixel scale used for input in step with
 * the drawable. PumpEvents returns false once the program should end.
 */
#include "engine/render/SdlPlatform.h"

#include <SDL.h>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace pw {

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const WindowOptions& o, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no display: ") + SDL_GetError();
    return nullptr;
  }
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // optional: no controllers is fine
  // The context attributes must be set before the window is created, as SDL uses them for the
  // window's pixel format.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
  // From here on an early return destroys this object, which cleans up whatever has been opened so
  // far.
  std::unique_ptr<SdlPlatform> p(new SdlPlatform());
  p->fixedStep_ = o.fixedStep;
  p->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
  if (!p->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  p->gl_ = SDL_GL_CreateContext(p->window_);
  if (!p->gl_) {
    error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(p->window_, p->gl_);
  SDL_GL_SetSwapInterval(0);  // frames are paced by the platform, not by the display
  p->input_.OpenControllers();
  p->RefreshScreenSize();
  Screen::SetFullScreen(o.fullscreen);
  return p;
}

SdlPlatform::~SdlPlatform() {
  // The context goes before its window; either may be null after a failed Create.
  if (gl_) SDL_GL_DeleteContext(gl_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlPlatform::RefreshScreenSize() {
  int ww = 0, wh = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GL_GetDrawableSize(window_, &dw, &dh);
  // Keeps the last good size while there is nothing to draw on.
  if (dw <= 0 || dh <= 0) return;  // minimised
  // On a high-DPI display a window 800 units wide may have 1600 pixels, which gives a scale of 2.
  windowToPixels_ = {ww > 0 ? static_cast<float>(dw) / ww : 1.0f, wh > 0 ? static_cast<float>(dh) / wh : 1.0f};
  Screen::SetSize(dw, dh);
  float ddpi = 0;
  int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
    Screen::SetDpi(ddpi * windowToPixels_.x);
}

void SdlPlatform::SetFullscreen(bool on) {
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  Screen::SetFullScreen(on);
  RefreshScreenSize();
}

void SdlPlatform::ToggleFullscreen() {
  SetFullscreen((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == 0);
}

bool SdlPlatform::PumpEvents(InputState& input) {
  bool keepRunning = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    bool taken = false;
    // The hook is called on the left of the or, so every hook sees the event even if an earlier
    // one took it.
    for (auto& [id, hook] : eventHooks_) taken = hook(e) || taken;
    // A taken event skips everything below, quit and resize events included.
    if (taken) continue;
    switch (e.type) {
      case SDL_QUIT:
        keepRunning = false;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
          RefreshScreenSize();
        // Key releases go to another window once focus is lost, so held keys would otherwise stay
        // down.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.ReleaseAll();
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) keepRunning = false;
        break;
      case SDL_KEYDOWN:
        // Key repeats are left out, or holding F11 would keep flipping the mode. The key that
        // toggles is not passed on as input.
        if (!e.key.repeat && (e.key.keysym.sym == SDLK_F11 ||
                              ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
                               (e.key.keysym.mod & KMOD_ALT)))) {
          ToggleFullscreen();
          break;
        }
        input_.Handle(e, input, windowToPixels_);
        break;
      default:
        input_.Handle(e, input, windowToPixels_);
    }
  }
  return keepRunning;
}

// Returns the seconds since the previous call. With a fixed step it returns the nominal period at
// once, without waiting or looking at the clock.
double SdlPlatform::WaitForNextFrame() {
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
  double period = 1.0 / fps;
  if (fixedStep_) return period;
  uint64_t now = SDL_GetPerformanceCounter();
  // Zero marks the first call, which has no earlier frame to measure from.
  if (lastCounter_ == 0) {
    lastCounter_ = now;
    return period;
  }
  double elapsed = (now - lastCounter_) / freq;
  // Sleep most of the remainder, then spin the last millisecond for an even cadence.
  if (elapsed < period) {
    double left = period - elapsed;
    // At 60 fps with 10 ms gone, about 6.7 ms are left: this sleeps 5 ms and the loop spins
    // through the rest. Sleeping may overrun, hence the margin.
    if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
    do {
      now = SDL_GetPerformanceCounter();
      elapsed = (now - lastCounter_) / freq;
    } while (elapsed < period);
  }
  lastCounter_ = now;
  // A frame that ran long reports its full time, without a cap.
  return elapsed;
}

int SdlPlatform::AddEventHook(std::function<bool(const SDL_Event&)> hook) {
  eventHooks_.emplace_back(nextHook_, std::move(hook));
  // Returns the id the hook was stored under, then moves on to the next one.
  return nextHook_++;
}

void SdlPlatform::RemoveEventHook(int id) {
  std::erase_if(eventHooks_, [id](const auto& h) { return h.first == id; });
}

void SdlPlatform::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace pw
