/*
 * Computes the game's current UTC time, either from the system clock or from a pinned start plus
 * the engine time passed since. FileTime and the device services both go through UnixSeconds, so
 * pinning moves them together.
 */
#include "game/core/GameClock.h"

#include <chrono>
#include <cmath>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/platform/PlatformServices.h"

namespace {

struct Start {
  double unixSeconds = 0.0;
  double unscaledTime = 0.0;
};

std::optional<Start>& Pinned() {
  static std::optional<Start> start;
  static bool hooked = false;
  if (!hooked) {
    // The flag lets the hook be added only once per process; the hook then drops the pin at each
    // Engine reset.
    hooked = true;
    pw::Engine::AddResetHook([] { Pinned().reset(); });
  }
  return start;
}

double EngineTime() { return pw::Engine::HasCurrent() ? pw::Engine::Current().time().unscaledTime : 0.0; }

}  // namespace

void GameClock::StartAt(int64_t unixSeconds) { Pinned() = Start{static_cast<double>(unixSeconds), EngineTime()}; }

bool GameClock::IsStarted() { return Pinned().has_value(); }

double GameClock::UnixSeconds() {
  if (const auto& p = Pinned()) return p->unixSeconds + (EngineTime() - p->unscaledTime);
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

void GameClock::ServeDeviceServices(pw::Engine& engine) {
  pw::PlatformServices::UseClock(engine, [] { return static_cast<int64_t>(std::floor(UnixSeconds())); });
}

int64_t GameClock::FileTime() { return FileTimeFromUnixSeconds(UnixSeconds()); }

int64_t GameClock::FileTimeFromUnixSeconds(double unixSeconds) {
  // Whole seconds and the fraction apart, so the ticks of a whole second are exact.
  double whole = std::floor(unixSeconds);
  // Rounding down keeps the fraction non-negative even before 1970: -0.25 splits into -1 and 0.75,
  // giving 7,500,000 ticks on top of the whole second.
  auto ticks = static_cast<int64_t>(std::llround((unixSeconds - whole) * TicksPerSecond));
  return UnixEpochFileTime + static_cast<int64_t>(whole) * TicksPerSecond + ticks;
}
