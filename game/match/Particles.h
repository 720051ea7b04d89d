#pragma once
// One crowd particle effect (smoke in a team's colour, confetti or camera flashes). Played, it
// restarts by itself each time its system runs out, until it is stopped.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pw {
class ParticleSystem;
}

enum class CrowdParticleType { Smoke = 0, Konfety = 1, Flash = 2 };

class Particles : public pw::Component {
 public:
  static constexpr float MinStartDelay = 0.5f;
  static constexpr float MaxStartDelay = 3.0f;

  void Awake() override;
  void Update() override;

  // Flashes only ready their system; smoke and confetti take the side's colour.
  void Setup();
  void Setup(const pw::Color& leftSmokeColor, const pw::Color& rightSmokeColor);
  void Play();
  void Stop();
  void SetSmokeColor(const pw::Color& colorFrom, const pw::Color& colorTo);
  bool IsStopped() const { return stopped; }
  pw::ParticleSystem* System() const { return ps.Get(); }

  CrowdParticleType type = CrowdParticleType::Smoke;
  bool leftSide = true;  // the home team's colour

 private:
  void StartSystem();

  pw::Ref<pw::ParticleSystem> ps;
  bool stopped = true;
};
