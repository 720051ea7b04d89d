/*
 * Turns SDL window state into focus and pause events, and completes pending unload requests on
 * Tick.
 */
#include "engine/platform/AppEvents.h"

#include <SDL.h>

#include "engine/core/Trace.h"

namespace pw {

void AppEvents::RaiseFocus(bool hasFocus) {
  focus_ = hasFocus;
  Trace::Write("app_focus", {{"focus", hasFocus}});
  focusChanged.Invoke(hasFocus);
}

void AppEvents::RaisePause(bool paused) {
  Trace::Write("app_pause", {{"paused", paused}});
  pauseChanged.Invoke(paused);
}

std::shared_ptr<AssetUnloadOperation> AppEvents::UnloadUnusedAssets() {
  // Requests made before the next Tick share one operation.
  if (!unload_) unload_ = std::make_shared<AssetUnloadOperation>();
  return unload_;
}

void AppEvents::Tick() {
  if (!unload_) return;
  // Callers holding the pointer see isDone turn true; dropping it here gives the next request a
  // fresh operation.
  unload_->isDone = true;
  unload_.reset();
}

void AppEvents::PollWindow() {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  if (!window) return;
  Uint32 flags = SDL_GetWindowFlags(window);
  bool focus = (flags & SDL_WINDOW_INPUT_FOCUS) != 0;
  bool minimised = (flags & SDL_WINDOW_MINIMIZED) != 0;
  if (!windowSeen_) {
    // The first look only learns the state.
    windowSeen_ = true;
    focus_ = focus;
    minimised_ = minimised;
    return;
  }
  // RaiseFocus stores the new focus itself. RaisePause stores nothing, so minimised_ is set below,
  // or the same change would be raised at every poll.
  if (focus != focus_) RaiseFocus(focus);
  if (minimised != minimised_) {
    minimised_ = minimised;
    RaisePause(minimised);
  }
}

}  // namespace pw
