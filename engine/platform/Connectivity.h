#pragma once
// Connectivity stand-in: a check answers on the next frame from the "online" setting, or times out
// when the "connectivityTimeout" setting asks for it (so callers' no-connection paths can run).
#include <functional>
#include <vector>

#include "engine/core/Event.h"

namespace pw {

enum class ConnectivityStatus { Unknown, Connected, NotConnected };

class Connectivity {
 public:
  explicit Connectivity(bool online) : online_(online) {}
  // One answer on the next frame.
  void CheckInternet(std::function<void(bool online)> callback);

  // A running check: answers through checkFinished (or checkTimedOut) on the next frame and then
  // every checkInterval seconds, until stopped; with stopOnFirstSuccess it ends at a connected
  // answer. interrupt drops a check already running (otherwise a second start is ignored).
  void StartCheck(bool stopOnFirstSuccess, bool interrupt);
  void StopCheck();
  bool checking() const { return running_; }
  ConnectivityStatus status() const { return status_; }
  Event<> checkFinished;
  Event<> checkTimedOut;
  float checkInterval = 4.0f;
  bool debugOutput = false;

  void Tick(double now = 0.0);
  void SetOnline(bool online) { online_ = online; }
  bool online() const { return online_; }
  void SetForceTimeout(bool timeout) { forceTimeout_ = timeout; }

 private:
  bool online_;
  bool forceTimeout_ = false;
  bool running_ = false;
  bool stopOnFirstSuccess_ = false;
  bool answerDue_ = false;
  double nextAnswer_ = 0.0;
  ConnectivityStatus status_ = ConnectivityStatus::Unknown;
  std::vector<std::function<void(bool)>> waiting_;
};

}  // namespace pw
