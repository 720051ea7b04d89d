/*
 * Keeps controls in two vectors and maps each name to its position there. That position is the
 * handle, so Find does the name lookup and a caller that keeps the handle can index directly.
 */
#include "engine/input/InputBindings.h"

#include <cmath>

namespace pw {

VirtualButton InputBindings::AddButton(std::string_view name, std::vector<std::string> sources) {
  if (auto it = buttonIndex_.find(name); it != buttonIndex_.end()) {
    buttons_[static_cast<size_t>(it->second)].sources = std::move(sources);
    return {it->second};
  }
  // Taken before the push, so it is the new entry's position.
  int index = static_cast<int>(buttons_.size());
  buttons_.push_back({std::string(name), std::move(sources)});
  buttonIndex_.emplace(std::string(name), index);
  return {index};
}

VirtualAxis InputBindings::AddAxis(std::string_view name, AxisBinding binding) {
  if (auto it = axisIndex_.find(name); it != axisIndex_.end()) {
    axes_[static_cast<size_t>(it->second)].binding = std::move(binding);
    return {it->second};
  }
  int index = static_cast<int>(axes_.size());
  axes_.push_back({std::string(name), std::move(binding)});
  axisIndex_.emplace(std::string(name), index);
  return {index};
}

VirtualButton InputBindings::FindButton(std::string_view name) const {
  auto it = buttonIndex_.find(name);
  return {it == buttonIndex_.end() ? -1 : it->second};
}

VirtualAxis InputBindings::FindAxis(std::string_view name) const {
  auto it = axisIndex_.find(name);
  return {it == axisIndex_.end() ? -1 : it->second};
}

float InputBindings::ApplyDeadZone(float v, float deadZone) {
  if (deadZone <= 0.0f) return v;
  // A zone of 1 or more leaves here, which keeps the divisor below above zero.
  if (deadZone >= 1.0f || std::fabs(v) < deadZone) return 0.0f;
  // With v = -0.6 and a zone of 0.2, (0.6 - 0.2) / 0.8 gives 0.5, returned as -0.5.
  return std::copysign((std::fabs(v) - deadZone) / (1.0f - deadZone), v);
}

}  // namespace pw
