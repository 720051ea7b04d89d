#pragma once
// The kinds of game the menus start; trophies and level rows are tied to them.
#include "game/content/ContentReader.h"

enum class GameType { Unknown = 0, QuickMatch = 1, Season = 2, Tournament = 3, Pratcise = 4, DailyChallenge = 5, Zeri = 6, VuD = 7 };

inline constexpr EnumName kGameTypeNames[] = {{"Unknown", 0},    {"QuickMatch", 1},     {"Season", 2},
                                              {"Tournament", 3}, {"Pratcise", 4},       {"DailyChallenge", 5},
                                              {"Zeri", 6},       {"VuD", 7}};
