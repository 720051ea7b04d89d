#pragma once
// Connectivity stand-in: the check answers on the next frame from the "online" setting.
#include <functional>
#include <vector>

namespace pw {

class Connectivity {
 public:
  explicit Connectivity(bool online) : online_(online) {}
  void CheckInternet(std::function<void(bool online)> callback);
  void Tick();
  void SetOnline(bool online) { online_ = online; }
  bool online() const { return online_; }

 private:
  bool online_;
  std::vector<std::function<void(bool)>> waiting_;
};

}  // namespace pw
