/*
 * Keeps one flag in the current engine's state; until Set is called, Get returns the slot's
 * default, false.
 */
#include "game/match/MatchStartOnce.h"

#include "engine/core/Engine.h"

namespace {
struct StartOnceSlot {
  bool firstMatchOnly = false;
};
}  // namespace

void MatchStartOnce::Set(bool firstMatchOnly) { pw::Engine::Current().State<StartOnceSlot>().firstMatchOnly = firstMatchOnly; }
bool MatchStartOnce::Get() { return pw::Engine::Current().State<StartOnceSlot>().firstMatchOnly; }
