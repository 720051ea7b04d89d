#pragma once
// Device-language codes, as the platform reports them, mapped from ISO 639-1 language tags.
#include <string>
#include <string_view>

enum class SystemLanguage {
  Unknown = 0,
  English,
  German,
  Spanish,
  French,
  Italian,
  Portuguese,
  Russian,
  Czech,
  Slovak,
  Polish,
  Dutch,
  Turkish,
  Ukrainian,
  Chinese,
  Japanese,
  Korean,
};

// "de", "de_AT.UTF-8", "pt-BR" ... -> the language; Unknown for anything else.
SystemLanguage SystemLanguageFromTag(std::string_view tag);
// Name used in the manager template ("English"); "Unknown" for Unknown.
std::string_view SystemLanguageName(SystemLanguage lang);
SystemLanguage SystemLanguageFromName(std::string_view name);

// The device's language: a test override, else SDL's preferred locales, else LC_ALL,
// LC_MESSAGES or LANG; Unknown when none is set.
SystemLanguage DeviceLanguage();
// Tests pin the device language; Unknown pins "no language"; reset with ClearDeviceLanguageOverride.
void SetDeviceLanguageOverride(SystemLanguage lang);
void ClearDeviceLanguageOverride();
