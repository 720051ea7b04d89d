/*
 * Answers connectivity questions from the online flag during Tick. One-off callbacks queue in
 * waiting_, while a repeating check reports through events at an interval.
 */
#include "engine/platform/Connectivity.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace pw {

void Connectivity::CheckInternet(std::function<void(bool)> callback) {
  if (callback) waiting_.push_back(std::move(callback));
}

void Connectivity::StartCheck(bool stopOnFirstSuccess, bool interrupt) {
  if (running_ && !interrupt) return;
  running_ = true;
  stopOnFirstSuccess_ = stopOnFirstSuccess;
  answerDue_ = true;  // the first answer comes on the next frame
}

void Connectivity::StopCheck() {
  running_ = false;
  answerDue_ = false;
}

void Connectivity::Tick(double now) {
  if (!waiting_.empty()) {
    // Taken out first, so a callback that asks again is queued for the next Tick instead of
    // changing the list being walked.
    auto callbacks = std::move(waiting_);
    waiting_.clear();
    Trace::Write("connectivity_check", {{"online", online_}});
    for (auto& cb : callbacks) cb(online_);
  }
  if (!running_ || (!answerDue_ && now < nextAnswer_)) return;
  answerDue_ = false;
  // Counted from this Tick: an answer at 10 with an interval of 4 puts the next at 14.
  nextAnswer_ = now + checkInterval;
  if (forceTimeout_) {
    status_ = ConnectivityStatus::NotConnected;
    Trace::Write("connectivity_timeout");
    if (debugOutput) Log::Info("connectivity check timed out");
    checkTimedOut.Invoke();
    // The check keeps running after a timeout and tries again after the interval.
    return;
  }
  status_ = online_ ? ConnectivityStatus::Connected : ConnectivityStatus::NotConnected;
  Trace::Write("connectivity_check", {{"online", online_}});
  if (debugOutput) Log::Info(online_ ? "connectivity check: connected" : "connectivity check: not connected");
  // Cleared before the event, so a listener can start a new check without interrupt.
  if (stopOnFirstSuccess_ && online_) running_ = false;
  checkFinished.Invoke();
}

}  // namespace pw
