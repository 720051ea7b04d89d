#pragma once
// Reading saved frames in the window tests: how many pixels of a colour class a PNG holds,
// in the whole frame or in one part of it.
#include <functional>
#include <string>

namespace pwtest {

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
