#pragma once
// A platform whose every frame lasts a set real time, as a window's hitch or a slow machine would
// give: no events, no window.
#include "engine/core/EngineSystem.h"

namespace pwtest {

class FramePlatform : public pw::Platform {
 public:
  explicit FramePlatform(double s) : seconds(s) {}
  bool PumpEvents(pw::InputState&) override { return true; }
  double WaitForNextFrame() override { return seconds; }
  double seconds;
};

}  // namespace pwtest
