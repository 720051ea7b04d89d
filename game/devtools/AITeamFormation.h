#pragma once
// A harness formation: attacking and defending points per slot, authored in assets/AI/ as JSON
// ({"positions": [null, {"type": "Goalkeeper", "side": "Center", "defendingPosition": [x, y, z],
// "attackingPosition": [x, y, z]}, ...]}). Entry 0 is not used by the harness.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/devtools/TeamFormationPosition.h"

class AITeamFormation {
 public:
  std::vector<std::optional<TeamFormationPosition>> positions;

  // The entry at index, or nullptr for an index out of range or an empty entry.
  const TeamFormationPosition* Position(int index) const;
  // The non-empty entries in order.
  std::vector<const TeamFormationPosition*> Positions() const;

  // From a resource path such as "AI/Formation442"; false with a message for a missing or bad file.
  static bool Load(std::string_view resourcePath, AITeamFormation& out, std::string& error);
  static bool FromJson(const nlohmann::json& j, AITeamFormation& out, std::string& error);
};
