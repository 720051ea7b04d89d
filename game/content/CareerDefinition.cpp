#include "game/content/CareerDefinition.h"

#include "game/content/ContentReader.h"
#include "game/services/Vud.h"

namespace {
// "{0}" of `format` replaced by `value`.
std::string Fill(std::string format, const std::string& value) {
  const auto at = format.find("{0}");
  if (at != std::string::npos) format.replace(at, 3, value);
  return format;
}
}  // namespace

bool CareerDefinition::IsUsed() const {
  if (nextNodeId > 0) return true;
  for (int p : previousNodes)
    if (p > 0) return true;
  return false;
}

std::string CareerDefinition::LocalizedDescriptionLocked() const {
  if (!isLocalized) return {};
  const std::string num = Fill(Vud::Get("menu_unlock_num", Vud::NotTranslated), std::to_string(requiredLevel));
  return Fill(Vud::Get("menu_unlock", Vud::NotTranslated), num);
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
