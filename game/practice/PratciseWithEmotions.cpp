/*
 * Drives the reactions of both sides through their controllers and plays the win particles.
 * Particles come only from slots filled beforehand, which InitParticles does; StopEmocie calms the
 * players and clears the particles. The two emotion flags gate a side in both starting and
 * stopping, so they should keep their value between the two calls.
 */
#include "game/practice/PratciseWithEmotions.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/players/AbstractController.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseGame.h"

namespace {
AbstractController* ControllerOf(const pw::Ref<SoccerPlayer>& p) { return p ? p->Controller() : nullptr; }
void React(AbstractController* c, bool celebrate) {
  if (!c) return;
  if (celebrate) c->Celebrate(true, false, 0.0f);
  else c->Cry(true, false);
}
// Switches both reactions off, so it need not know which one React started.
void Calm(AbstractController* c) {
  if (!c) return;
  c->Celebrate(false, false, 0.0f);
  c->Cry(false, false);
}
}  // namespace

void PratciseWithEmotions::StartEmocie(bool winner) {
  if (playerEmotions)
    for (auto& p : _player) React(ControllerOf(p), winner);
  if (enemyEmotions)
    for (auto& p : _enemyPlayer) {
      // A keeper who has just caught the shot holds it instead of reacting.
      if (p && p->Type() == FieldObjectType::Goalkeeper && p->HasBall()) continue;
      React(ControllerOf(p), !winner);
    }
  if (!winner) return;
  for (auto& ps : _particles)
    if (pw::ParticleSystem* s = ps.Get()) {
      // Worked out anew at each start from the gravity in force at that moment.
      s->gravityModifier = PratciseGame::GravityModifier(2.0f, pw::Physics::gravity().y);
      s->Play();
    }
}

void PratciseWithEmotions::StopEmocie() {
  if (playerEmotions)
    for (auto& p : _player) Calm(ControllerOf(p));
  if (enemyEmotions)
    for (auto& p : _enemyPlayer) Calm(ControllerOf(p));
  for (auto& ps : _particles)
    if (pw::ParticleSystem* s = ps.Get()) {
      s->Stop();
      s->Clear();
    }
}

void PratciseWithEmotions::InitParticles(const std::vector<pw::Transform*>& transforms,
                                         const ParticleTemplate& particleTemplate) {
  if (transforms.empty() || !particleTemplate) return;
  // One slot per anchor, in the same order. A null anchor or a template that makes nothing leaves
  // its slot empty, and the loops above skip it.
  _particles.assign(transforms.size(), nullptr);
  for (size_t i = 0; i < transforms.size(); ++i) {
    if (!transforms[i]) continue;
    pw::ParticleSystem* copy = particleTemplate(transforms[i]);
    if (!copy) continue;
    copy->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    _particles[i] = pw::Ref<pw::ParticleSystem>(copy);
  }
}
