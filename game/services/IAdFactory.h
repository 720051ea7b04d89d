#pragma once
#include "game/services/IAdProvider.h"

// Where game code gets its ad provider: cached at first use, the live MediationAds.
class IAdFactory {
 public:
  static IAdProvider* Instance();
  // Replaces the provider (tests); null returns to the default.
  static void SetInstance(IAdProvider* provider);

 private:
  static IAdProvider* _instance;
};
