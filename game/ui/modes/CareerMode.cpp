/*
 * Runs one card of the modes screen: its active or inactive look, press feedback, labels and
 * animator triggers. SetState decides the look, and Locked reads it back from the lock image.
 * Pointer presses only change heldDown; Update then moves the scale a little each frame, while a
 * click goes straight to the parent ModesUI. Without a parent, clicks and presses are ignored and
 * the press and shine effects stand still.
 */
#include "game/ui/modes/CareerMode.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/StringFormat.h"
#include "game/match/Effects.h"
#include "game/core/Utils.h"
#include "game/services/Vud.h"
#include "game/ui/modes/ModesUI.h"

void CareerMode::Setup() {
  SetState(false);
  SetInfo(false);
}

// After SetState a placeholder reports unlocked, because its lock is hidden although the card is
// drawn greyed out.
bool CareerMode::Locked() const { return lockImg && lockImg->gameObject()->activeSelf(); }

void CareerMode::SetState(bool active) {
  // A placeholder keeps the inactive look even when asked to be active.
  const bool on = active && !isPlaceholder;
  if (pw::ui::Text* t = title.Get()) t->SetColor(on ? pw::Color(1, 1, 1, 1) : pw::Color(1, 1, 1, 0.5f));
  // The card art stands for the shared material's greyscale amount.
  grayscale = on ? 0.0f : 1.0f;
  if (pw::ui::Image* a = art.Get()) a->SetColor(on ? pw::Color(1, 1, 1, 1) : pw::Color(0.45f, 0.45f, 0.5f, 1));
  if (pw::ui::Image* l = lockImg.Get()) l->gameObject()->SetActive(!isPlaceholder && !active);
  // "New" promises something to open: never on a locked card.
  if (pw::ui::RectTransform* n = newTr.Get()) n->gameObject()->SetActive(on);
}

// A missing parent counts as hidden, which stops the per-frame effects of a card that is not
// attached yet.
bool CareerMode::ParentHidden() const {
  ModesUI* p = parent.Get();
  return !p || p->IsHidden();
}

void CareerMode::OnPointerClick(pw::ui::PointerEventData&) {
  if (ModesUI* p = parent.Get(); p && id != 0) p->GameModeClicked(this);
}

void CareerMode::OnPointerDown(pw::ui::PointerEventData&) {
  if (ModesUI* p = parent.Get(); p && !p->BlockInput() && id != 0) heldDown = true;
}

void CareerMode::OnPointerUp(pw::ui::PointerEventData&) {
  if (ModesUI* p = parent.Get(); p && !p->BlockInput() && id != 0) heldDown = false;
}

// scaleProgress runs from 1 (released) to 0 (held) at 10 per second, so a full press takes 0.1 s.
// A held frame of 0.02 s takes it from 1 to 0.8 and the scale to 0.99. Unscaled time keeps this
// independent of the game's time scale.
void CareerMode::PressFeedback() {
  if (ParentHidden()) return;
  const float before = scaleProgress, dt = pw::Time::unscaledDeltaTime();
  if (heldDown) {
    if (scaleProgress > 0) scaleProgress = std::max(0.0f, scaleProgress - 10 * dt);
  } else if (scaleProgress < 1) {
    scaleProgress = std::min(1.0f, scaleProgress + 10 * dt);
  }
  // At either end of the range nothing has changed, so a resting card does not write its transform
  // every frame.
  if (scaleProgress == before) return;
  tmp = pw::Mathf::Lerp(0.95f, 1.0f, scaleProgress);
  transform().SetLocalScale({tmp, tmp, 1});
}

void CareerMode::Update() { PressFeedback(); }

// The caller owns the timer, which runs down only while the parent is visible and shineEffect is
// set. Once it reaches 0 a new wait between lo and hi is drawn and the shine fires; a timer that
// starts at 0 fires on the first call.
void CareerMode::ShineCountdown(float& timer, bool shineEffect, float lo, float hi) {
  if (ParentHidden() || !shineEffect) return;
  timer -= pw::Time::unscaledDeltaTime();
  if (timer > 0) return;
  timer = pw::Random::Float(lo, hi);
  ShineAnimation();
}

