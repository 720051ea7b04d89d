#pragma once
// The role of a formation slot: a position on the pitch and a side.
#include <string>

#include "engine/nrbf/Binding.h"

enum class PlayerRolePosition { None = 0, Defender = 1, Midfielder = 2, Attacker = 3, Goalkeeper = 4 };
enum class PlayerRoleSide { None = 0, Left = 1, Center = 2, Right = 3 };
inline const char* SaveTypeName(PlayerRolePosition) { return "PlayerRolePosition"; }
inline const char* SaveTypeName(PlayerRoleSide) { return "PlayerRoleSide"; }

class PlayerRole {
 public:
  PlayerRole() = default;
  PlayerRole(PlayerRolePosition pos, PlayerRoleSide side) : position(pos), side(side) {}
  virtual ~PlayerRole() = default;

  PlayerRolePosition Position() const { return position; }
  PlayerRoleSide Side() const { return side; }
  // Short code for the team screens: "DL", "MC", "F", "GK", ...
  virtual std::string ToString() const;

  static void DescribeSave(pw::nrbf::ClassDesc<PlayerRole>& d) {
    d.Name("PlayerRole").Field("position", &PlayerRole::position).Field("side", &PlayerRole::side);
  }

  // Saved with the formation slot; names and order are part of the save format.
  PlayerRolePosition position = PlayerRolePosition::None;
  PlayerRoleSide side = PlayerRoleSide::None;
};
