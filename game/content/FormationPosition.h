/*
 * Keeps a slot as plain values, set either by the constructor or by Read, which the formation
 * lookups then match by role.
 */
#pragma once
// One slot of a formation: its role and the region-grid cells its footballer covers.
#include "game/content/ContentReader.h"
#include "game/content/PlayerRoleNames.h"
#include "game/players/PlayerRole.h"

class FormationPosition {
 public:
  FormationPosition() = default;
  FormationPosition(int a, int d, int s, int e, PlayerRole r)
      : role(r), attackRegionIndex(a), defenseRegionIndex(d), moveStartIndex(s), moveEndIndex(e) {}

  const PlayerRole& Role() const { return role; }
  int AttackRegionIndex() const { return attackRegionIndex; }
  int DefenseRegionIndex() const { return defenseRegionIndex; }
  int MoveStartIndex() const { return moveStartIndex; }
  int MoveEndIndex() const { return moveEndIndex; }

  void Read(ContentReader& r, const nlohmann::json& o) {
    role.position = r.Enum(o, "position", PlayerRolePosition::None, kPlayerRolePositionNames);
    role.side = r.Enum(o, "side", PlayerRoleSide::None, kPlayerRoleSideNames);
    // The indices are stored as read, with no check against the 43 by 25 grid, so users must
    // expect whatever the table holds. Cells count along the rows: 100 is column 14 of row 2, as
    // 14 + 43 * 2 = 100.
    attackRegionIndex = r.Int(o, "attackRegionIndex");
    defenseRegionIndex = r.Int(o, "defenseRegionIndex");
    moveStartIndex = r.Int(o, "moveStartIndex");
    moveEndIndex = r.Int(o, "moveEndIndex");
  }

  PlayerRole role;
  int attackRegionIndex = 0;
  int defenseRegionIndex = 0;
  int moveStartIndex = 0;
  int moveEndIndex = 0;
};
