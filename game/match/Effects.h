/*
 * Public fields hold the settings and the on/off flags, and private ones hold the progress of
 * whatever is running. LateUpdate reads both, so the methods that start an effect mainly set
 * flags, counters and start values.
 */
#pragma once
// The general sprite effect used by screens and mini-games: alpha fades and ping-pong, scale
// pulses and ping-pong, rotations, and animator-driven jump, shake and arrow animations.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pw {
class Animator;
class SpriteRenderer;
}  // namespace pw
namespace pw::ui {
class Canvas;
class Image;
class Text;
}  // namespace pw::ui

enum class EffectAnimations { None = 0, Jumping = 1, Shaking = 2, Arrow = 3 };

class Effects : public pw::Component {
 public:
  // "Animations/Effects": the jump, shake and arrow clips on a UI object.
  static constexpr const char* ControllerPath = "Animations/Effects";

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  void SetRotationActive(bool on) { rotationActive = on; }
  float GetImageAlpha() const { return imageAlpha; }
  void CallAnim(EffectAnimations effect, bool repeat);
  // With `instant` a running fade is cancelled; without it, the next fade step overwrites this
  // alpha.
  void SetAlphaLerp(float a, bool instant);
  void AlphaLerp(float from, float to);
  // Counts full up-and-down pulses; zero or less moves nothing.
  void SetScale(int times);
  void SetScalePingPong(bool active);
  // Sets both the number of turns and the duration in seconds.
  void RotationLerp(int times);

  pw::Ref<pw::ui::Canvas> mainCanvas;
  pw::Ref<pw::SpriteRenderer> sprite;
  pw::Ref<pw::ui::Image> image;
  bool alphaPingPong = false;
  float alphaFrom = 1.0f;
  float alphaTo = 1.1f;
  float alphaSpeed = 0.25f;
  bool scale = false;
  // Pulses left, counted down as they finish.
  int scaleTimes = 0;
  bool scalePingPong = false;
  float scaleFrom = 1.0f;
  float scaleTo = 1.1f;
  float scaleSpeed = 0.25f;
  bool rotationActive = false;
  bool rotationLerpActive = false;
  int rotationLerpTimes = 0;
  float rotationSpeedX = 0.0f, rotationSpeedY = 0.0f, rotationSpeedZ = 0.0f;
  pw::Ref<pw::Animator> animator;
  EffectAnimations effectAnimation = EffectAnimations::None;
  float timerFrom = 4.0f;
  float timerTo = 6.0f;
  std::string jumpTrigger = "jumping";
  std::string shakeTrigger = "shaking";
  std::string arrowTrigger = "arrow";

 private:
  pw::Routine RepeatAnim(EffectAnimations effect);
  bool Paused() const;

  // Text colour read in Start; the alpha ping-pong replaces only its alpha.
  pw::Color _c = pw::Color::White();
  // Progress from 0 to 1, not seconds.
  float alphaLerpTimer = 0.0f;
  float alphaLerpFrom = 0.0f;
  float alphaLerpTo = 1.0f;
  bool alphaLerpActive = false;
  float rotationLerpTimer = 0.0f;
  // Last alpha given to SetAlphaLerp; the text ping-pong does not change it.
  float imageAlpha = 1.0f;
  // Clock reading taken when the scale ping-pong was switched on, not a duration.
  float pingPongTimeElapsed = 0.0f;
  bool scaleUp = true;
};
