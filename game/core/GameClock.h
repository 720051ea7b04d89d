#pragma once
// The game's one UTC clock. Every "now" of the game's rules (Utils' clock values, the daily
// challenge deadline, the notification stand-in) reads it. Normally the system clock; a run
// started at a given instant (--now, or a test) begins there and then advances with the engine's
// unscaled time, so a headless run is the same on every machine.
#include <cstdint>

namespace pw {
class Engine;
}

class GameClock {
 public:
  GameClock() = delete;

  // 100-nanosecond intervals since 1601-01-01 UTC (a Windows file time).
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t UnixEpochFileTime = 116'444'736'000'000'000;
  // 9999-12-31 23:59:59.9999999 UTC, the last representable instant.
  static constexpr int64_t MaxFileTime = 2'650'467'743'999'999'999;

  // Pins the clock of the current run to this instant (seconds since 1970 UTC) at the current
  // unscaled time; it then moves on with unscaled time. Undone when the Engine is torn down.
  static void StartAt(int64_t unixSeconds);
  static bool IsStarted();

  static double UnixSeconds();
  // The device stand-ins of this engine (notifications, analytics) read this clock too.
  static void ServeDeviceServices(pw::Engine& engine);
  static int64_t FileTime();
  static int64_t FileTimeFromUnixSeconds(double unixSeconds);
};
