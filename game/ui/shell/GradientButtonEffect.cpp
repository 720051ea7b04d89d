/*
 * Drives the whole sweep from one phase, timeDelta, which runs from 0 to 1 and back. Start records
 * each streak's position and alpha, and Update computes both afresh from those records, so no
 * error builds up. SetIsActive stops the phase and hides the streaks, while enabling and disabling
 * the component switches the mask.
 */
#include "game/ui/shell/GradientButtonEffect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {
float Alpha(const pw::Ref<pw::ui::Image>& i) { return i ? i->color().a : 0.0f; }
void SetAlpha(pw::ui::Image* i, float a) {
  if (!i) return;
  pw::Color c = i->color();
  c.a = a;
  i->SetColor(c);
}
pw::Ref<pw::ui::RectTransform> RectOf(const pw::Ref<pw::ui::Image>& i) {
  return i ? pw::Ref<pw::ui::RectTransform>(i->gameObject()->GetComponent<pw::ui::RectTransform>()) : nullptr;
}
// The streaks move along x within the button; the layout owns their anchored positions.
float X(const pw::Ref<pw::ui::RectTransform>& t) { return t ? t->anchoredPosition().x : 0.0f; }
void SetX(const pw::Ref<pw::ui::RectTransform>& t, float x) {
  if (t) t->SetAnchoredPosition({x, t->anchoredPosition().y});
}
}  // namespace

void GradientButtonEffect::Awake() {
  if (!mask) mask = pw::Ref<pw::ui::RectMask>(gameObject()->GetComponent<pw::ui::RectMask>());
}

void GradientButtonEffect::OnEnable() {
  if (mask) mask->SetEnabled(true);
  // Update replaces the alpha, so only the red, green and blue taken here show, on both glows.
  if (glowTop) glowColor = glowTop->color();
}

void GradientButtonEffect::OnDisable() {
  if (mask) mask->SetEnabled(false);
}

void GradientButtonEffect::Start() {
  leftStartAlpha = Alpha(leftEffect);
  rightStartAlpha = Alpha(rightEffect);
  middleStartAlpha = Alpha(middleEffect);
  leftEffectTransform = RectOf(leftEffect);
  rightEffectTransform = RectOf(rightEffect);
  middleEffectTransform = RectOf(middleEffect);
  for (auto* t : {leftEffectTransform.Get(), rightEffectTransform.Get(), middleEffectTransform.Get()})
    if (t) t->SetPivot({0.5f, 0.5f});
  leftX = X(leftEffectTransform);
  rightX = X(rightEffectTransform);
  middleX = X(middleEffectTransform);
  // Each streak sweeps to its mirror position.
  leftDistance = std::fabs(leftX);
  // The right streak is taken to start at a positive x: 300 goes to -300. The other two go from
  // -300 to 300; starting at a positive x they would stand still.
  rightDistance = -std::fabs(rightX);
  middleDistance = std::fabs(middleX);
}

void GradientButtonEffect::SetIsActive(bool a) {
  _isActive = a;
  for (auto* i : {leftEffect.Get(), rightEffect.Get(), middleEffect.Get()})
    if (i) i->SetEnabled(a);
}

void GradientButtonEffect::Update() {
  if (!_isActive) return;
  const float step = pw::Time::unscaledDeltaTime() * 0.25f;
  if (!isReverse) {
    timeDelta += step;
    // Clamping at the turn keeps a long frame from carrying the streaks past their targets.
    if (timeDelta >= 1.0f) timeDelta = 1.0f, isReverse = true;
  } else {
    timeDelta -= step;
    if (timeDelta <= 0.0f) timeDelta = 0.0f, isReverse = false;
  }
  // A triangle over the phase: 0 gives 0, 0.25 gives 0.5, 0.5 gives 1 and 1 gives 0 again. The
  // streaks are therefore invisible at both turning points.
  const float f = 2.0f * pw::Mathf::PingPong(timeDelta, 0.5f);
  SetX(leftEffectTransform, leftX + (leftDistance - leftX) * timeDelta);
  SetX(rightEffectTransform, rightX + (rightDistance - rightX) * timeDelta);
  SetX(middleEffectTransform, middleX + (middleDistance - middleX) * timeDelta);
  SetAlpha(leftEffect.Get(), leftStartAlpha * f);
  SetAlpha(rightEffect.Get(), rightStartAlpha * f);
  SetAlpha(middleEffect.Get(), middleStartAlpha * f);
  if (glowTop && glowBottom) {
    pw::Color c = glowColor;
    // The pulse follows the clock and not the phase: up in one second, down in the next.
    c.a = pw::Mathf::PingPong(pw::Time::time(), 1.0f);
    glowTop->SetColor(c);
    glowBottom->SetColor(c);
  }
}
