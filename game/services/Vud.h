#pragma once
// Localisation facade: every text the game shows comes from here by key.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "game/services/VudLanguage.h"

class Localization;
class LocalizationManager;

class Vud {
 public:
  static constexpr const char* NotTranslated = "Not Translated";
  static constexpr const char* Unknown = "Unknown";

  // The current vocabulary's text; `def` when the key is missing or its text empty;
  // "Unknown" when no language is current.
  static std::string Get(std::string_view key, std::string_view def = NotTranslated);
  static bool KeyFound(std::string_view key);
  static std::string CurrentLanguageLabel();
  static SystemLanguage CurrentLanguage();
  static const Localization* Current();
  static void ChangeLanguage(SystemLanguage code, bool save);
  static void ResetLanguage();
  // Kept for callers of the facade's font query: always none.
  static std::string Font() { return {}; }
  // Font of the current language; empty when it has none (callers keep their own).
  static std::string CurrentFont();
  // Gives `font` the current language's font when it has one and `font` differs.
  static void UpdateFont(std::string& font);

  // Raised after a successful language change.
  static pw::Event<>& LanguageChanged();

  // Developer hook: called with every key asked for (the vocabulary check collects them).
  static void SetKeyObserver(std::function<void(std::string_view)> observer);

 private:
  static void EnsureStarted();
};
