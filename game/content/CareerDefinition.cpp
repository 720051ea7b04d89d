/*
 * Loads a career node, tells whether it is linked to others and builds the text for its locked
 * state.
 */
#include "game/content/CareerDefinition.h"

#include "game/content/ContentReader.h"
#include "game/core/StringFormat.h"
#include "game/services/Vud.h"

// Ids of 0 or less are not links, so a previousNodes list holding only zeros still counts as
// unused.
bool CareerDefinition::IsUsed() const {
  if (nextNodeId > 0) return true;
  for (int p : previousNodes)
    if (p > 0) return true;
  return false;
}

std::string CareerDefinition::LocalizedDescriptionLocked() const {
  if (!isLocalized) return {};
  // Formatted in two steps: the level goes into the first translated text, and that result fills
  // the placeholder of the second.
  const std::string num = StringFormat(Vud::Get("menu_unlock_num", Vud::NotTranslated), requiredLevel);
  return StringFormat(Vud::Get("menu_unlock", Vud::NotTranslated), num);
}

void CareerDefinition::Read(ContentReader& r, const nlohmann::json& o) {
  BaseCareerDefinition::Read(r, o);
  type = r.Enum(o, "type", CareerNodeType::Unknown, kCareerNodeTypeNames);
  pratciseType = r.Enum(o, "pratciseType", BasicsPracticeType::Unknown, kBasicsPracticeTypeNames);
  label = r.Text(o, "label");
  description = r.Text(o, "description");
  requiredLevel = r.Int(o, "requiredLevel");
  nextNodeId = r.Int(o, "nextNodeId");
  previousNodes = r.IntArray(o, "previousNodes");
}
