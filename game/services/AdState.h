#pragma once

// State of the ad last asked for. The provider itself sets only None, Opened, Closed and OpenFailed.
enum class AdState {
  None = 0,
  Loaded = 1,
  FailedToLoad = 2,
  Opened = 3,
  Started = 4,
  Closed = 5,
  LeftApp = 6,
  Rewarded = 7,
  OpenFailed = 8,
  Capped = 9,
};
