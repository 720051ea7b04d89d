/*
 * Plays the star meter's change from one display to another as coroutines. UnlockOnReach picks the
 * transition, and both routines work in two halves: the old display grows and fades out, then the
 * new one shrinks into place and fades in. While one runs, blockUpdate is set and the hint
 * animator is off. The routines use the meter's members after their waits, so the meter must
 * outlive them.
 */
#include "game/ui/maps/MapMeter.h"

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/maps/MapScreen.h"

namespace {
// Tests the object's own active flag only; an inactive parent does not count.
bool Shown(const pw::Ref<pw::GameObject>& o) { return o && o->activeSelf(); }
void Scale(pw::Component* c, float s) {
  if (c) c->transform().SetLocalScale({s, s, 1});
}
// A group alpha on the object (made when missing).
void Group(pw::Component* c, float alpha) {
  if (!c) return;
  auto* g = c->GetComponent<pw::ui::CanvasGroup>();
  if (!g) g = c->gameObject()->AddComponent<pw::ui::CanvasGroup>();
  g->alpha = alpha;
}
// Sets the alpha back to full but, unlike Group, never adds a missing group.
void Ungroup(pw::Component* c) {
  if (!c) return;
  if (auto* g = c->GetComponent<pw::ui::CanvasGroup>()) g->alpha = 1.0f;
}
void Animate(const pw::Ref<pw::Animator>& a, bool on) {
  if (pw::Animator* an = a.Get()) an->SetEnabled(on);
}
}  // namespace

// Does nothing below the requirement or during a transition. With 10 stars of 10 and the logo
// hidden, a user who can qualify gets the logo; one who cannot, but has enough stars, gets the
// "not finished" panel unless it is already up.
void MapMeter::UnlockOnReach(pw::Component& owner, int stars, int required, bool canQualify, bool enoughStars) {
  if (stars < required || blockUpdate) return;
  const bool logoHidden = !logo || !logo->gameObject()->activeSelf();
  if (logoHidden && canQualify) {
    if (Shown(notqualified)) owner.StartRoutine(UnlockQualified(notqualified.Get(), notQualifiedText.Get(), notQualifiedIcon.Get()));
    else if (Shown(notfinished)) owner.StartRoutine(UnlockQualified(notfinished.Get(), notFinishedText.Get(), notFinishedIcon.Get()));
  } else if (!Shown(notfinished) && !canQualify && enoughStars) {
    owner.StartRoutine(UnlockSwapTexts(notqualified.Get(), notQualifiedText.Get(), notfinished.Get(), notFinishedText.Get()));
  }
}

// Takes about 0.65 s: two halves of 0.2 s and a pause of 0.25 s. The raw pointers are put into
// Refs before the first wait, so each later step tests them again.
pw::Routine MapMeter::UnlockQualified(pw::GameObject* canvasObj, pw::ui::RectTransform* textTr, pw::ui::RectTransform* iconTr) {
  pw::Ref<pw::GameObject> canvas(canvasObj);
  pw::Ref<pw::ui::RectTransform> text(textTr), ic(iconTr);
  Animate(transitionAnimator, false);
  blockUpdate = true;
  pw::Ref<pw::ui::Image> lg = logo;
  if (pw::ui::Image* l = lg.Get()) {
    // Hidden, transparent and at double size, so the logo is ready for the second half and does
    // not flash when switched on.
    l->gameObject()->SetActive(false);
    l->SetColor(pw::Color(1, 1, 1, 0));
    Scale(l, 2.0f);
  }
  Group(text.Get(), 1.0f);
  Scale(text.Get(), 1.0f);
  {
    // Made before the wait: no temporary of the call lives across the suspension.
    pw::Routine phase = MapPhase(TransitionRate, [text, ic](float t) {
      // Halfway, at t = 0.5, the text is at scale 1.5 and half faded while the icon has shrunk to
      // 0.5.
      Scale(text.Get(), 1.0f + t);
      Scale(ic.Get(), 1.0f - t);
      Group(text.Get(), 1.0f - t);
    });
    co_await phase;
  }
  if (canvas) canvas->SetActive(false);
  if (pw::ui::Image* l = lg.Get()) l->gameObject()->SetActive(true);
  {
    pw::Routine phase = MapPhase(TransitionRate, [lg](float t) {
      if (pw::ui::Image* l = lg.Get()) {
        Scale(l, 2.0f - t);
        l->SetAlpha(t);
      }
    });
    co_await phase;
  }
  // The panel is hidden by now. Its parts are restored so that it looks normal the next time it is
  // shown.
  Ungroup(text.Get());
  Scale(text.Get(), 1.0f);
  Scale(ic.Get(), 1.0f);
  if (pw::ui::Image* l = lg.Get()) {
    Scale(l, 1.0f);
    l->SetAlpha(1.0f);
  }
  co_await pw::Seconds(0.25f);
  Animate(transitionAnimator, true);
  blockUpdate = false;
}

pw::Routine MapMeter::UnlockSwapTexts(pw::GameObject* canvasFromObj, pw::ui::RectTransform* textFromTr, pw::GameObject* canvasToObj,
                                      pw::ui::RectTransform* textToTr) {
  pw::Ref<pw::GameObject> from(canvasFromObj), to(canvasToObj);
  pw::Ref<pw::ui::RectTransform> textFrom(textFromTr), textTo(textToTr);
  Animate(transitionAnimator, false);
  blockUpdate = true;
  Group(textFrom.Get(), 1.0f);
  Scale(textFrom.Get(), 1.0f);
  // Switched on outright, because UnlockOnReach checks only that the other panel is not shown.
  if (from) from->SetActive(true);
  // The target text is made invisible and doubled before its panel is activated, so its first
  // visible frame already belongs to the fade.
  Group(textTo.Get(), 0.0f);
  Scale(textTo.Get(), 2.0f);
  if (to) to->SetActive(false);
  {
    pw::Routine phase = MapPhase(TransitionRate, [textFrom](float t) {
      Scale(textFrom.Get(), 1.0f + t);
      Group(textFrom.Get(), 1.0f - t);
    });
    co_await phase;
  }
  if (from) from->SetActive(false);
  if (to) to->SetActive(true);
  {
    pw::Routine phase = MapPhase(TransitionRate, [textTo](float t) {
      Scale(textTo.Get(), 2.0f - t);
      Group(textTo.Get(), t);
    });
    co_await phase;
  }
  Ungroup(textFrom.Get());
  Ungroup(textTo.Get());
  Scale(textFrom.Get(), 1.0f);
  Scale(textTo.Get(), 1.0f);
  Animate(transitionAnimator, true);
  blockUpdate = false;
}
