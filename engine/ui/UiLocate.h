#pragma once
// Finds UI objects on screen by name, for scripted input that taps a control wherever the layout
// put it.
#include <string>

#include "engine/core/Math.h"

namespace pw::ui {

// The centre of the first active UI object named `name` whose canvas draws and that a tap at its
// centre would reach, in window pixels (origin top left). False when no object of the name is on
// screen uncovered (something drawn over the centre of each would take the tap).
bool LocateUiObject(const std::string& name, Vector2& windowPixels);

}  // namespace pw::ui
