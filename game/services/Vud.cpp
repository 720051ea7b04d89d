/*
 * Looks up texts by key in the vocabulary of the current language, which is held in one static
 * state together with the manager it came from. The first query starts the service lazily: it
 * takes the stored language label, or failing that the device language, or failing that the
 * manager's default. Later queries check that the manager is still alive before touching the
 * entry. ChangeLanguage switches the entry, tells listeners and can store the choice.
 */
#include "game/services/Vud.h"

#include "engine/core/Engine.h"
#include "engine/storage/Prefs.h"
#include "game/core/StringFormat.h"
#include "game/services/LocalizationManager.h"

namespace {

constexpr const char* kLanguageKey = "app_language";

struct VudState {
  bool started = false;
  LocalizationManager* manager = nullptr;  // checked against the live one before each use
  const Localization* localization = nullptr;
  SystemLanguage currentLanguage = SystemLanguage::Unknown;
  std::string currentLanguageLabel;
  std::function<void(std::string_view)> observer;
};

VudState& State() {
  static VudState s;
  static bool hooked = false;
  // The hook must be registered once only, though State() runs on every access.
  if (!hooked) {
    hooked = true;
    // A new engine (a new run, or the next test) starts from the stored or device language again.
    pw::Engine::AddResetHook([] {
      // Moved out first because the fresh state would otherwise wipe it: a key observer survives
      // an engine reset, while the language and manager don't.
      auto observer = std::move(State().observer);
      State() = VudState();
      State().observer = std::move(observer);
    });
  }
  return s;
}

pw::Event<>& Changed() {
  static pw::Event<> e;
  return e;
}

// The live manager; a destroyed one drops the current entry (its entries died with it).
LocalizationManager* Manager() {
  VudState& s = State();
  LocalizationManager* live = LocalizationManager::GetManager(true);
  if (live != s.manager) {
    s.manager = live;
    if (!live) s.localization = nullptr;
  }
  return s.manager;
}

}  // namespace

void Vud::EnsureStarted() {
  VudState& s = State();
  // Without an engine the start isn't marked as done, so a later call can still make it.
  if (s.started || !pw::Engine::HasCurrent()) return;
  // Set before the language is chosen, because ChangeLanguage calls EnsureStarted again and would
  // otherwise recurse without end.
  s.started = true;
  s.manager = LocalizationManager::GetManager(false);
  if (!s.manager) return;
  const std::string label = pw::Prefs::Current().GetString(kLanguageKey, "");
  if (label.empty()) {
    ResetLanguage();
    return;
  }
  const SystemLanguage code = s.manager->GetSystemLanguageByLanguageLabel(label);
  // A stored label no vocabulary serves (a language since removed) would leave every text
  // "Unknown": fall back to the device language, then the default, as on a first start.
  if (!s.manager->GetLocalizationBySystemLanguage(code)) {
    ResetLanguage();
    return;
  }
  // The label has just come from the preferences, so there is no need to write it back.
  ChangeLanguage(code, false);
}

std::string Vud::Get(std::string_view key, std::string_view def) {
  EnsureStarted();
  // Told before the lookup, so keys that turn out to be missing are reported too.
  if (State().observer) State().observer(key);
  Manager();
  const Localization* l = State().localization;
  if (!l) return Unknown;
  const LocalizationVocabulary* v = l->Vocabulary();
  const std::string* text = v ? v->Find(key) : nullptr;
  if (!text || text->empty()) return std::string(def);
  return *text;
}

bool Vud::KeyFound(std::string_view key) {
  EnsureStarted();
  if (State().observer) State().observer(key);
  Manager();
  const Localization* l = State().localization;
  if (!l) return false;
  const LocalizationVocabulary* v = l->Vocabulary();
  // An entry with an empty text counts as found here, although Get answers it with the default.
  return v && v->Find(key) != nullptr;
}

std::string Vud::CurrentLanguageLabel() {
  EnsureStarted();
  Manager();
  return State().localization ? State().currentLanguageLabel : std::string();
}

SystemLanguage Vud::CurrentLanguage() {
  EnsureStarted();
  return State().currentLanguage;
}

const Localization* Vud::Current() {
  EnsureStarted();
  Manager();
  return State().localization;
}

// Picks the language without raising LanguageChanged or writing the preference, unlike
// ChangeLanguage.
void Vud::ResetLanguage() {
  VudState& s = State();
  LocalizationManager* m = Manager();
  s.currentLanguage = DeviceLanguage();
  s.localization = m ? m->GetLocalizationBySystemLanguage(s.currentLanguage) : nullptr;
  // With a device set to Korean and no Korean vocabulary, both the language and its entry move to
  // the manager's default.
  if (!s.localization && m) {
    s.currentLanguage = m->DefaultSystemLanguage();
    s.localization = m->GetLocalizationBySystemLanguage(s.currentLanguage);
  }
  s.currentLanguageLabel = m ? m->GetLanguageLabelBySystemLanguage(s.currentLanguage) : std::string();
  SetTextLanguage(s.currentLanguageLabel);
}

void Vud::ChangeLanguage(SystemLanguage code, bool save) {
  EnsureStarted();
  VudState& s = State();
  LocalizationManager* m = Manager();
  s.currentLanguage = code;
  s.localization = m ? m->GetLocalizationBySystemLanguage(code) : nullptr;
  s.currentLanguageLabel = s.localization ? s.localization->LanguageLabel() : std::string();
  SetTextLanguage(s.currentLanguageLabel);
  // Raised last, when language, entry and label all agree, so listeners can fetch new texts at
  // once. A code without a vocabulary raises nothing.
  if (s.localization) Changed().Invoke();
  if (save && pw::Engine::HasCurrent()) {
    pw::Prefs::Current().SetString(kLanguageKey, s.currentLanguageLabel);
    pw::Prefs::Current().Flush();
  }
}

std::string Vud::CurrentFont() {
  const Localization* l = Current();
  return l ? l->Font() : std::string();
}

void Vud::UpdateFont(std::string& font) {
  const std::string f = CurrentFont();
  if (!f.empty() && f != font) font = f;
}

pw::Event<>& Vud::LanguageChanged() { return Changed(); }

void Vud::SetKeyObserver(std::function<void(std::string_view)> observer) { State().observer = std::move(observer); }
