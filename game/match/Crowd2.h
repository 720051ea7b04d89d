#pragma once
// The billboard crowd: one long-lived particle per marker box in the stands.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace pw {
class ParticleSystem;
}

class Crowd2 : public pw::Component {
 public:
  static constexpr float SpectatorSize = 10.0f;

  void Awake() override;
  void Start() override;

  pw::Ref<pw::GameObject> crowdMeshContainer;

 private:
  pw::Ref<pw::ParticleSystem> _p;
  int _maxParticles = 0;
};
