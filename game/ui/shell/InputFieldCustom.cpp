/*
 * Filters typed characters and tints the background from two flags the pointer handlers share. A
 * press sets isDown and the tint, and a click sets isClicked, which keeps the tint when the
 * pointer leaves until SetState(false) clears it. The validation callback asks the earlier
 * validator first, then the content type and NameRule.
 */
#include "game/ui/shell/InputFieldCustom.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void InputFieldCustom::Start() {
  pw::ui::InputField::Start();
  bg = pw::Ref<pw::ui::Image>(gameObject()->GetComponent<pw::ui::Image>());
  SetState(false);
}

void InputFieldCustom::SetState(bool active) {
  if (pw::ui::Image* i = bg.Get()) i->SetColor(active ? activeColor : inactiveColor);
  if (!active) isClicked = false;
}

void InputFieldCustom::SetValidation() {
  // The earlier validator can only veto: when it answers with another character, that answer is
  // dropped and the typed one is judged. Each further call wraps the chain once more.
  auto previous = onValidateInput;
  onValidateInput = [this, previous](const std::u32string& text, int pos, char32_t c) -> char32_t {
    if (previous && previous(text, pos, c) == 0) return 0;
    return ValidateInput(text, pos, c);
  };
}

char32_t InputFieldCustom::ValidateInput(const std::u32string& text, int charIndex, char32_t addedChar) const {
  return NameRule(text, charIndex, addedChar, ValidateByContentType(text, charIndex, addedChar));
}

// The first space or apostrophe is judged by its place alone, even when standard is 0; a hyphen is
// judged so only if the content type refused it. In "Ann Lee" such a hyphen fails at index 3, as
// text[3] is a space, and passes at 5.
char32_t InputFieldCustom::NameRule(const std::u32string& text, int charIndex, char32_t c, char32_t standard) {
  auto separator = [](char32_t ch) { return ch == U' ' || ch == U'-' || ch == U'\''; };
  // Only between two letters: not first, not after a separator, not before one.
  auto placeOk = [&] {
    if (charIndex <= 0 || charIndex > static_cast<int>(text.size())) return false;
    if (separator(text[static_cast<size_t>(charIndex - 1)])) return false;
    if (charIndex < static_cast<int>(text.size()) && separator(text[static_cast<size_t>(charIndex)])) return false;
    return true;
  };
  const bool has = text.find(c) != std::u32string::npos;
  switch (c) {
    case U'-':
      if (standard != 0) return standard;
      return !has && placeOk() ? c : 0;
    case U' ':
      if (has) return charIndex == 0 ? 0 : standard;
      return placeOk() ? c : 0;
    case U'\'':
      if (has) return standard;
      return placeOk() ? c : 0;
    default:
      return standard;
  }
}

void InputFieldCustom::OnPointerClick(pw::ui::PointerEventData& e) {
  // The base press runs here because this class's own OnPointerDown only tints and does not
  // forward it.
  pw::ui::InputField::OnPointerDown(e);
  pw::ui::InputField::OnPointerClick(e);
  // Set before the callback, so onClicked already finds IsClicked() true.
  isClicked = true;
  if (onClicked) onClicked();
}

void InputFieldCustom::OnPointerDown(pw::ui::PointerEventData&) {
  isDown = true;
  SetState(true);
}

void InputFieldCustom::OnPointerUp(pw::ui::PointerEventData& e) {
  pw::ui::InputField::OnPointerUp(e);
  isDown = false;
}

void InputFieldCustom::OnPointerEnter(pw::ui::PointerEventData& e) {
  pw::ui::InputField::OnPointerEnter(e);
  if (isDown) SetState(true);
}

void InputFieldCustom::OnPointerExit(pw::ui::PointerEventData& e) {
  pw::ui::InputField::OnPointerExit(e);
  if (!isClicked) SetState(false);
}
