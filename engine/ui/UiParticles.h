#pragma once
// Particles drawn in a canvas: the ParticleSystem on the same object simulates (its own 3D
// drawing is switched off) and each particle becomes a quad in this rectangle's local units.
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace pw {
class ParticleSystem;
}

namespace pw::ui {

class UiParticles : public Graphic {
 public:
  SpritePtr sprite;         // null: a soft round dot
  float unitsPerMeter = 100.0f;  // particle positions and sizes to canvas units
  bool unscaledTime = false;

  void Start() override;
  void Update() override;
  ParticleSystem* system() const { return system_.Get(); }
  std::shared_ptr<Texture> mainTexture() const override;

 protected:
  void OnPopulateMesh(UiMeshBuilder& mb, const Rect& r, float pixelScale) override;

 private:
  const Sprite* ActiveSprite() const;
  Ref<ParticleSystem> system_;
};

}  // namespace pw::ui
