#pragma once
// A formation asset ("Formations/<name>"): the goalkeeper's slot and the field players' slots
// in the order a match side fills them. Region indices are for a side on the Left half.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/FormationPosition.h"
#include "game/content/RowSequence.h"

class FormationSO {
 public:
  // The pitch's region grid that formation cells index (x + GridColumns * y).
  static constexpr int GridColumns = 43;
  static constexpr int GridRows = 25;

  // First slot with that position and side (None matches only None); null when none.
  FormationPosition* GetPositionByRole(PlayerRolePosition position, PlayerRoleSide side) const {
    return FirstRow(positions, [&](const FormationPosition& p) {
      return p.Role().Position() == position && p.Role().Side() == side;
    });
  }
  void Read(ContentReader& r, const nlohmann::json& root) { positions = r.Rows<FormationPosition>(root, "positions"); }

  // Loads "Formations/<name>"; null (with a message) when missing or broken.
  static std::shared_ptr<FormationSO> Load(std::string_view name);

  std::vector<std::unique_ptr<FormationPosition>> positions;
};
