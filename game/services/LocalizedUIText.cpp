#include "game/services/LocalizedUIText.h"

#include "engine/core/GameObject.h"
#include "game/services/Vud.h"
#include "game/services/VudText.h"

void LocalizedUIText::Awake() {
  if (!text) text = gameObject()->GetComponent<ILocalizedTextTarget>();
  Refresh();
}

void LocalizedUIText::OnEnable() {
  _languageChanged = Vud::LanguageChanged().Subscribe([this] { Refresh(); });
  Refresh();
}

void LocalizedUIText::OnDisable() { _languageChanged.Reset(); }

void LocalizedUIText::Refresh() {
  if (localizationKey.empty() || !text) return;
  _val = Vud::Get(localizationKey, Vud::NotTranslated);
  // Compared before the text is shaped for display, so a 3D text with lower-case letters is
  // written again on every refresh.
  if (_val == text->LocalizedTargetText() && initialized) return;
  text->SetLocalizedTargetText(Shown(_val));
  initialized = true;
}

void LocalizedTextMesh::Awake() {
  sortingOrder = 1;
  LocalizedUIText::Awake();
}

std::string LocalizedTextMesh::Shown(const std::string& val) const { return VudToUpper(val); }
