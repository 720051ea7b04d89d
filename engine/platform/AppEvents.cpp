#include "engine/platform/AppEvents.h"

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
  if (!unload_) unload_ = std::make_shared<AssetUnloadOperation>();
  return unload_;
}

void AppEvents::Tick() {
  if (!unload_) return;
  unload_->isDone = true;
  unload_.reset();
}

}  // namespace pw
