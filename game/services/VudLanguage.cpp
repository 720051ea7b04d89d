#include "game/services/VudLanguage.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

namespace {

struct LangName {
  SystemLanguage lang;
  const char* iso;
  const char* name;
};
constexpr LangName kLanguages[] = {
    {SystemLanguage::English, "en", "English"},     {SystemLanguage::German, "de", "German"},
    {SystemLanguage::Spanish, "es", "Spanish"},     {SystemLanguage::French, "fr", "French"},
    {SystemLanguage::Italian, "it", "Italian"},     {SystemLanguage::Portuguese, "pt", "Portuguese"},
    {SystemLanguage::Russian, "ru", "Russian"},     {SystemLanguage::Czech, "cs", "Czech"},
    {SystemLanguage::Slovak, "sk", "Slovak"},       {SystemLanguage::Polish, "pl", "Polish"},
    {SystemLanguage::Dutch, "nl", "Dutch"},         {SystemLanguage::Turkish, "tr", "Turkish"},
    {SystemLanguage::Ukrainian, "uk", "Ukrainian"}, {SystemLanguage::Chinese, "zh", "Chinese"},
    {SystemLanguage::Japanese, "ja", "Japanese"},   {SystemLanguage::Korean, "ko", "Korean"},
};

std::optional<SystemLanguage>& Override() {
  static std::optional<SystemLanguage> o;
  return o;
}

}  // namespace

SystemLanguage SystemLanguageFromTag(std::string_view tag) {
  std::string lang;
  for (char c : tag) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  for (const auto& l : kLanguages)
    if (lang == l.iso) return l.lang;
  return SystemLanguage::Unknown;
}

std::string_view SystemLanguageName(SystemLanguage lang) {
  for (const auto& l : kLanguages)
    if (l.lang == lang) return l.name;
  return "Unknown";
}

SystemLanguage SystemLanguageFromName(std::string_view name) {
  for (const auto& l : kLanguages)
    if (name == l.name) return l.lang;
  return SystemLanguage::Unknown;
}

SystemLanguage DeviceLanguage() {
  if (Override()) return *Override();
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    SystemLanguage found = SystemLanguage::Unknown;
    for (SDL_Locale* l = locales; l->language && found == SystemLanguage::Unknown; ++l)
      found = SystemLanguageFromTag(l->language);
    SDL_free(locales);
    if (found != SystemLanguage::Unknown) return found;
  }
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(var); v && *v) return SystemLanguageFromTag(v);
  return SystemLanguage::Unknown;
}

void SetDeviceLanguageOverride(SystemLanguage lang) { Override() = lang; }
void ClearDeviceLanguageOverride() { Override().reset(); }
