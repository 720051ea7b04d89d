/*
 * Builds the callables that spawn footballers for the scenes. One generation per role is kept in
 * the engine's state; the public functions read it at the moment a template is made, and Make
 * captures it by value with the role and the dummy flag. A template already handed out therefore
 * keeps its generation after a later SetGenerations, so the choice has to be made before templates
 * are taken.
 */
#include "game/players/FootballerTemplates.h"

#include "engine/core/Engine.h"
#include "game/players/FootballerTemplate.h"
#include "game/players/SoccerPlayer.h"

namespace {
struct Choice {
  PlayerGeneration field = PlayerGeneration::Second;
  PlayerGeneration keeper = PlayerGeneration::Second;
};
Choice& Current() { return pw::Engine::Current().State<Choice>(); }

Team::PlayerTemplate Make(FieldObjectType type, PlayerGeneration gen, bool dummy) {
  return {[type, gen, dummy](pw::Transform* parent) {
            SoccerPlayer* p =
                CreateFootballer(type == FieldObjectType::Goalkeeper ? "Brankar" : "Hrac", type, parent, gen);
            if (p) p->isDummy = dummy;
            return p;
          },
          gen};
}
}  // namespace

namespace FootballerTemplates {
PlayerGeneration FieldGeneration() { return Current().field; }
PlayerGeneration KeeperGeneration() { return Current().keeper; }

void SetGenerations(PlayerGeneration field, PlayerGeneration keeper) {
  // Any value but First is stored as Second, so the getters return one of those two.
  Current().field = field == PlayerGeneration::First ? field : PlayerGeneration::Second;
  Current().keeper = keeper == PlayerGeneration::First ? keeper : PlayerGeneration::Second;
}

std::optional<PlayerGeneration> ParseGeneration(std::string_view text) {
  if (text == "first") return PlayerGeneration::First;
  if (text == "second") return PlayerGeneration::Second;
  return std::nullopt;
}

bool FirstGenerationKeeper() { return true; }

Team::PlayerTemplate FieldPlayer(bool dummy) { return Make(FieldObjectType::FieldPlayer, FieldGeneration(), dummy); }
Team::PlayerTemplate Goalkeeper(bool dummy) { return Make(FieldObjectType::Goalkeeper, KeeperGeneration(), dummy); }
}  // namespace FootballerTemplates
