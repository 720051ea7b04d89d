/*
 * Builds the fields of the mini-game trace lines and hands them to pw::Trace::Write.
 */
#include "game/minigames/career/MiniGameTrace.h"

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "game/practice/PratciseCheckpoint.h"

namespace MiniGameTrace {

// A null zone is written as an empty name with tag 0, and a null body as an empty name.
void Zone(const char* game, const PratciseCheckpoint* zone, const pw::GameObject* body, const char* effect) {
  pw::Trace::Write("minigame_zone", {{"game", game},
                                     {"zone", zone && zone->gameObject() ? zone->gameObject()->name() : std::string()},
                                     {"tag", zone ? zone->IntData() : 0},
                                     {"body", body ? body->name() : std::string()},
                                     {"effect", effect}});
}

void Layout(const char* game, const std::string& what, const pw::Vector3& where) {
  pw::Trace::Write("minigame_layout", {{"game", game}, {"what", what}, {"x", where.x}, {"z", where.z}});
}

void Event(const char* game, const char* what, nlohmann::json fields) {
  // Set after the caller's fields, so these two replace entries of the same name. The value must
  // be an object or null, since a string key on any other json type throws.
  fields["game"] = game;
  fields["what"] = what;
  fields.erase("event");
  pw::Trace::Write("minigame_event", std::move(fields));
}

}  // namespace MiniGameTrace
