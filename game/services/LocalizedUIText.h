#pragma once
// Binds a UI text to a localisation key; refills it when enabled and when the language changes.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/services/LocalizedText.h"

class LocalizedUIText : public pw::Component {
 public:
  // Sets the key without refreshing.
  void SetLocalizationKey(std::string key) { localizationKey = std::move(key); }
  void Refresh();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  ILocalizedTextTarget* text = nullptr;  // taken from its own object when not set
  std::string localizationKey;

 protected:
  virtual std::string Shown(const std::string& val) const { return val; }
  std::string _val;
  bool initialized = false;

 private:
  pw::Subscription _languageChanged;
};

// The same for a 3D text: shown in capitals, drawn above the scene's other sprites.
class LocalizedTextMesh : public LocalizedUIText {
 public:
  void Awake() override;
  int sortingOrder = 0;

 protected:
  std::string Shown(const std::string& val) const override;
};
