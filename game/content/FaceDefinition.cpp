/*
 * Fills a face set from its table row and draws one texture from it, handed out as a pointer into
 * the set's own list, which goes stale once that list is changed or read again.
 */
#include "game/content/FaceDefinition.h"

#include "engine/core/Random.h"
#include "game/content/ContentReader.h"
#include "game/content/PlayerRoleNames.h"

const std::string* FaceDefinition::RandomFace() const {
  if (faceTextures.empty()) return nullptr;
  if (faceTextures.size() == 1) return &faceTextures[0];
  return &faceTextures[pw::Random::Index(static_cast<int>(faceTextures.size()))];
}

void FaceDefinition::Read(ContentReader& r, const nlohmann::json& o) {
  BaseDatabaseDefinition::Read(r, o);
  position = r.Enum(o, "position", PlayerRolePosition::None, kPlayerRolePositionNames);
  side = r.Enum(o, "side", PlayerRoleSide::None, kPlayerRoleSideNames);
  faceTextures = r.TextArray(o, "faceTextures");
}
