#pragma once
// One role's entry in the match's AI object: the formation role and the settings asset for it.
#include <memory>

#include "game/players/PlayerRole.h"
#include "game/players/ai/AISettings.h"

struct AIPositionSetting {
  PlayerRolePosition position = PlayerRolePosition::None;
  PlayerRoleSide side = PlayerRoleSide::None;
  std::shared_ptr<AISettings> settings;

  PlayerRolePosition Position() const { return position; }
  PlayerRoleSide Side() const { return side; }
  AISettings* Settings() const { return settings.get(); }
};
