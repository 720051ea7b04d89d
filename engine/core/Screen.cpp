#include "engine/core/Screen.h"

#include "engine/core/Engine.h"

namespace pw {

namespace {
struct ScreenState {
  int w = 1280, h = 720;
  float dpi = 96.0f;
  bool full = false;
};
ScreenState& S() {
  // Outside a run (tools) the reference screen is read; nothing is kept between runs.
  static thread_local ScreenState outside;
  if (!Engine::HasCurrent()) return outside = ScreenState{};
  return Engine::Current().State<ScreenState>();
}
}  // namespace

bool Screen::sleepTimeoutNever = false;
int Screen::width() { return S().w; }
int Screen::height() { return S().h; }
float Screen::dpi() { return S().dpi; }
bool Screen::fullScreen() { return S().full; }
void Screen::SetSize(int w, int h) {
  S().w = w;
  S().h = h;
  if (Engine::HasCurrent()) Engine::Current().OnScreenResized(w, h);
}
void Screen::SetDpi(float d) { S().dpi = d; }
void Screen::SetFullScreen(bool f) { S().full = f; }

}  // namespace pw
