/*
 * Fills the stands once at start, emitting a motionless particle for each child of the container
 * that carries a box collider.
 */
#include "game/match/Crowd2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"

void Crowd2::Awake() { _p = pw::Ref<pw::ParticleSystem>(GetComponent<pw::ParticleSystem>()); }

void Crowd2::Start() {
  pw::ParticleSystem* p = _p.Get();
  pw::GameObject* container = crowdMeshContainer.Get();
  if (!p || !container) return;
  const auto& children = container->transform().children();
  // Counts children without a box too, so the limit is never below the number emitted.
  _maxParticles = static_cast<int>(children.size());
  p->maxParticles = _maxParticles;
  p->startLifetime = pw::MinMax(1000.0f);
  p->duration = 1000.0f;
  p->sheetCycles = 1000.0f;
  p->simulationSpace = pw::SimulationSpace::World;
  for (pw::Transform* child : children) {
    auto* box = child->gameObject()->GetComponent<pw::BoxCollider>();
    if (!box) continue;
    pw::ParticleSystem::EmitParams e;
    e.overridePosition = true;
    // The box centre is local to its marker and must be converted, because the system simulates in
    // world space.
    e.position = child->TransformPoint(box->center());
    e.overrideVelocity = true;
    e.velocity = pw::Vector3(0.0f);
    e.startSize = SpectatorSize;
    p->Emit(e, 1);
  }
  p->Play();
}
