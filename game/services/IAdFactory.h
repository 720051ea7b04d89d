#pragma once
#include "game/services/IAdProvider.h"

// Where game code gets its ad provider: cached at first use, the live MediationAds; kept by the
// running Engine.
class IAdFactory {
 public:
  static IAdProvider* Instance();
  // Replaces the provider for this run (tests); null returns to the default.
  static void SetInstance(IAdProvider* provider);
};
