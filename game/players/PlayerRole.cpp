/*
 * Builds the code from a position letter, then a side letter; a goalkeeper gives "GK" whatever his
 * side, and None adds nothing, so a default role gives an empty string.
 */
#include "game/players/PlayerRole.h"

std::string PlayerRole::ToString() const {
  std::string s;
  switch (position) {
    case PlayerRolePosition::Goalkeeper: return "GK";
    case PlayerRolePosition::Defender: s = "D"; break;
    case PlayerRolePosition::Midfielder: s = "M"; break;
    case PlayerRolePosition::Attacker: s = "F"; break;
    case PlayerRolePosition::None: break;
  }
  switch (side) {
    case PlayerRoleSide::Left: s += "L"; break;
    case PlayerRoleSide::Center: s += "C"; break;
    case PlayerRoleSide::Right: s += "R"; break;
    case PlayerRoleSide::None: break;
  }
  return s;
}
