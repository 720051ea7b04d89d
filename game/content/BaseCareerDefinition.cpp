#include "game/content/BaseCareerDefinition.h"

#include "game/content/ContentReader.h"
#include "game/services/Vud.h"
#include "game/services/VudText.h"

std::string FormatKey(std::string_view format, int number) {
  std::string out(format);
  const auto at = out.find("{0}");
  if (at != std::string::npos) out.replace(at, 3, std::to_string(number));
  return out;
}

void BaseCareerDefinition::Read(ContentReader& r, const nlohmann::json& o) {
  BaseDatabaseDefinition::Read(r, o);
  pratciseId = r.Int(o, "pratciseId");
  title = r.Text(o, "title");
  isLocalized = r.Bool(o, "isLocalized");
  stadiumId = r.Int(o, "stadiumId");
}

std::string BaseCareerDefinition::StoredText(const std::string& stored, const char* format, int keyNumber) const {
  if (isLocalized) {
    const std::string key = stored.empty() ? FormatKey(format, keyNumber) : stored;
    return Vud::Get(key, Vud::NotTranslated);
  }
  if (stored.empty()) return {};
  return VudToUpper(stored);
}

std::string BaseCareerDefinition::LongText(const char* format, int keyNumber) const {
  if (!isLocalized) return {};
  return Vud::Get(FormatKey(format, keyNumber), Vud::NotTranslated);
}
