#include "engine/platform/Connectivity.h"

#include "engine/core/Trace.h"

namespace pw {

void Connectivity::CheckInternet(std::function<void(bool)> callback) {
  if (callback) waiting_.push_back(std::move(callback));
}

void Connectivity::Tick() {
  if (waiting_.empty()) return;
  auto now = std::move(waiting_);
  waiting_.clear();
  Trace::Write("connectivity_check", {{"online", online_}});
  for (auto& cb : now) cb(online_);
}

}  // namespace pw
