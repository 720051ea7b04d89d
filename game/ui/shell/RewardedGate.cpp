/*
 * Runs a connectivity check, then a rewarded video if one is loaded, and reports the outcome
 * through one callback. Run only polls the caller's two flags, so the caller's handlers must be
 * subscribed to the check before it starts.
 */
#include "game/ui/shell/RewardedGate.h"

#include "engine/platform/PlatformServices.h"
#include "game/core/Utils.h"
#include "game/services/AdWait.h"
#include "game/services/IAdFactory.h"

namespace {
pw::Connectivity& Check() { return pw::PlatformServices::Get().connectivity(); }
}  // namespace

namespace RewardedGate {

void Configure() {
  Check().debugOutput = false;
  Check().checkInterval = 4.0f;
}

bool Connected() { return Check().status() == pw::ConnectivityStatus::Connected; }

// Both flags are references held across suspensions, so their owner must outlive the routine.
pw::Routine Run(bool& waiting, bool& canConnect, Callback callback) {
  canConnect = false;
  // Raised before StartCheck, so that an answer arriving during that call is not overwritten.
  waiting = true;
  Check().StartCheck(true, true);
  while (waiting) co_await pw::NextFrame();
  Check().StopCheck();
  if (!canConnect) {
    if (callback) callback(false, false, false, false);
    co_return;
  }
  IAdProvider* ads = IAdFactory::Instance();
  if (ads && ads->IsRewardedLoaded()) {
    Utils::ToggleAudio(false);
    co_await AdWait::Run(true);
    Utils::ToggleAudio(true);
    // Asked for again, as the pointer from before the wait may be out of date.
    ads = IAdFactory::Instance();
    // A video that failed to open ends the gate without a call.
    if (ads && ads->CurrentAdState() == AdState::Closed && callback)
      callback(true, true, ads->RewardedGiveReward(), false);
    co_return;
  }
  if (callback) callback(true, false, false, true);
}

}  // namespace RewardedGate
