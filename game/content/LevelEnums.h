/*
 * Gives the level tables their enumerations, each paired with a name list for turning a row's text
 * into a value. Enum and list are tied by number, so a new value needs an entry in both. Equal
 * names do not mean equal numbers: PlayoffMatch is 5 in CopaNodeType but 4 in VuDNodeType, so a
 * value must be read with the list of its own enum.
 */
#pragma once
// Kinds of level rows and of challenge scoring.
#include "game/content/ContentReader.h"

enum class CareerNodeType { Unknown = 0, Info = 1, Interactive = 2, Pratcise = 3, Reward = 4, Special = 5 };
enum class BasicsPracticeType { Unknown = 0, Movement = 1, Pass = 2, Shoot = 3, Kick = 4, Defend = 5, Trick = 6, Special = 7 };
enum class CopaNodeType { Unknown = 0, NormalMode = 1, Interactive = 2, QualifyFinal = 3, GroupMatch = 4, PlayoffMatch = 5, Trophy = 6 };
enum class VuDNodeType { Unknown = 0, NormalMode = 1, Interactive = 2, QualifyFinal = 3, PlayoffMatch = 4, Trophy = 5 };
enum class LevelSourceType { None = 0, Basics = 1, DailyChallenge = 2 };
enum class LevelChallengeType { Unknown = 0, Time = 1, Score = 2, Attempts = 3 };
// The values are single bits so that kinds can be combined, unlike LevelChallengeType, where
// Attempts is 3. A cast between the two would mix them up: 3 here means Time and Score together.
enum class LevelChallengeTypeFlag : int { None = 0, Time = 1, Score = 2, Objectives = 4, Attempts = 8, Goals = 16 };
// A scoped enum has no built-in |, so the bits are joined as ints. Time | Goals gives 17, which
// the fixed int type can hold although no enumerator has that value.
constexpr LevelChallengeTypeFlag operator|(LevelChallengeTypeFlag a, LevelChallengeTypeFlag b) {
  return static_cast<LevelChallengeTypeFlag>(static_cast<int>(a) | static_cast<int>(b));
}

inline constexpr EnumName kCareerNodeTypeNames[] = {{"Unknown", 0},  {"Info", 1},   {"Interactive", 2},
                                                    {"Pratcise", 3}, {"Reward", 4}, {"Special", 5}};
inline constexpr EnumName kBasicsPracticeTypeNames[] = {{"Unknown", 0}, {"Movement", 1}, {"Pass", 2},
                                                        {"Shoot", 3},   {"Kick", 4},     {"Defend", 5},
                                                        {"Trick", 6},   {"Special", 7}};
inline constexpr EnumName kCopaNodeTypeNames[] = {{"Unknown", 0},      {"NormalMode", 1},   {"Interactive", 2},
                                                  {"QualifyFinal", 3}, {"GroupMatch", 4},   {"PlayoffMatch", 5},
                                                  {"Trophy", 6}};
inline constexpr EnumName kVuDNodeTypeNames[] = {{"Unknown", 0},      {"NormalMode", 1},   {"Interactive", 2},
                                                 {"QualifyFinal", 3}, {"PlayoffMatch", 4}, {"Trophy", 5}};
inline constexpr EnumName kLevelSourceTypeNames[] = {{"None", 0}, {"Basics", 1}, {"DailyChallenge", 2}};
inline constexpr EnumName kLevelChallengeTypeNames[] = {{"Unknown", 0}, {"Time", 1}, {"Score", 2}, {"Attempts", 3}};
inline constexpr EnumName kLevelChallengeTypeFlagNames[] = {{"None", 0},       {"Time", 1},     {"Score", 2},
                                                            {"Objectives", 4}, {"Attempts", 8}, {"Goals", 16}};
