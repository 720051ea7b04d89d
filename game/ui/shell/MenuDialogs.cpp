/*
 * Builds pop-up parts in code from the UI factory: a panel goes under a parent, then labels and
 * buttons are placed by offsets from its centre. Button clicks are held by a component on the
 * button itself, and localized texts by one on the text.
 */
#include "game/ui/shell/MenuDialogs.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/services/AudioManager.h"
#include "game/services/LocalizedUIText.h"
#include "game/ui/base/PromptWindow.h"

namespace MenuDialogs {
using namespace pw::ui;

void Click() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayRandomSoundOfType(SoundType::ButtonClick, true);
}

pw::GameObject* DimmedPanel(pw::GameObject* parent, pw::Vector2 size, bool dim) {
  // The dim layer is created before the panel so that it lies behind it. Anchors from 0,0 to 1,1
  // with a zero size delta stretch it over the whole parent. It is a sibling of the returned
  // panel, so removing the panel alone leaves the dim in place.
  if (dim) {
    RectTransform* d = CreateUiObject("Dim", parent);
    d->SetAnchors({0, 0}, {1, 1});
    d->SetSizeDelta({0, 0});
    d->gameObject()->AddComponent<Image>()->SetColor(pw::Color(0, 0, 0.05f, 0.65f));
  }
  RectTransform* rt = Place(CreateUiObject("Panel", parent), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
  auto* img = rt->gameObject()->AddComponent<Image>();
  img->SetSprite(Sprites::Get("RoundedRect"));
  img->SetType(Image::Type::Sliced);
  img->SetColor(PanelColor);
  return rt->gameObject();
}

pw::Ref<Text> Label(pw::GameObject* parent, const std::string& name, int fontSize, pw::Vector2 pos, pw::Vector2 box, bool bold) {
  Text* t = CreateText(name, parent, "", fontSize, pw::Color::White(), box);
  Place(t->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, pos, box);
  t->SetAlignment(TextAnchor::MiddleCenter);
  if (bold) t->SetFontStyle(FontStyle::Bold);
  // Keeps the text from catching clicks meant for whatever lies under it.
  t->raycastTarget = false;
  return pw::Ref<Text>(t);
}

void Localize(Text* text, const std::string& key) {
  if (!text) return;
  // Each call adds another component, so call it once per text and use SetLocalizationKey to
  // change the key later.
  auto* l = text->gameObject()->AddComponent<LocalizedUIText>();
  l->uiText = pw::Ref<Text>(text);
  l->SetLocalizationKey(key);
  l->Refresh();
}

void Bind(Button* button, std::function<void()> click) {
  // The button must not be null. A second Bind adds a second handler and does not replace the
  // first.
  button->gameObject()->AddComponent<ButtonBinding>(button->onClick.Subscribe(std::move(click)));
}

pw::Ref<Text> DialogButton(pw::GameObject* parent, const std::string& name, pw::Vector2 pos, pw::Color color,
                           std::function<void()> click, pw::Vector2 size) {
  Button* b = CreateButton(name, parent, "", size, color);
  Place(b->gameObject()->GetComponent<RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
  Bind(b, std::move(click));
  // The label starts empty; the caller fills it through the returned Ref, which is null if the
  // button has no text.
  Text* label = b->gameObject()->GetComponentInChildren<Text>();
  if (label) {
    label->SetFontSize(30);
    label->SetFontStyle(FontStyle::Bold);
  }
  return pw::Ref<Text>(label);
}

}  // namespace MenuDialogs
