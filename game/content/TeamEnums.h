#pragma once
// Kinds and membership bits of team rows.
#include "game/content/ContentReader.h"

enum class TeamType { Nation = 0, Club = 1 };

// Picker membership bits; Europe, America and Other are also the continental groups.
enum class TeamTypeFlag : int { None = 0, Zeri = 1, Europe = 2, America = 4, Other = 8, VuD = 16 };
constexpr TeamTypeFlag operator|(TeamTypeFlag a, TeamTypeFlag b) {
  return static_cast<TeamTypeFlag>(static_cast<int>(a) | static_cast<int>(b));
}

// Why the team picker's grid is open; its accept and back answer the hub by it.
enum class SelectTeamContext { None = 0, Season = 1, Tournament = 2, CareerBasics = 3, CareerCopa = 4, CareerVuD = 5 };

enum class TeamJerseyType { Dark = 0, Light = 1 };

enum class FootballAssociation {
  Unknown = 0,
  Spain = 1,
  England = 2,
  Germany = 3,
  Russia = 4,
  Belgium = 5,
  Serbia = 6,
  France = 7,
  Italy = 8,
  Ukraine = 9,
  Netherlands = 10,
  Turkey = 11,
  Portugal = 12,
  Greece = 13,
  Croatia = 14,
  Austria = 15,
  CzechRepublic = 16
};

inline constexpr EnumName kTeamTypeNames[] = {{"Nation", 0}, {"Club", 1}};
inline constexpr EnumName kTeamTypeFlagNames[] = {{"None", 0},    {"Zeri", 1},  {"Europe", 2},
                                                  {"America", 4}, {"Other", 8}, {"VuD", 16}};
inline constexpr EnumName kSelectTeamContextNames[] = {{"None", 0},         {"Season", 1},     {"Tournament", 2},
                                                       {"CareerBasics", 3}, {"CareerCopa", 4}, {"CareerVuD", 5}};
inline constexpr EnumName kTeamJerseyTypeNames[] = {{"Dark", 0}, {"Light", 1}};
inline constexpr EnumName kFootballAssociationNames[] = {
    {"Unknown", 0},      {"Spain", 1},    {"England", 2},   {"Germany", 3},  {"Russia", 4},
    {"Belgium", 5},      {"Serbia", 6},   {"France", 7},    {"Italy", 8},    {"Ukraine", 9},
    {"Netherlands", 10}, {"Turkey", 11},  {"Portugal", 12}, {"Greece", 13},  {"Croatia", 14},
    {"Austria", 15},     {"CzechRepublic", 16}};
