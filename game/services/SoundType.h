#pragma once
#include <cstddef>
#include <functional>
#include <string_view>

// Sound kinds; callers ask for a kind, the scene's AudioManager picks a clip of it.
enum class SoundType {
  Unknown = 0,
  Kick = 1,
  GoalCheer = 2,
  OpenTopLeftMenu = 3,
  CloseTopLeftMenu = 4,
  BackButton = 5,
  ButtonClick = 6,
  PlayClick = 7,
  TrophyRoom = 8,
  RewardStart = 9,
  RewardTap = 10,
  RewardEnd = 11,
  WhistleShort = 12,
  WhistleShortLong = 13,
  RewardStart2 = 14,
  RewardStart3 = 15,
  TrophyComplete = 16,
  LevelUpArrows = 17,
  LevelUpShield = 18,
  CareerXpProgress = 19,
  PratciseCheckpoint = 20,
  CareerOpenNode = 21,
  PratciseSuccess = 22,
  PratciseCheckpointFail = 23,
  CupFinished = 24,
  AchievementClaim = 25,
};

constexpr int SoundTypeCount = 26;

const char* SoundTypeName(SoundType t);
// Unknown for a name that is no kind.
SoundType SoundTypeFromName(std::string_view name);

// Equality and hash of sound kinds for the manager's map: the value itself.
struct SoundTypeComparer {
  bool operator()(SoundType a, SoundType b) const { return a == b; }
  size_t operator()(SoundType t) const { return static_cast<size_t>(t); }
};
