/*
 * Switches a slider mark between its bright and dim looks and, when it is newly reached, throws a
 * star burst that cleans up after itself. Setup compares the new state with the stored one, Burst
 * creates and plays the particles, and DestroyParticles removes them once they have died out.
 */
#include "game/ui/maps/CopaSliderMark.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/maps/MapScreen.h"

void CopaSliderMark::Setup(bool reached, bool force) {
  // A fresh mark starts with active false, so a first dim setup without force would return here
  // and leave the colours unpainted.
  if (reached == active && !force) return;
  if (reached) {
    // Tested before active is overwritten below, because the burst belongs to the change from dim
    // to bright.
    if (!active && !force) {
      Burst(transform().position());
      if (star) Burst(star->transform().position());
    }
    active = true;
    for (pw::ui::Image* i : {left.Get(), right.Get()})
      if (i) i->SetColor(ReachedColor);
    if (star) star->SetColor(pw::Color::White());
    if (starNum) starNum->SetColor(pw::Color::White());
    return;
  }
  active = false;
  for (pw::ui::Image* i : {left.Get(), right.Get()})
    if (i) i->SetColor(BelowColor);
  if (star) star->SetColor(pw::Color(1, 1, 1, 0.5f));
  if (starNum) starNum->SetColor(pw::Color(1, 1, 1, 0.5f));
}

void CopaSliderMark::Burst(const pw::Vector3& at) {
  if (!psStars) return;
  pw::GameObject* b = psStars(gameObject());
  if (!b) return;
  MapScreen::PlaceAt(b, at);
  b->SetActive(true);
  for (pw::ParticleSystem* ps : b->GetComponentsInChildren<pw::ParticleSystem>(true)) ps->Play();
  StartRoutine(DestroyParticles(b));
}

pw::Routine CopaSliderMark::DestroyParticles(pw::GameObject* obj) {
  pw::Ref<pw::GameObject> o(obj);
  // Particles may not exist yet in the frame that plays them; without this wait the count could be
  // 0 at once and the burst would be removed unseen.
  co_await pw::NextFrame();
  auto live = [&o] {
    if (!o) return false;
    for (pw::ParticleSystem* ps : o->GetComponentsInChildren<pw::ParticleSystem>(true))
      if (ps->particleCount() > 0) return true;
    return false;
  };
  while (live()) co_await pw::NextFrame();
  // The object can also go away during a wait, so the reference is tested again before it is
  // destroyed.
  if (o) pw::Destroy(o.Get());
}
