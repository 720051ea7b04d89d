/*
 * Drives one crowd effect through the particle system on its own object. A stopped flag records
 * whether the effect is wanted, and Update starts the system again when it has run out while the
 * flag is clear. Colours are set beforehand by type, and without a system the calls do nothing.
 */
#include "game/match/Particles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"

void Particles::Awake() { ps = pw::Ref<pw::ParticleSystem>(GetComponent<pw::ParticleSystem>()); }

// Repeats the lookup so that a setup made before Awake still finds the system.
void Particles::Setup() {
  if (!ps) ps = pw::Ref<pw::ParticleSystem>(GetComponent<pw::ParticleSystem>());
}

void Particles::Setup(const pw::Color& leftSmokeColor, const pw::Color& rightSmokeColor) {
  Setup();
  pw::Color side = leftSide ? leftSmokeColor : rightSmokeColor;
  side.a = 1.0f;
  if (type == CrowdParticleType::Smoke) {
    SetSmokeColor(side, pw::Color(0.5f, 0.5f, 0.5f, 1.0f));
  } else if (type == CrowdParticleType::Konfety) {
    if (pw::ParticleSystem* s = ps.Get()) s->startColor = s->startColorMax = side;
  }
}

void Particles::SetSmokeColor(const pw::Color& colorFrom, const pw::Color& colorTo) {
  pw::ParticleSystem* s = ps.Get();
  if (!s || type != CrowdParticleType::Smoke) return;
  s->colorOverLifetimeEnabled = true;
  // Opacity goes 1, 0.8 at half life, 0 at the end, so a puff fades out instead of vanishing.
  s->colorOverLifetime.SetKeys({{colorFrom, 0.0f}, {colorTo, 1.0f}}, {{1.0f, 0.0f}, {0.8f, 0.5f}, {0.0f, 1.0f}});
}

void Particles::StartSystem() {
  pw::ParticleSystem* s = ps.Get();
  if (!s) return;
  // Drawn anew on each start, so neighbouring effects drift apart.
  if (type != CrowdParticleType::Smoke) s->startDelay = pw::MinMax(pw::Random::Float(MinStartDelay, MaxStartDelay));
  s->Play();
}

void Particles::Play() {
  stopped = false;
  StartSystem();
}

void Particles::Stop() {
  // Set as well as stopping the system, or the next Update would start it again.
  stopped = true;
  if (pw::ParticleSystem* s = ps.Get()) s->Stop(type == CrowdParticleType::Smoke);
}

void Particles::Update() {
  pw::ParticleSystem* s = ps.Get();
  if (!stopped && s && s->isStopped()) StartSystem();
}
