#pragma once
// The name and number fields of the team editor's player rows: tinted while pressed or edited,
// and player names may hold one hyphen, one space and one apostrophe between letters.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"

namespace pw::ui {
class Image;
}

class InputFieldCustom : public pw::ui::InputField {
 public:
  pw::Ref<pw::ui::Image> bg;
  pw::Color inactiveColor = pw::Color::FromBytes(0, 7, 31, 255);
  pw::Color activeColor = pw::Color::FromBytes(0, 113, 188, 255);

  void Start() override;
  void SetState(bool active);
  // Puts ValidateInput after the validator already on the field.
  void SetValidation();
  char32_t ValidateInput(const std::u32string& text, int charIndex, char32_t addedChar) const;
  // The name rule over an already decided standard answer.
  static char32_t NameRule(const std::u32string& text, int charIndex, char32_t addedChar, char32_t standard);
  bool IsClicked() const { return isClicked; }
  // Called when a click starts editing: the team editor's row refreshes its player model.
  std::function<void()> onClicked;

  // Pressed: tinted; left before a click: untinted; clicked: editing until the row ends it.
  void OnPointerClick(pw::ui::PointerEventData& e) override;
  void OnPointerDown(pw::ui::PointerEventData& e) override;
  void OnPointerUp(pw::ui::PointerEventData& e) override;
  void OnPointerEnter(pw::ui::PointerEventData& e) override;
  void OnPointerExit(pw::ui::PointerEventData& e) override;

 private:
  bool isDown = false;
  bool isClicked = false;
};
