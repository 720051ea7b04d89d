/*
 * Turns a JSON file and a set of environment variables into one PlatformSettings. Both sources are
 * reduced to name and text pairs and go through Apply, so a value is parsed and checked by the
 * same rules wherever it came from. Load applies the file first and the environment second, so the
 * later one wins.
 */
#include "engine/platform/PlatformSettings.h"
#include "engine/core/DumpJson.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/storage/AtomicFile.h"

namespace pw {

namespace {

// Matching is case-sensitive, and unknown text leaves out as it was, so a bad value keeps the
// earlier setting.
bool ParseBool(const std::string& s, bool& out) {
  if (s == "1" || s == "true" || s == "yes" || s == "on" || s == "online") return out = true, true;
  if (s == "0" || s == "false" || s == "no" || s == "off" || s == "offline") return out = false, true;
  return false;
}

// Accepts 0 to 3600 with nothing after the number. The test is written !(v >= 0) so that NaN,
// which fails every comparison, is refused too.
bool ParseFloat(const std::string& s, float& out) {
  char* end = nullptr;
  float v = std::strtof(s.c_str(), &end);
  if (s.empty() || !end || *end != '\0' || !(v >= 0.0f) || v > 3600.0f) return false;
  out = v;
  return true;
}

// Accepts -1 to 1000000. On overflow strtol returns the limit of long, which the range check then
// refuses.
bool ParseInt(const std::string& s, int& out) {
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || !end || *end != '\0' || v < -1 || v > 1000000) return false;
  out = static_cast<int>(v);
  return true;
}

// Applies one named setting given as text (from the file or the environment).
void Apply(PlatformSettings& s, const std::string& name, const std::string& value, std::vector<std::string>* warnings) {
  bool ok = true;
  if (name == "adFill") ok = ParseAdFill(value, s.adFill);
  else if (name == "adFillChance") {
    // Parsed into a local first: 2.5 passes ParseFloat's range but is no probability, and must not
    // reach the settings.
    float chance = 0.0f;
    ok = ParseFloat(value, chance) && chance <= 1.0f;
    if (ok) s.adFillChance = chance;
  }
  else if (name == "adAppKey") s.adAppKey = value;
  else if (name == "adLoadSeconds") ok = ParseFloat(value, s.adLoadSeconds);
  else if (name == "adCardSeconds") ok = ParseFloat(value, s.adCardSeconds);
  else if (name == "online") ok = ParseBool(value, s.online);
  else if (name == "connectivityTimeout") ok = ParseBool(value, s.connectivityTimeout);
  else if (name == "notificationsAvailable") ok = ParseBool(value, s.notificationsAvailable);
  else if (name == "launchNotificationId") ok = ParseInt(value, s.launchNotificationId);
  else if (name == "appId") s.appId = value;
  else if (name == "openUrls") ok = ParseBool(value, s.openUrls);
  else if (name == "privacyUrl") s.privacyUrl = value;
  else ok = false;
  // Unknown names end up here as well, so a misspelt key is reported and the rest still apply.
  if (!ok && warnings) warnings->push_back("platform setting " + name + ": unusable value '" + value + "'");
}

// Gives strings without their quotes, so the JSON values true and "true" both reach Apply as the
// same text.
std::string JsonText(const nlohmann::json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
  return DumpJson(v);
}

}  // namespace

const char* AdFillName(AdFill f) {
  switch (f) {
    case AdFill::Always: return "always";
    case AdFill::Never: return "never";
    case AdFill::Random: return "random";
  }
  // Reached only by a value outside the enumerators.
  return "always";
}

bool ParseAdFill(const std::string& text, AdFill& out) {
  if (text == "always") out = AdFill::Always;
  else if (text == "never") out = AdFill::Never;
  else if (text == "random") out = AdFill::Random;
  else return false;
  return true;
}

PlatformSettings PlatformSettings::Load(const std::filesystem::path& dataDir, std::vector<std::string>* warnings) {
  PlatformSettings s;
  std::string text;
  std::filesystem::path file = dataDir / FileName;
  std::error_code ec;
  if (std::filesystem::exists(file, ec) && ReadWholeFile(file, text)) {
    // With exceptions off, malformed text yields a discarded value, which is not an object, so the
    // check below covers both bad syntax and a wrong top-level type.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
      if (warnings) warnings->push_back(file.string() + " is not a JSON object; using defaults");
    } else {
      for (auto& [k, v] : doc.items()) Apply(s, k, JsonText(v), warnings);
    }
  }
  static const std::pair<const char*, const char*> env[] = {
      {"PW_AD_FILL", "adFill"},           {"PW_AD_FILL_CHANCE", "adFillChance"},
      {"PW_AD_APP_KEY", "adAppKey"},      {"PW_AD_LOAD_SECONDS", "adLoadSeconds"},
      {"PW_AD_CARD_SECONDS", "adCardSeconds"}, {"PW_ONLINE", "online"}, {"PW_CONNECTIVITY_TIMEOUT", "connectivityTimeout"},
      {"PW_NOTIFICATIONS", "notificationsAvailable"}, {"PW_LAUNCH_NOTIFICATION", "launchNotificationId"},
      {"PW_APP_ID", "appId"},             {"PW_OPEN_URLS", "openUrls"},
      {"PW_PRIVACY_URL", "privacyUrl"}};
  // An unset variable leaves the file's value or the default in place.
  for (auto& [var, name] : env)
    if (const char* v = std::getenv(var)) Apply(s, name, v, warnings);
  return s;
}

}  // namespace pw
