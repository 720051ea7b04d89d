#include "game/services/AdWait.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/core/Utils.h"
#include "game/services/IAdFactory.h"

namespace {
// The states after which no further answer comes for this video: closed, failed to open or to
// load, capped, or the user left the app. Each ends the wait, so no caller is left in progress.
bool EndsTheWait(AdState state) {
  switch (state) {
    case AdState::Closed:
    case AdState::OpenFailed:
    case AdState::FailedToLoad:
    case AdState::Capped:
    case AdState::LeftApp: return true;
    default: return false;
  }
}
}  // namespace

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
    const AdState state = ads->CurrentAdState();
    if (state == AdState::Closed) {
      if (!rewarded) Utils::HandleAdShowResult();
      break;
    }
    if (EndsTheWait(state)) break;
    if (pw::Time::realtimeAsDouble() - started >= LimitSeconds) {
      pw::Log::Warn("the ad did not report closed or failed in time; going on without it");
      pw::Trace::Write("ad_wait_timeout", {{"rewarded", rewarded}});
      break;
    }
  }
}
