#pragma once
// Names of the role enumerations as the tables write them.
#include "game/content/ContentReader.h"

inline constexpr EnumName kPlayerRolePositionNames[] = {
    {"None", 0}, {"Defender", 1}, {"Midfielder", 2}, {"Attacker", 3}, {"Goalkeeper", 4}};
inline constexpr EnumName kPlayerRoleSideNames[] = {{"None", 0}, {"Left", 1}, {"Center", 2}, {"Right", 3}};
