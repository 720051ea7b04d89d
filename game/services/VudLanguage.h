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

// The device's language: the one pinned for this run, else SDL's preferred locales, else
// LC_ALL, LC_MESSAGES or LANG; Unknown when none is set.
SystemLanguage DeviceLanguage();
// Pins the device language for the current run (Unknown pins "no language"); it goes with the
// Engine. A test's engine (pwtest::TestEngine) pins it again in each engine it restarts.
void PinDeviceLanguage(SystemLanguage lang);
