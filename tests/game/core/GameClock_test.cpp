#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "engine/platform/PlatformServices.h"
#include "game/core/GameClock.h"
#include "game/core/Utils.h"
#include "support/TestEngine.h"

// A run started at an instant moves on with unscaled time only (1/60 s per headless frame), and
// every clock value of the game follows it, the device stand-ins' too.
TEST(GameClock, StartedRunAdvancesWithUnscaledTime) {
  pwtest::TestEngine te;
  GameClock::StartAt(1'700'000'000);
  EXPECT_TRUE(GameClock::IsStarted());
  EXPECT_EQ(GameClock::FileTime(), 133'444'736'000'000'000);
  EXPECT_EQ(Utils::UniqueID(), 1'700'000'000);
  te.Frames(60);
  EXPECT_NEAR(GameClock::UnixSeconds(), 1'700'000'001.0, 1e-6);
  EXPECT_EQ(Utils::UniqueID(), 1'700'000'001);
  EXPECT_EQ(pw::PlatformServices::Get().notifications().Now(), 1'700'000'001);
  // The local wall clock differs from UTC by whole minutes only.
  const double offset = Utils::TimeInSeconds() - GameClock::UnixSeconds();
  EXPECT_NEAR(std::fmod(std::fabs(offset), 60.0), 0.0, 1e-3);
}

TEST(GameClock, FreeRunningClockIsTheSystemClockAndEachEngineStartsFree) {
  {
    pwtest::TestEngine te;
    GameClock::StartAt(0);
  }
  pwtest::TestEngine te(1234, {}, pwtest::TestEngine::Clock::Free);
  EXPECT_FALSE(GameClock::IsStarted());
  const double system = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  EXPECT_NEAR(GameClock::UnixSeconds(), system, 5.0);
  EXPECT_EQ(GameClock::FileTimeFromUnixSeconds(0), GameClock::UnixEpochFileTime);
  EXPECT_EQ(GameClock::FileTimeFromUnixSeconds(1.5), GameClock::UnixEpochFileTime + 15'000'000);
}
