#pragma once
// Binds a UI text to a localisation key; refills it when enabled and when the language changes.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/services/LocalizedText.h"

class LocalizedUIText : public pw::Component {
 public:
  // Sets the key without refreshing.
  void SetLocalizationKey(std::string key) { localizationKey = std::move(key); }
  void Refresh();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // What it fills: a target set by code, else one on its own object, else the object's UI text.
  ILocalizedTextTarget* text = nullptr;
  pw::Ref<pw::ui::Text> uiText;
  std::string localizationKey;

  std::string ShownText() const;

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
