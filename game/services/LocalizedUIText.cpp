/*
 * Looks up the text of a key and writes it to whichever target was found, an ILocalizedTextTarget
 * before a UI text. Awake finds the target, and enabling or a language change runs Refresh again.
 */
#include "game/services/LocalizedUIText.h"

#include "engine/core/GameObject.h"
#include "game/services/Vud.h"
#include "engine/ui/Utf8.h"

void LocalizedUIText::Awake() {
  if (!text) text = gameObject()->GetComponent<ILocalizedTextTarget>();
  if (!text && !uiText) uiText = pw::Ref<pw::ui::Text>(gameObject()->GetComponent<pw::ui::Text>());
  Refresh();
}

std::string LocalizedUIText::ShownText() const {
  if (text) return text->LocalizedTargetText();
  if (auto* t = uiText.Get()) return t->text();
  return {};
}

// The refresh after subscribing catches a language change made while the component was disabled.
void LocalizedUIText::OnEnable() {
  _languageChanged = Vud::LanguageChanged().Subscribe([this] { Refresh(); });
  Refresh();
}

void LocalizedUIText::OnDisable() { _languageChanged.Reset(); }

void LocalizedUIText::Refresh() {
  pw::ui::Text* ui = uiText.Get();
  // Without a key or a target nothing is written and `initialized` stays false, so the first
  // refresh that has both always writes.
  if (localizationKey.empty() || (!text && !ui)) return;
  _val = Vud::Get(localizationKey, Vud::NotTranslated);
  // Compared before the text is shaped for display, so a 3D text with lower-case letters is
  // written again on every refresh.
  if (_val == ShownText() && initialized) return;
  if (text)
    text->SetLocalizedTargetText(Shown(_val));
  else
    ui->SetText(Shown(_val));
  initialized = true;
}

void LocalizedTextMesh::Awake() {
  sortingOrder = 1;
  LocalizedUIText::Awake();
}

std::string LocalizedTextMesh::Shown(const std::string& val) const { return pw::ui::Utf8::ToUpper(val); }
