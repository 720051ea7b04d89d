/*
 * Shows a flash at a random spot beside the left or right edge and places the next one whenever
 * the particle system has stopped. Start reads the parent's half sizes before the first
 * PlaceFlash, which depends on them.
 */
#include "game/match/FlashParticle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"

void FlashParticle::Start() {
  mainModule = pw::Ref<pw::ParticleSystem>(GetComponent<pw::ParticleSystem>());
  pw::Transform* parent = transform().parent();
  if (auto* rect = parent ? parent->gameObject()->GetComponent<pw::ui::RectTransform>() : nullptr) {
    mainRect = pw::Ref<pw::ui::RectTransform>(rect);
    screenWidth = rect->rect().width * 0.5f;
    screenHeight = rect->rect().height * 0.5f;
  }
  PlaceFlash();
}

void FlashParticle::PlaceFlash() {
  pw::ParticleSystem* ps = mainModule.Get();
  if (!ps) return;
  ps->startDelay = pw::MinMax(pw::Random::Float(0.5f, 3.0f));
  const float w = screenWidth, h = screenHeight;
  float x, y;
  if (pw::Random::IntInclusive(0, 1) == 1) {
    // With w = 800 and delitel = 16 the band is 3 * 800 / 16 = 150 wide: x runs from 650 to 800
    // here and from -800 to -650 on the left.
    x = pw::Random::Float(w - 3.0f * w / delitel, w);
    y = pw::Random::Float(-h / 6.0f, h / 8.0f);
  } else {
    x = pw::Random::Float(-w, 3.0f * w / delitel - w);
    y = pw::Random::Float(-h / 4.0f, h / 6.0f);
  }
  transform().SetLocalPosition({x, y, 0.0f});
  ps->Play();
}

void FlashParticle::Update() {
  pw::ParticleSystem* ps = mainModule.Get();
  if (ps && ps->isStopped()) PlaceFlash();
}
