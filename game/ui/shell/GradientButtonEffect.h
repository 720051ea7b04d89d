#pragma once
// A light sweep over a button: three streaks glide to their mirror positions and back (4 s each
// way), fading in towards the middle, while two glows pulse. It is a window child, so the window
// switches it with itself; the sweep goes on where it stopped.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/ui/base/GameWindow.h"

namespace pw::ui {
class Image;
class RectMask;
class RectTransform;
}  // namespace pw::ui

class GradientButtonEffect : public GameWindowChild {
 public:
  static constexpr float AnimationSpeed = 100.0f;

  pw::Ref<pw::ui::RectMask> mask;
  pw::Ref<pw::ui::Image> leftEffect, rightEffect, middleEffect;
  pw::Ref<pw::ui::Image> glowTop, glowBottom;
  pw::Color glowColor{1, 1, 1, 1};

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void SetIsActive(bool a);
  float TimeDelta() const { return timeDelta; }
  bool IsReverse() const { return isReverse; }

 private:
  pw::Ref<pw::ui::RectTransform> leftEffectTransform, rightEffectTransform, middleEffectTransform;
  float leftDistance = 0, rightDistance = 0, middleDistance = 0;
  float timeDelta = 0;
  bool isReverse = false;
  float rightStartAlpha = 0, leftStartAlpha = 0, middleStartAlpha = 0;
  float leftX = 0, rightX = 0, middleX = 0;
  bool _isActive = true;
};
