#pragma once

namespace pw {

// The drawable size in pixels; set by the window backend (1280x720 headless).
class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  static bool fullScreen();
  static void SetSize(int w, int h);
  static void SetDpi(float dpi);
  static void SetFullScreen(bool f);
  static bool sleepTimeoutNever;
};

}  // namespace pw
