#pragma once
// Camera flashes on a screen: a particle system inside a rectangle pops up at random places in
// narrow bands near the rectangle's left and right edges, one flash after another.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pw {
class ParticleSystem;
}
namespace pw::ui {
class RectTransform;
}

class FlashParticle : public pw::Component {
 public:
  void Start() override;
  void Update() override;
  // Chooses the next flash's delay, side and place, and plays it.
  void PlaceFlash();

  float delitel = 16.0f;  // sets the width of the edge bands

 private:
  pw::Ref<pw::ui::RectTransform> mainRect;
  float screenWidth = 0.0f;
  float screenHeight = 0.0f;
  pw::Ref<pw::ParticleSystem> mainModule;
};
