#pragma once
// The user's experience in the loaded scene (menu, match, practice): the current total, the
// total already shown in the level-up overlay, and their levels by the level table. Both totals
// live in hashed stored values, so every scene's instance reads the same numbers.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"
#include "game/content/LevelingSettings.h"

class Leveling : public pw::Component, public pw::SceneInstance<Leveling> {
 public:
  // The scene's level table; without one both levels are 1 and no level-up is ever due.
  const std::shared_ptr<LevelingSettings>& Settings() const { return settings; }
  void SetSettings(std::shared_ptr<LevelingSettings> table);

  int CurrentXp() const { return _currentXp; }
  int ClaimedXp() const { return _claimedXp; }
  int CurrentLevel() const { return _currentLevel; }
  int ClaimedLevel() const { return _claimedLevel; }
  bool HasUnclaimedXP() const { return _claimedXp < _currentXp; }

  void AddXp();
  void ClaimXp();
  void UpdateLevel();
  void Reset() {}

  // Registers, takes the shared level table unless the scene gave one, reads both totals.
  void Awake() override;

 private:
  std::shared_ptr<LevelingSettings> settings;
  int _currentXp = 0;
  int _claimedXp = 0;
  int _currentLevel = 0;
  int _claimedLevel = 0;
};
