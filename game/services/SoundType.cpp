/*
 * Turns sound kinds into names and back through one table indexed by the enum's value, so both
 * must keep the same order.
 */
#include "game/services/SoundType.h"

namespace {
// Names are compared exactly, so a spelling such as "PratciseSuccess" is part of the lookup.
const char* const kNames[SoundTypeCount] = {
      "Unknown",        "Kick",           "GoalCheer",         "OpenTopLeftMenu",  "CloseTopLeftMenu",
      "BackButton",     "ButtonClick",    "PlayClick",         "TrophyRoom",       "RewardStart",
      "RewardTap",      "RewardEnd",      "WhistleShort",      "WhistleShortLong", "RewardStart2",
      "RewardStart3",   "TrophyComplete", "LevelUpArrows",     "LevelUpShield",    "CareerXpProgress",
      "PratciseCheckpoint", "CareerOpenNode", "PratciseSuccess", "PratciseCheckpointFail", "CupFinished",
      "AchievementClaim"};
}  // namespace

const char* SoundTypeName(SoundType t) {
  int i = static_cast<int>(t);
  // A value outside the table, such as 26, must not index it.
  return i >= 0 && i < SoundTypeCount ? kNames[i] : "Unknown";
}

SoundType SoundTypeFromName(std::string_view name) {
  for (int i = 1; i < SoundTypeCount; ++i)
    if (name == kNames[i]) return static_cast<SoundType>(i);
  return SoundType::Unknown;
}
