#pragma once
// A one-line text entry. A tap focuses it (SDL text input starts in a window); typed
// characters pass the content type's rules, or the per-character validation hook when one is
// set, and the character limit. Return ends the edit, Escape restores the text from before it.
#include <functional>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace pw::ui {

class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler, public IDeselectHandler {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, Password };

  Ref<Text> textComponent;
  Ref<Graphic> placeholder;  // shown while the text is empty
  int characterLimit = 0;    // code points; 0: no limit
  ContentType contentType = ContentType::Standard;
  // Decides each typed character: returns the character to insert (possibly changed) or 0 to
  // refuse it. `text` is the current text and `pos` the insertion index in code points.
  std::function<char32_t(const std::u32string& text, int pos, char32_t c)> onValidateInput;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  Color caretColor{1, 1, 1, 1};
  float caretWidth = 2.0f;

  const std::string& text() const { return text_; }
  // Sets the text as if typed by rules of the content type (not the hook), cut to the limit.
  void SetText(const std::string& t);
  void SetTextWithoutNotify(const std::string& t);
  bool isFocused() const { return focused_; }
  int caretPosition() const { return caret_; }
  void SetCaretPosition(int p);
  void ActivateInputField();
  void DeactivateInputField();
  // The content type's own rule for one character (0: refused).
  char32_t ValidateByContentType(const std::u32string& text, int pos, char32_t c) const;
  // Inserts characters at the caret as typing would.
  void Type(std::string_view utf8);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerClick(PointerEventData& e) override;
  void OnSelect() override;
  void OnDeselect() override;

 private:
  void Apply(std::u32string t, bool notify);
  void Backspace();
  void DeleteForward();
  void UpdateLabel();
  void UpdateCaret();
  RectTransform* CreateCaret(Text* t);
  std::string text_;
  std::u32string chars_;
  std::string original_;
  int caret_ = 0;
  bool focused_ = false;
  bool started_ = false;
  float blinkStart_ = 0;
  Ref<Image> caretImage_;
};

}  // namespace pw::ui
