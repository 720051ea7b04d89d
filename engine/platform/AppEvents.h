#pragma once
// Application-level notices of the device: focus gained or lost, paused or resumed, low memory,
// and the asynchronous release of unused assets. The window backend raises focus and pause
// from its window events; tests raise them directly.
#include <memory>

#include "engine/core/Event.h"

namespace pw {

struct AssetUnloadOperation {
  bool isDone = false;
};

class AppEvents {
 public:
  Event<bool> focusChanged;  // true: focus gained
  Event<bool> pauseChanged;  // true: paused
  Event<> lowMemory;

  void RaiseFocus(bool hasFocus);
  void RaisePause(bool paused);
  void RaiseLowMemory() { lowMemory.Invoke(); }
  bool hasFocus() const { return focus_; }

  // Starts releasing assets no loaded scene uses; done at the start of the next frame.
  std::shared_ptr<AssetUnloadOperation> UnloadUnusedAssets();
  void Tick();
  // Windowed runs: turns the window's focus and minimised state into focus and pause notices.
  void PollWindow();

 private:
  bool focus_ = true;
  bool minimised_ = false;
  bool windowSeen_ = false;
  std::shared_ptr<AssetUnloadOperation> unload_;
};

}  // namespace pw