void CareerMode::UpdateHeaderHeight() {
  pw::ui::RectTransform* header = headerTr.Get();
  pw::ui::Text* d = desc.Get();
  if (!header || !d) return;
  const bool twoLines = d->text().find('\n') != std::string::npos;
  if (pw::ui::RectTransform* n = newTr.Get()) n->SetAnchoredPosition({-83, twoLines ? 250.0f : 235.0f});
  // The description may shrink to half its font size: at 40 the fit ranges from 20 to 40.
  const int minSize = d->fontSize() / 2, maxSize = d->fontSize();
  d->SetBestFit(false, minSize, maxSize);
  d->SetBestFit(true, minSize, maxSize);
  const float h = twoLines ? 150.0f : 134.0f;
  if (header->sizeDelta().y != h) header->SetSizeDelta({header->sizeDelta().x, h});
}

void CareerMode::UpdateNewLabel() {
  ModesUI* p = parent.Get();
  pw::ui::RectTransform* n = newTr.Get();
  pw::ui::Text* d = desc.Get();
  if (!p || !n || !d) return;
  n->SetAnchoredPosition({-83, d->text().find('\n') != std::string::npos ? 260.0f : 230.0f});
  // The position here is also the index into the parent's NewLabelSprites, so both must keep the
  // same order: "es" takes sprite 2. A language not listed, or a sprite list that is too short,
  // leaves the current sprite.
  static const char* const labels[] = {"en", "de", "es", "fr", "it", "pt", "ru"};
  const std::string lang = Vud::CurrentLanguageLabel();
  for (size_t i = 0; i < 7; ++i)
    if (lang == labels[i] && i < p->NewLabelSprites().size())
      if (auto* img = n->gameObject()->GetComponent<pw::ui::Image>()) img->SetSprite(p->NewLabelSprites()[i]);
  if (auto* t = n->gameObject()->GetComponentInChildren<pw::ui::Text>()) t->SetText(Vud::Get("label_new"));
}

void CareerMode::Show() { ResetPress(); }

void CareerMode::Hide() { ResetPress(); }

// Jumps to the released state without easing. The flag and the progress are reset along with the
// scale, or the next Update would carry on from the old press.
void CareerMode::ResetPress() {
  heldDown = false;
  transform().SetLocalScale({1, 1, 1});
  scaleProgress = 1;
  tmp = 1;
}

// The subscription covers later switches only, so the handler is also called directly to catch a
// language changed while the card was disabled.
void CareerMode::OnEnable() {
  _language = Vud::LanguageChanged().Subscribe([this] { OnLanguageChanged(); });
  OnLanguageChanged();
}

void CareerMode::OnDisable() { _language.Reset(); }

void CareerMode::OnDestroy() { grayscale = 0; }

// Maps message names to the card's methods; the result is true only when one of the four names
// matched.
bool CareerMode::ReceiveMessage(std::string_view name, const pw::MessageArg&) {
  if (name == "UnlockEvent") UnlockEvent();
  else if (name == "UnlockEndEvent") UnlockEndEvent();
  else if (name == "BottomTextEvent") BottomTextEvent();
  else if (name == "StopBlock") StopBlock();
  else return false;
  return true;
}

namespace {
// Without an Animator nothing plays, but the callers have already recorded _lastTrigger and, for
// unlock and locked, written their trace.
void Fire(pw::Component* c, const char* trigger) {
  if (auto* a = c->GetComponent<pw::Animator>()) a->SetTrigger(trigger);
}
}  // namespace

void CareerMode::ShineAnimation() {
  _lastTrigger = "shine";
  Fire(this, "shine");
}

void CareerMode::UnlockAnimation() {
  _lastTrigger = "unlock";
  pw::Trace::Write("mode_unlock", {{"card", GameModeTypeName(type)}});
  Fire(this, "unlock");
}

void CareerMode::LockedAnimation() {
  _lastTrigger = "locked";
  pw::Trace::Write("menu_card_locked", {{"card", GameModeTypeName(type)}});
  Fire(this, "locked");
}

void CareerMode::BottomTextAnimation() {
  _lastTrigger = "text";
  Fire(this, "text");
}

void CareerMode::ShowNotify(bool on) {
  if (Effects* e = exclamationMark.Get()) {
    e->gameObject()->SetActive(on);
    e->SetEnabled(on);
  }
}

void CareerMode::SetBadge(bool on, bool pingPong) {
  if (pw::GameObject* s = serpa.Get()) s->SetActive(on);
  // pingPong can only switch the pulsing on; passing false leaves the effect's setting as it is.
  if (Effects* e = serpaEffects.Get(); e && pingPong) e->SetScalePingPong(true);
}

// The second text goes in as a format argument, so each translation can place it where its grammar
// needs it.
std::string CareerMode::UnlockHint() {
  return StringFormat(Vud::Get("complete_mode_unlock"), Utils::WhiteBold(Vud::Get("complete_mode_unlock_basics")));
}
