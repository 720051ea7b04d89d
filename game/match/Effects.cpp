/*
 * Runs the visual effects of one object from LateUpdate, where flags decide which rotation, scale
 * and alpha steps apply in a frame. Most setters only arm that state for the next LateUpdate,
 * while SetAlphaLerp writes the alpha at once. Animator effects go another way: CallAnim fires a
 * trigger, and RepeatAnim calls it again after a random wait.
 */
#include "game/match/Effects.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void Effects::Awake() {
  if (!mainCanvas) mainCanvas = pw::Ref<pw::ui::Canvas>(GetComponentInParent<pw::ui::Canvas>());
}

void Effects::Start() {
  // The arrow is triggered once, while jumping and shaking keep repeating.
  if (animator && effectAnimation != EffectAnimations::None)
    CallAnim(effectAnimation, effectAnimation != EffectAnimations::Arrow);
  if (alphaPingPong)
    if (auto* t = GetComponent<pw::ui::Text>()) _c = t->color();
}

// An object without a canvas never counts as paused.
bool Effects::Paused() const {
  pw::ui::Canvas* c = mainCanvas.Get();
  return c && !c->isActiveAndEnabled();
}

void Effects::CallAnim(EffectAnimations effect, bool repeat) {
  const std::string* trigger = effect == EffectAnimations::Jumping   ? &jumpTrigger
                               : effect == EffectAnimations::Shaking ? &shakeTrigger
                               : effect == EffectAnimations::Arrow   ? &arrowTrigger
                                                                     : nullptr;
  // An effect without a trigger also starts no repeat.
  if (!trigger || trigger->empty()) return;
  if (pw::Animator* a = animator.Get()) a->SetTrigger(*trigger);
  if (repeat) StartRoutine(RepeatAnim(effect));
}

pw::Routine Effects::RepeatAnim(EffectAnimations effect) {
  co_await pw::Seconds(pw::Random::Float(timerFrom, timerTo));
  CallAnim(effect, true);
}

void Effects::LateUpdate() {
  if (Paused()) return;
  const float dt = pw::Time::deltaTime();
  pw::Transform& t = transform();
  if (rotationActive) t.Rotate({rotationSpeedX, rotationSpeedY, rotationSpeedZ});
  if (rotationLerpActive && rotationLerpTimes > 0) {
    // The timer is progress from 0 to 1, reached after rotationLerpTimes seconds. Three turns take
    // 3 s and end at 1080 degrees, which looks the same as the start.
    rotationLerpTimer += dt / static_cast<float>(rotationLerpTimes);
    const float a = pw::Mathf::SmoothStep(0.0f, static_cast<float>(rotationLerpTimes) * 360.0f, rotationLerpTimer);
    t.SetLocalRotation(pw::Quat::Euler(0.0f, 0.0f, a));
    if (rotationLerpTimer >= 1.0f) {
      rotationLerpActive = false;
      rotationLerpTimer = 0.0f;
    }
  }
  if (scalePingPong) {
    // With the defaults the scale runs from 1.0 to 1.1 and back, 0.1 / 0.25 = 0.4 s each way.
    const float s = scaleFrom + pw::Mathf::PingPong((pw::Time::time() - pingPongTimeElapsed) * scaleSpeed, scaleTo - scaleFrom);
    t.SetLocalScale({s, s, 1.0f});
  }
  if (scale && scaleTimes > 0) {
    float x = t.localScale().x;
    bool set = true;
    // One pulse is a rise to scaleTo and a fall to scaleFrom, counted when the fall ends. A frame
    // that only turns the direction writes no scale, and the last pulse ends at exactly 1.
    if (scaleUp) {
      if (x < scaleTo) x += dt * scaleSpeed;
      else {
        scaleUp = false;
        set = false;
      }
    } else if (x > scaleFrom) {
      x -= dt * scaleSpeed;
    } else {
      scaleUp = true;
      --scaleTimes;
      if (scaleTimes > 0) set = false;
      else {
        scale = false;
        x = 1.0f;
      }
    }
    if (set) t.SetLocalScale({x, x, 1.0f});
  }
  if (alphaPingPong)
    if (auto* text = GetComponent<pw::ui::Text>()) {
      pw::Color c = _c;
      c.a = alphaFrom + pw::Mathf::PingPong(pw::Time::time() * alphaSpeed, alphaTo - alphaFrom);
      text->SetColor(c);
    }
  if (alphaLerpActive) {
    // A fade lasts a quarter of a second. Capping the timer at 1 makes the last step land on the
    // end value.
    alphaLerpTimer += 4.0f * dt;
    if (alphaLerpTimer >= 1.0f) {
      alphaLerpTimer = 1.0f;
      alphaLerpActive = false;
    }
    // Passing true here would clear alphaLerpActive and end the fade after its first step.
    SetAlphaLerp(pw::Mathf::Lerp(alphaLerpFrom, alphaLerpTo, alphaLerpTimer), false);
  }
}

void Effects::SetAlphaLerp(float a, bool instant) {
  if (instant) alphaLerpActive = false;
  if (pw::SpriteRenderer* s = sprite.Get()) s->color.a = a;
  if (pw::ui::Image* i = image.Get()) i->SetAlpha(a);
  imageAlpha = a;
}

void Effects::AlphaLerp(float from, float to) {
  alphaLerpFrom = from;
  alphaLerpTo = to;
  alphaLerpTimer = 0.0f;
  alphaLerpActive = true;
}

void Effects::SetScale(int times) {
  scaleTimes = times;
  scale = true;
}

void Effects::SetScalePingPong(bool active) {
  scalePingPong = active;
  // Measuring from this moment makes the motion begin at scaleFrom.
  if (active) pingPongTimeElapsed = pw::Time::time();
}

void Effects::RotationLerp(int times) {
  rotationLerpTimes = times;
  rotationLerpTimer = 0.0f;
  rotationLerpActive = true;
}
