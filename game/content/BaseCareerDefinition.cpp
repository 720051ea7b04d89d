/*
 * Reads the fields shared by career rows and turns stored strings into display text. Derived rows
 * supply the key format and number.
 */
#include "game/content/BaseCareerDefinition.h"

#include "game/content/ContentReader.h"
#include "game/core/StringFormat.h"
#include "game/services/Vud.h"
#include "engine/ui/Utf8.h"

void BaseCareerDefinition::Read(ContentReader& r, const nlohmann::json& o) {
  BaseDatabaseDefinition::Read(r, o);
  pratciseId = r.Int(o, "pratciseId");
  title = r.Text(o, "title");
  isLocalized = r.Bool(o, "isLocalized");
  stadiumId = r.Int(o, "stadiumId");
}

std::string BaseCareerDefinition::StoredText(const std::string& stored, const char* format, int keyNumber) const {
  if (isLocalized) {
    // A stored key wins over the generated one; with nothing stored, "career_{0}_title" and 7 give
    // career_7_title.
    const std::string key = stored.empty() ? StringFormat(format, keyNumber) : stored;
    return Vud::Get(key, Vud::NotTranslated);
  }
  if (stored.empty()) return {};
  return pw::ui::Utf8::ToUpper(stored);
}

// Takes no stored key, so the key is always generated.
std::string BaseCareerDefinition::LongText(const char* format, int keyNumber) const {
  if (!isLocalized) return {};
  return Vud::Get(StringFormat(format, keyNumber), Vud::NotTranslated);
}
