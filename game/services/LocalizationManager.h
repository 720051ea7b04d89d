#pragma once
// The live set of languages, made from the manager template and kept across scene loads.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"
#include "game/services/Localization.h"

class LocalizationManager : public pw::Component, public pw::SceneInstance<LocalizationManager> {
 public:
  // The cached manager, else one in the loaded scenes, else (unless told not to) a new one made
  // from the template; null when the template is missing.
  static LocalizationManager* GetManager(bool dontCreate = false);
  static LocalizationManager* CreateManager();

  SystemLanguage GetSystemLanguageByLanguageLabel(std::string_view label) const;
  const Localization* GetLocalizationBySystemLanguage(SystemLanguage code) const;
  std::string GetLanguageLabelBySystemLanguage(SystemLanguage code) const;
  const Localization* GetLocalizationByLabel(std::string_view label) const;
  const LocalizationVocabulary* GetVocabularyBySystemLanguage(SystemLanguage code) const;
  std::vector<std::string> GetLanguageLabels() const;
  const std::vector<std::unique_ptr<Localization>>& Localizations() const { return localizations; }
  SystemLanguage DefaultSystemLanguage() const { return defaultSystemLanguage; }

  // Fills the entries from the template's JSON; false (with a message) when it is unusable.
  bool Setup(std::string_view templateJson, std::string& error);

  void OnDestroy() override;

  SystemLanguage defaultSystemLanguage = SystemLanguage::English;
  std::vector<std::unique_ptr<Localization>> localizations;
};
