#pragma once
// Developer text entry whose text goes to a callback on submit (nothing is wired to it).
#include <functional>
#include <string>

#include "engine/core/Component.h"

class DebugMatchResult : public pw::Component {
 public:
  void SetCallback(std::function<void(const std::string&)> callback) { _callback = std::move(callback); }
  void Submit();
  void Draw();

  std::string inputField;

 private:
  std::function<void(const std::string&)> _callback;
  char _buffer[128] = {};
};
