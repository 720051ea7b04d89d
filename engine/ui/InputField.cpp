#include "engine/ui/InputField.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Utf8.h"

namespace pw::ui {

namespace {
bool Windowed() { return Engine::HasCurrent() && !Engine::Current().headless() && SDL_WasInit(SDL_INIT_VIDEO); }
}  // namespace

// The label is found and filled at Start, once the builder has set the fields.
void InputField::Start() {
  started_ = true;
  if (!textComponent) textComponent = GetComponentInChildren<Text>(true);
  UpdateLabel();
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  if (started_) UpdateLabel();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
  if (Image* c = caretImage_.Get()) c->SetEnabled(false);
}

char32_t InputField::ValidateByContentType(const std::u32string& t, int pos, char32_t c) const {
  if (c < 0x20 || c == 0x7F) return 0;  // control characters never
  auto at = [&](int i) -> char32_t { return i >= 0 && i < int(t.size()) ? t[size_t(i)] : 0; };
  switch (contentType) {
    case ContentType::Standard:
    case ContentType::Password:
      return c;
    case ContentType::IntegerNumber:
      if (Utf8::IsDigit(c)) return (pos == 0 && at(0) == U'-') ? 0 : c;
      if (c == U'-' && pos == 0 && at(0) != U'-') return c;
      return 0;
    case ContentType::DecimalNumber:
      if (Utf8::IsDigit(c)) return (pos == 0 && at(0) == U'-') ? 0 : c;
      if (c == U'-' && pos == 0 && at(0) != U'-') return c;
      if ((c == U'.' || c == U',') && t.find(U'.') == std::u32string::npos && t.find(U',') == std::u32string::npos &&
          !(pos == 0 && at(0) == U'-'))
        return c;
      return 0;
    case ContentType::Alphanumeric:
      return (c < 0x80 && (Utf8::IsDigit(c) || Utf8::IsLetter(c))) ? c : 0;
    case ContentType::Name: {
      // Words start upper case; one apostrophe; single spaces between words.
      auto sep = [](char32_t x) { return x == U' ' || x == U'\''; };
      if (Utf8::IsLetter(c)) {
        if (pos == 0 || at(pos - 1) == U' ') return Utf8::ToUpper(c);
        if (at(pos - 1) != U'\'') return Utf8::ToLower(c);
        return c;
      }
      if (c == U'\'') {
        if (t.find(U'\'') != std::u32string::npos) return 0;
        return (pos > 0 && !sep(at(pos - 1)) && !sep(at(pos))) ? c : 0;
      }
      if (c == U' ') return (pos > 0 && !sep(at(pos - 1)) && !sep(at(pos))) ? c : 0;
      return 0;
    }
  }
  return 0;
}

void InputField::Apply(std::u32string t, bool notify) {
  if (characterLimit > 0 && int(t.size()) > characterLimit) t.resize(size_t(characterLimit));
  std::string s = Utf8::Encode(t);
  chars_ = std::move(t);
  caret_ = std::clamp(caret_, 0, int(chars_.size()));
  bool changed = s != text_;
  text_ = std::move(s);
  UpdateLabel();
  if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(const std::string& t) {
  std::u32string in = Utf8::Decode(t), out;
  for (char32_t c : in) {
    char32_t v = contentType == ContentType::Standard ? (c == U'\n' ? 0 : c) : ValidateByContentType(out, int(out.size()), c);
    if (v) out.push_back(v);
  }
  caret_ = int(out.size());
  Apply(std::move(out), true);
}

void InputField::SetTextWithoutNotify(const std::string& t) {
  std::u32string in = Utf8::Decode(t);
  caret_ = int(in.size());
  Apply(std::move(in), false);
}

void InputField::SetCaretPosition(int p) {
  caret_ = std::clamp(p, 0, int(chars_.size()));
  blinkStart_ = Time::unscaledTime();
  UpdateCaret();
}

void InputField::Type(std::string_view utf8) {
  std::u32string t = chars_;
  int caret = caret_;
  for (char32_t c : Utf8::Decode(utf8)) {
    if (characterLimit > 0 && int(t.size()) >= characterLimit) break;
    char32_t v = onValidateInput ? onValidateInput(t, caret, c) : ValidateByContentType(t, caret, c);
    if (!v || v < 0x20) continue;
    t.insert(t.begin() + caret, v);
    ++caret;
  }
  caret_ = caret;
  Apply(std::move(t), true);
  blinkStart_ = Time::unscaledTime();
}

void InputField::Backspace() {
  if (caret_ <= 0) return;
  std::u32string t = chars_;
  t.erase(size_t(caret_ - 1), 1);
  --caret_;
  Apply(std::move(t), true);
}

void InputField::DeleteForward() {
  if (caret_ >= int(chars_.size())) return;
  std::u32string t = chars_;
  t.erase(size_t(caret_), 1);
  Apply(std::move(t), true);
}

void InputField::ActivateInputField() {
  if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
  focused_ = true;
  original_ = text_;
  caret_ = int(chars_.size());
  blinkStart_ = Time::unscaledTime();
  if (Windowed()) SDL_StartTextInput();
  if (UiSystem* ui = UiSystem::Find()) ui->events().SetSelectedGameObject(gameObject());
  UpdateLabel();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  if (Windowed()) SDL_StopTextInput();
  if (UiSystem* ui = UiSystem::Find(); ui && ui->events().currentSelectedGameObject() == gameObject())
    ui->events().SetSelectedGameObject(nullptr);
  UpdateLabel();
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
  if (e.button != 0) return;
  ActivateInputField();
}

void InputField::OnSelect() { ActivateInputField(); }
void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::Update() {
  Selectable::Update();
  if (!focused_) return;
  if (!IsInteractable()) {
    DeactivateInputField();
    return;
  }
  const InputState& in = Input::State();
  if (in.GetKeyDown("Escape")) {
    SetTextWithoutNotify(original_);
    onValueChanged.Invoke(text_);
    DeactivateInputField();
    return;
  }
  if (in.GetKeyDown("Return") || in.GetKeyDown("Keypad Enter")) {
    DeactivateInputField();
    return;
  }
  if (in.GetKeyDown("Backspace")) Backspace();
  if (in.GetKeyDown("Delete")) DeleteForward();
  if (in.GetKeyDown("Left")) SetCaretPosition(caret_ - 1);
  if (in.GetKeyDown("Right")) SetCaretPosition(caret_ + 1);
  if (in.GetKeyDown("Home")) SetCaretPosition(0);
  if (in.GetKeyDown("End")) SetCaretPosition(int(chars_.size()));
  if (!in.inputString().empty()) Type(in.inputString());
  UpdateCaret();
}

void InputField::UpdateLabel() {
  if (Text* t = textComponent.Get()) {
    t->SetSupportRichText(false);  // what players type is shown as typed
    t->SetText(contentType == ContentType::Password ? std::string(chars_.size(), '*') : text_);
  }
  if (Graphic* p = placeholder.Get()) p->SetEnabled(chars_.empty() && !focused_);
  UpdateCaret();
}

void InputField::UpdateCaret() {
  Text* t = textComponent.Get();
  if (!t) return;
  if (!caretImage_ && focused_) {
    RectTransform* rt = CreateCaret(t);
    caretImage_ = rt->gameObject()->GetComponent<Image>();
  }
  Image* img = caretImage_.Get();
  if (!img) return;
  bool blinkOn = std::fmod(Time::unscaledTime() - blinkStart_, 1.0f) < 0.5f;
  img->SetEnabled(focused_ && blinkOn);
  if (!focused_) return;
  auto c = t->CaretAt(caret_);
  float h = c.lineHeight > 0 ? c.lineHeight : float(t->fontSize());
  RectTransform* rt = img->rectTransform();
  rt->SetSizeDelta({caretWidth, h * 0.9f});
  Vector3 lp(c.x, c.baseline + h * 0.3f, 0.0f);
  img->transform().SetLocalPosition(lp);
  img->SetColor(caretColor);
}

RectTransform* InputField::CreateCaret(Text* t) {
  GameObject* go = GameObject::Create("Caret", &t->transform());
  auto* rt = go->AddComponent<RectTransform>();
  auto* img = go->AddComponent<Image>();
  img->raycastTarget = false;
  return rt;
}

}  // namespace pw::ui
