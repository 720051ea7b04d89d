#pragma once
// The older screens' play button: the next match of the running season or tournament, played
// through the competition's own screen, which the hub loads first when it is not loaded yet
// (these screens open without it).
#include "engine/core/Routine.h"

class ISeasonScreen;
class ITournamentScreen;

namespace LegacyPlay {
// `matchType` 1 season, 2 tournament (nothing for others); the screens given are used as they are,
// null ones are the hub's. Traces `event` with the type and whether a screen played it.
pw::Routine PlayNextMatch(int matchType, ITournamentScreen* tree, ISeasonScreen* table, const char* event);
}  // namespace LegacyPlay
