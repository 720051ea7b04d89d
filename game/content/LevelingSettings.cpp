/*
 * Walks the levels in table order, using up the XP on the way: with needs of 100 and 200, 250 XP
 * lands in the second level with 150 gained.
 */
#include "game/content/LevelingSettings.h"

const LevelInfo* LevelingSettings::GetLevelInfoByXp(int xp) const {
  const LevelInfo* last = nullptr;
  int sum = 0;
  for (const auto& l : levels) {
    if (!l) continue;
    last = l.get();
    if (l->XpNeeded() <= 0) continue;
    sum += l->XpNeeded();
    if (xp < sum) return l.get();
  }
  return last;
}

int LevelingSettings::GetCurrentLevelXp(int xp, bool up) const {
  int remaining = xp;
  for (const auto& l : levels) {
    if (!l || l->XpNeeded() <= 0) continue;
    // With up, XP exactly on a boundary shows as a full level instead of an empty next one: 100 XP
    // against a need of 100 leaves 100, otherwise 0.
    if (up ? l->XpNeeded() >= remaining : l->XpNeeded() > remaining) break;
    remaining -= l->XpNeeded();
  }
  return remaining;
}
