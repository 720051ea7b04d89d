/*
 * Keeps named stopwatches in one map that lasts for the whole process. Start creates or resets an
 * entry, Stop folds the running span into its total, and the reading methods work on running and
 * stopped watches alike.
 */
#include "game/core/Timer.h"

#include <chrono>
#include <map>

#include "game/core/StringFormat.h"

namespace {

using Clock = std::chrono::steady_clock;

// started has meaning only while running is true; elapsed holds the span already closed by Stop.
struct Stopwatch {
  Clock::time_point started{};
  Clock::duration elapsed{};
  bool running = false;
  double Ms() const {
    auto total = elapsed + (running ? Clock::now() - started : Clock::duration{});
    return std::chrono::duration<double, std::milli>(total).count();
  }
};

std::map<std::string, Stopwatch, std::less<>>& Timers() {
  static std::map<std::string, Stopwatch, std::less<>> timers;
  return timers;
}

Stopwatch* Find(std::string_view name) {
  auto it = Timers().find(name);
  return it == Timers().end() ? nullptr : &it->second;
}

}  // namespace

void Timer::Start(std::string_view name) {
  auto it = Timers().find(name);
  if (it == Timers().end()) it = Timers().emplace(std::string(name), Stopwatch{}).first;
  // Starting again discards earlier time instead of resuming.
  it->second = Stopwatch{Clock::now(), {}, true};
}

void Timer::Stop(std::string_view name) {
  // The running test makes a second Stop harmless to the total.
  if (Stopwatch* w = Find(name); w && w->running) {
    w->elapsed += Clock::now() - w->started;
    w->running = false;
  }
}

double Timer::StopAndReturnMS(std::string_view name) {
  // Stopping first freezes the figure, so later reads return the same one.
  Stop(name);
  return ElapsedMS(name);
}

double Timer::ElapsedMS(std::string_view name) {
  const Stopwatch* w = Find(name);
  return w ? w->Ms() : 0.0;
}

std::string Timer::FormatElapsedTime(std::string_view name, bool stop) {
  if (stop) Stop(name);
  return FormatMilliseconds(ElapsedMS(name));
}

std::string Timer::FormatMilliseconds(double ms) {
  // The fraction is dropped: 65432.9 ms shows as "5.432s".
  auto totalMs = static_cast<long long>(ms);
  // Only the seconds part of the minute is shown, as the timing prints always did.
  return StringFormat("{0}.{1:000}s", (totalMs / 1000) % 60, totalMs % 1000);
}
