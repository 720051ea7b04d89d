/*
 * Keeps two stored experience totals and derives a level from each. Levels are not stored, so
 * UpdateLevel must follow every change of a total or of the table.
 */
#include "game/progress/Leveling.h"

#include "game/core/Core.h"
#include "game/core/GameData.h"

void Leveling::SetSettings(std::shared_ptr<LevelingSettings> table) {
  settings = std::move(table);
  UpdateLevel();
}

void Leveling::Awake() {
  RegisterInstance(this);
  if (!settings) settings = LevelingSettings::Load(LevelingSettings::ResourcePath);
  if (!GameData::GetInt(Core::LevelUpXPCurrent, _currentXp)) _currentXp = 0;
  if (!GameData::GetInt(Core::LevelUpXPClaimed, _claimedXp)) _claimedXp = 0;
  UpdateLevel();
}

void Leveling::AddXp() {
  _currentXp += 1;
  GameData::SetInt(Core::LevelUpXPCurrent, _currentXp);
  UpdateLevel();
}

void Leveling::ClaimXp() {
  // Claiming copies the whole current total, so HasUnclaimedXP is false until the next AddXp.
  _claimedXp = _currentXp;
  GameData::SetInt(Core::LevelUpXPClaimed, _claimedXp);
  UpdateLevel();
}

void Leveling::UpdateLevel() {
  _currentLevel = settings ? settings->GetLevel(_currentXp) : 1;
  _claimedLevel = settings ? settings->GetLevel(_claimedXp) : 1;
}
