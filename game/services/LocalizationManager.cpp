/*
 * Builds the list of languages from a JSON template and answers lookups in it by language code or
 * by label. GetManager is the way in: it reuses a registered or scene manager and otherwise has
 * CreateManager load the template and run Setup. The lookups scan the list in order, so the first
 * entry that matches wins. Vocabularies are not read here; each loads when it is first asked for.
 */
#include "game/services/LocalizationManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "game/core/Core.h"
#include "game/core/StringFormat.h"


LocalizationManager* LocalizationManager::GetManager(bool dontCreate) {
  if (auto* m = Instance()) return m;
  // With no running engine there are no scenes to search and nothing to attach a new manager to.
  if (!pw::Engine::HasCurrent()) return nullptr;
  if (auto* found = pw::GameObject::FindObjectOfType<LocalizationManager>()) {
    // Registered so that the next call returns it without searching the scenes.
    RegisterInstance(found);
    return found;
  }
  if (dontCreate) return nullptr;
  auto* made = CreateManager();
  if (made) RegisterInstance(made);
  return made;
}

// Does not register the manager it makes; GetManager does that once this has succeeded.
LocalizationManager* LocalizationManager::CreateManager() {
  auto text = pw::Resources::LoadText(Core::LocalizationTemplatePath);
  if (!text) {
    pw::Log::Error(std::string(Core::LocalizationTemplatePath) + ": missing, texts will read \"Unknown\"");
    return nullptr;
  }
  auto* go = pw::GameObject::Create("LocalizationManager");
  auto* m = go->AddComponent<LocalizationManager>();
  std::string err;
  if (!m->Setup(*text, err)) {
    pw::Log::Error(std::string(Core::LocalizationTemplatePath) + ".json: " + err);
    // The object is removed when its template is unusable, before it is marked to outlive scene
    // loads.
    pw::Destroy(go);
    return nullptr;
  }
  pw::DontDestroyOnLoad(go);
  return m;
}

// The default language is written before the array is checked, so a false result can leave it
// changed while the old entries stay.
bool LocalizationManager::Setup(std::string_view templateJson, std::string& error) {
  nlohmann::json j = nlohmann::json::parse(templateJson, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "not a JSON object";
    return false;
  }
  if (auto it = j.find("defaultSystemLanguage"); it != j.end() && it->is_string())
    defaultSystemLanguage = SystemLanguageFromName(it->get<std::string>());
  auto it = j.find("localizations");
  if (it == j.end() || !it->is_array()) {
    error = "localizations: expected an array";
    return false;
  }
  localizations.clear();
  for (const auto& e : *it) {
    if (!e.is_object()) {
      // An entry that is not an object keeps its position as null, which is why the lookups below
      // test each pointer.
      localizations.push_back(nullptr);
      continue;
    }
    auto l = std::make_unique<Localization>();
    l->systemLanguage = SystemLanguageFromName(e.value("systemLanguage", ""));
    l->languageLabel = e.value("languageLabel", "");
    // Without a "vocabulary" entry the path is made from the label, so the label has to be read
    // first.
    l->vocabularyPath = e.value("vocabulary", StringFormat(Core::LocalizationVocabularyFormat, l->languageLabel));
    l->icon = e.value("icon", "");
    l->font = e.value("font", "");
    localizations.push_back(std::move(l));
  }
  return true;
}

void LocalizationManager::OnDestroy() {
  ClearInstance(this);
}

SystemLanguage LocalizationManager::GetSystemLanguageByLanguageLabel(std::string_view label) const {
  for (const auto& l : localizations)
    if (l && l->LanguageLabel() == label) return l->systemLanguage;
  return SystemLanguage::Unknown;
}

const Localization* LocalizationManager::GetLocalizationBySystemLanguage(SystemLanguage code) const {
  for (const auto& l : localizations)
    if (l && l->systemLanguage == code) return l.get();
  return nullptr;
}

// Empty when the language has no entry.
std::string LocalizationManager::GetLanguageLabelBySystemLanguage(SystemLanguage code) const {
  const Localization* l = GetLocalizationBySystemLanguage(code);
  return l ? l->LanguageLabel() : std::string();
}

const Localization* LocalizationManager::GetLocalizationByLabel(std::string_view label) const {
  for (const auto& l : localizations)
    if (l && l->LanguageLabel() == label) return l.get();
  return nullptr;
}

// Null when the language has no entry and also when its vocabulary could not be loaded; the first
// call for a language may read a file.
const LocalizationVocabulary* LocalizationManager::GetVocabularyBySystemLanguage(SystemLanguage code) const {
  const Localization* l = GetLocalizationBySystemLanguage(code);
  return l ? l->Vocabulary() : nullptr;
}

// Null entries are skipped, so positions can differ from `localizations`: with the second of three
// entries null, the third label comes back at index 1.
std::vector<std::string> LocalizationManager::GetLanguageLabels() const {
  std::vector<std::string> out;
  for (const auto& l : localizations)
    if (l) out.push_back(l->LanguageLabel());
  return out;
}
