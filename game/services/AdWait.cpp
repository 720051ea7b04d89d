#include "game/services/AdWait.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/core/Utils.h"
#include "game/services/IAdFactory.h"

pw::Routine AdWait::Run(bool rewarded, bool* shown) {
  if (shown) *shown = false;
  IAdProvider* ads = IAdFactory::Instance();
  if (!ads || !ads->ShowAdIfPossible(rewarded)) co_return;
  if (shown) *shown = true;
  const double started = pw::Time::realtimeAsDouble();
  for (;;) {
    // The first test comes one frame after the request.
    co_await pw::NextFrame();
    // The provider may have been replaced or destroyed meanwhile.
    ads = IAdFactory::Instance();
    if (!ads) break;
    AdState state = ads->CurrentAdState();
    if (state == AdState::OpenFailed) break;
    if (state == AdState::Closed) {
      if (!rewarded) Utils::HandleAdShowResult();
      break;
    }
    if (pw::Time::realtimeAsDouble() - started >= LimitSeconds) {
      pw::Log::Warn("the ad did not report closed or failed in time; going on without it");
      pw::Trace::Write("ad_wait_timeout", {{"rewarded", rewarded}});
      break;
    }
  }
}
