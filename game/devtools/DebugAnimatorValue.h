#pragma once
// One line of the animation inspector: which value of the controller, shown how, and its text.
#include <string>

#include "game/players/NewPlayerController.h"

class DebugAnimatorValue {
 public:
  DebugAnimatorValue() = default;
  DebugAnimatorValue(DebugAnimatorParam p, DebugAnimatorParamType t) : param(p), type(t) {}
  DebugAnimatorParam Param() const { return param; }
  DebugAnimatorParamType Type() const { return type; }
  const std::string& Value() const { return value; }
  void SetValue(std::string v) { value = std::move(v); }

  DebugAnimatorParam param = DebugAnimatorParam::None;
  DebugAnimatorParamType type = DebugAnimatorParamType::None;
  std::string value;
};
