#pragma once
// The trace lines every mini-game writes: a zone taken ("minigame_zone": game, tag, body,
// effect), what a restart placed where ("minigame_layout") and the game's own moments
// ("minigame_event" with "what"; no field may be named "event", the line's own name).
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace pw {
class GameObject;
}
class PratciseCheckpoint;

namespace MiniGameTrace {
void Zone(const char* game, const PratciseCheckpoint* zone, const pw::GameObject* body, const char* effect);
void Layout(const char* game, const std::string& what, const pw::Vector3& where);
void Event(const char* game, const char* what, nlohmann::json fields = nlohmann::json::object());
}  // namespace MiniGameTrace
