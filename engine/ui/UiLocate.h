#pragma once
// Finds UI objects on screen by name, for scripted input that taps a control wherever the layout
// put it.
#include <string>

#include "engine/core/Math.h"

namespace pw::ui {

// The centre of the first active UI object named `name` whose canvas draws, in window pixels
// (origin top left). False when no such object is on screen, or when something drawn over its
// centre would take a tap there.
bool LocateUiObject(const std::string& name, Vector2& windowPixels);

}  // namespace pw::ui
