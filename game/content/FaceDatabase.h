#pragma once
// Face sets by id, and the skins of second-generation models without a face.
#include <string>

#include "game/content/BaseLevelDatabase.h"
#include "game/content/FaceDefinition.h"

class FaceDatabase : public BaseLevelDatabase<FaceDefinition> {
 public:
  const std::string& DefaultHomeSkin() const { return defaultHomeSkin; }
  const std::string& DefaultAwaySkin() const { return defaultAwaySkin; }
  // A random face of the first set for that role; null when no set matches.
  const std::string* GetFaceByRole(PlayerRolePosition pos, PlayerRoleSide side) const {
    const FaceDefinition* f =
        FirstRow(levels, [&](const FaceDefinition& d) { return d.Position() == pos && d.Side() == side; });
    return f ? f->RandomFace() : nullptr;
  }
  const std::string* GetFaceByRole(const PlayerRole& role) const { return GetFaceByRole(role.Position(), role.Side()); }
  const std::string* DefaultFace() const { return GetFaceByRole(PlayerRolePosition::None, PlayerRoleSide::None); }

  void Read(ContentReader& r, const nlohmann::json& root) override {
    defaultHomeSkin = r.Text(root, "defaultHomeSkin");
    defaultAwaySkin = r.Text(root, "defaultAwaySkin");
    BaseLevelDatabase::Read(r, root);
  }

  std::string defaultHomeSkin;
  std::string defaultAwaySkin;
};
