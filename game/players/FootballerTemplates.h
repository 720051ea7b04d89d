#pragma once
// The one place the scenes take their footballer templates from: field player and goalkeeper,
// each of the generation chosen for this run (second unless a developer flag says otherwise).
#include <optional>
#include <string_view>

#include "game/match/MatchEnums.h"
#include "game/match/Team.h"

namespace FootballerTemplates {
PlayerGeneration FieldGeneration();
PlayerGeneration KeeperGeneration();
// Engine resets return both to the second generation.
void SetGenerations(PlayerGeneration field, PlayerGeneration keeper);
// "first" or "second"; anything else is empty.
std::optional<PlayerGeneration> ParseGeneration(std::string_view text);

// Whether this build has a first-generation goalkeeper.
bool FirstGenerationKeeper();

Team::PlayerTemplate FieldPlayer(bool dummy = false);
Team::PlayerTemplate Goalkeeper(bool dummy = false);
}  // namespace FootballerTemplates
