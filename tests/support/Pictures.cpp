/*
 * Runs a private Xvfb for window tests and counts colour-matched pixels in saved frames. The
 * display's constructor and destructor change DISPLAY for the whole process, so windows must open
 * and close within its lifetime.
 */
#include "support/Pictures.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include <stb_image.h>

namespace pwtest {

PrivateDisplay::PrivateDisplay() {
  if (const char* d = std::getenv("DISPLAY")) _previous = d;
  int fds[2];
  if (pipe(fds) == 0) {
    _server = fork();
    if (_server == 0) {
      // The server writes its display number to the pipe once it accepts clients.
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      // Reached only if exec fails; _exit skips the exit handlers and stdio buffers copied from
      // the parent.
      _exit(127);
    }
    // With the parent's write end closed, a server that dies gives end of file at once instead of
    // a 10 s poll timeout.
    close(fds[1]);
    std::string number;
    pollfd in{fds[0], POLLIN, 0};
    char c = 0;
    while (_server > 0 && poll(&in, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) {
      setenv("DISPLAY", (":" + number).c_str(), 1);
      _ok = true;
      return;
    }
    if (_server > 0) {
      kill(_server, SIGTERM);
      waitpid(_server, nullptr, 0);
    }
    // Tells the destructor there is no server to stop and no DISPLAY to restore.
    _server = -1;
  }
  _ok = _previous.has_value();
}

PrivateDisplay::~PrivateDisplay() {
  if (_server <= 0) return;
  kill(_server, SIGTERM);
  waitpid(_server, nullptr, 0);
  if (_previous) setenv("DISPLAY", _previous->c_str(), 1);
  else unsetenv("DISPLAY");
}

int CountPixels(const std::string& png, const std::function<bool(const Rgb&)>& is, FrameArea area) {
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load(png.c_str(), &w, &h, &n, 3);
  if (!px) return -1;
  // Right and bottom edges are exclusive: on a 1280 wide frame, 0 to 0.5 covers columns 0 to 639.
  const int x0 = static_cast<int>(area.left * w), x1 = static_cast<int>(area.right * w);
  const int y0 = static_cast<int>(area.top * h), y1 = static_cast<int>(area.bottom * h);
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const unsigned char* p = px + (y * w + x) * 3;
      if (is({p[0], p[1], p[2]})) ++count;
    }
  stbi_image_free(px);
  return count;
}

bool IsRed(const Rgb& c) { return c.r > 150 && c.g < 110 && c.b < 90; }
bool IsYellow(const Rgb& c) { return c.r > 200 && c.g > 150 && c.g < 240 && c.b < 90; }
// Green 150 is orange and 151 yellow, but red overlaps orange: (210, 100, 50) counts as both.
bool IsOrange(const Rgb& c) { return c.r > 200 && c.g > 80 && c.g <= 150 && c.b < 70; }

}  // namespace pwtest
