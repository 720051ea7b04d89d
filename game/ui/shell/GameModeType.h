#pragma once
// A mode slot, mode screen or mode card of the menu.
enum class GameModeType { Unknown = 0, Career_Basics = 1, DailyChallenges = 2, Zeri = 3, VUD = 4, Debug = 5, Season = 6, Tournament = 7, QuickMatch = 8 };

// The trace name of a type ("career_basics", ...).
const char* GameModeTypeName(GameModeType type);
