#pragma once
// The rewarded-video gate of the menu's screens (the map screens' replays, the team editor's
// unlocks): a connectivity check, then the video when one is loaded. The owner keeps the two flags
// and clears `waiting` from its check handlers; the answer comes as (canConnect, adClosed,
// giveReward, noAd), and not at all when the video failed to open.
#include <functional>

#include "engine/core/Routine.h"

namespace RewardedGate {
using Callback = std::function<void(bool, bool, bool, bool)>;
// The platform's check as the menu's screens use it: quiet, every 4 s.
void Configure();
// True for a finished check that found a connection.
bool Connected();
pw::Routine Run(bool& waiting, bool& canConnect, Callback callback);
}  // namespace RewardedGate
