#pragma once
// Named stopwatches for timing code. A name that was never started reads as zero elapsed time.
#include <string>
#include <string_view>

class Timer {
 public:
  Timer() = delete;
  static void Start(std::string_view name);
  static void Stop(std::string_view name);
  static double StopAndReturnMS(std::string_view name);
  // "{0}.{1:000}s": the seconds part and the milliseconds part of the elapsed time.
  static std::string FormatElapsedTime(std::string_view name, bool stop = true);
  static std::string FormatMilliseconds(double ms);
  // Elapsed milliseconds without stopping (for tests and overlays).
  static double ElapsedMS(std::string_view name);
};
