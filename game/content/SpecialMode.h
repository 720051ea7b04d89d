/*
 * Ties each rule variant's number to the name content uses for it; the enum and the name table
 * must be changed together.
 */
#pragma once
// Rule variants of a match.
#include "game/content/ContentReader.h"

enum class SpecialMode { None = 0, MaxPower = 1, RandomPower = 2, BouncyBall = 3, NoGoalies = 4, FastPlayers = 5 };

inline constexpr EnumName kSpecialModeNames[] = {{"None", 0},       {"MaxPower", 1},  {"RandomPower", 2},
                                                 {"BouncyBall", 3}, {"NoGoalies", 4}, {"FastPlayers", 5}};
