/*
 * Moves a role's weight settings between JSON and an AISettings object. Load builds the asset
 * path, starts from an object holding the table's defaults and lets Read overlay the fields
 * present. Read and ToJson both expand the header's field table, so a new bool or int row is read
 * and written without a change here.
 */
#include "game/players/ai/AISettings.h"

#include <cstdio>

#include "engine/core/Resources.h"
#include "game/core/Core.h"
#include "game/core/StringFormat.h"

namespace {
void ReadField(const nlohmann::json& o, const char* key, bool& v, std::vector<std::string>& errors) {
  auto it = o.find(key);
  if (it == o.end()) return;
  if (it->is_boolean())
    v = it->get<bool>();
  else
    errors.push_back(std::string(key) + ": not true or false");
}
// JSON 5.0 is held as a float, not an integer, so it is reported and the field keeps its old
// value.
void ReadField(const nlohmann::json& o, const char* key, int& v, std::vector<std::string>& errors) {
  auto it = o.find(key);
  if (it == o.end()) return;
  if (it->is_number_integer())
    v = it->get<int>();
  else
    errors.push_back(std::string(key) + ": not a whole number");
}
}  // namespace

void AISettings::Read(const nlohmann::json& o, std::vector<std::string>& errors) {
  if (!o.is_object()) {
    errors.push_back("not a JSON object");
    return;
  }
// The stringised field name is the JSON key, and the field's type picks the bool or int ReadField.
#define PW_AI_SETTINGS_READ(type, field, Property, def) ReadField(o, #field, field, errors);
  PW_AI_SETTINGS_FIELDS(PW_AI_SETTINGS_READ)
#undef PW_AI_SETTINGS_READ
}

nlohmann::json AISettings::ToJson() const {
  nlohmann::json o = nlohmann::json::object();
#define PW_AI_SETTINGS_WRITE(type, field, Property, def) o[#field] = field;
  PW_AI_SETTINGS_FIELDS(PW_AI_SETTINGS_WRITE)
#undef PW_AI_SETTINGS_WRITE
  return o;
}

std::shared_ptr<AISettings> AISettings::Load(std::string_view name) {
  const std::string path = StringFormat(Core::AIPathFormat, std::string(name));
  std::optional<nlohmann::json> j = pw::Resources::LoadJson(path);
  if (!j) return nullptr;
  if (!j->is_object()) {
    fprintf(stderr, "%s.json: not a JSON object\n", path.c_str());
    return nullptr;
  }
  auto s = std::make_shared<AISettings>();
  std::vector<std::string> errors;
  s->Read(*j, errors);
  // Bad fields are only reported; the settings are still returned, with the defaults in those
  // places.
  for (const auto& e : errors) fprintf(stderr, "%s.json: %s\n", path.c_str(), e.c_str());
  return s;
}
