/*
 * Maps language tags and English names to language codes through one table, and works out which
 * language the device uses. A language pinned in the engine's state comes first, then SDL's list,
 * then the environment variables.
 */
#include "game/services/VudLanguage.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "engine/core/Engine.h"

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

// The run's pinned device language (a test's stand-in device); none: the system is asked.
struct DeviceLanguagePin {
  // Optional, so that a pin of Unknown differs from no pin at all.
  std::optional<SystemLanguage> lang;
};

const DeviceLanguagePin* Pinned() {
  return pw::Engine::HasCurrent() ? pw::Engine::Current().FindState<DeviceLanguagePin>() : nullptr;
}

}  // namespace

SystemLanguage SystemLanguageFromTag(std::string_view tag) {
  std::string lang;
  for (char c : tag) {
    // Stops at the first non-letter, so "zh-Hans-CN" is looked up as "zh". The cast matters
    // because isalpha is undefined for negative char values.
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
  if (const DeviceLanguagePin* pin = Pinned(); pin && pin->lang) return *pin->lang;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    SystemLanguage found = SystemLanguage::Unknown;
    // The list ends with an entry whose language is null. Tags the table lacks are passed over:
    // "sv" followed by "de" gives German.
    for (SDL_Locale* l = locales; l->language && found == SystemLanguage::Unknown; ++l)
      found = SystemLanguageFromTag(l->language);
    // SDL hands the list to the caller, who must release it.
    SDL_free(locales);
    if (found != SystemLanguage::Unknown) return found;
  }
  // The first variable that isn't empty decides alone: with LC_ALL set to "C" the result is
  // Unknown, whatever LANG says.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(var); v && *v) return SystemLanguageFromTag(v);
  return SystemLanguage::Unknown;
}

void PinDeviceLanguage(SystemLanguage lang) {
  if (pw::Engine::HasCurrent()) pw::Engine::Current().State<DeviceLanguagePin>().lang = lang;
}
