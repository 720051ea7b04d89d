#pragma once
// The window tests' tools: an X display of their own, and reading the saved frames (how many
// pixels of a colour class a PNG holds, in the whole frame or in one part of it).
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>

namespace pwtest {

// A virtual X server for one test, DISPLAY pointing at it while the object lives. The game
// pauses when its window loses the input focus, as a phone app does, so windows of tests running
// side by side on one display would pause each other. Falls back to the DISPLAY already set when
// Xvfb cannot be started; `ok()` is false when there is no display at all.
class PrivateDisplay {
 public:
  PrivateDisplay();
  ~PrivateDisplay();
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;
  bool ok() const { return _ok; }

 private:
  pid_t _server = -1;
  std::optional<std::string> _previous;
  bool _ok = false;
};

struct Rgb {
  int r, g, b;
};

// A part of the frame as fractions of its width and height (the whole frame by default).
struct FrameArea {
  float left = 0.0f, top = 0.0f, right = 1.0f, bottom = 1.0f;
};

// Pixels for which `is` holds; -1 when the file cannot be read.
int CountPixels(const std::string& png, const std::function<bool(const Rgb&)>& is, FrameArea area = {});

// The game's colour classes as they come out of the renderer.
bool IsRed(const Rgb& c);     // the wall, lava, red dummies and zone rims
bool IsYellow(const Rgb& c);  // dummies, coins, aim lines
bool IsOrange(const Rgb& c);  // cones

}  // namespace pwtest
