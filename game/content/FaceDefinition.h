#pragma once
// A set of interchangeable face textures meant for one formation role.
#include <string>
#include <vector>

#include "game/content/BaseDatabaseDefinition.h"
#include "game/players/PlayerRole.h"

class FaceDefinition : public BaseDatabaseDefinition {
 public:
  PlayerRolePosition Position() const { return position; }
  PlayerRoleSide Side() const { return side; }
  // Null without faces; the only face without a draw; else one drawn uniformly.
  const std::string* RandomFace() const;
  void Read(ContentReader& r, const nlohmann::json& o) override;

  PlayerRolePosition position = PlayerRolePosition::None;
  PlayerRoleSide side = PlayerRoleSide::None;
  std::vector<std::string> faceTextures;
};
