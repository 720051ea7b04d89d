/*
 * GateDown starts a two-stage move that Update carries out: the gate tips to a 90 degree pitch,
 * then sinks until it reaches SinkDepth, where its body is put to sleep. ResetPosition clears the
 * progress and restores collider and constraints, so an attempt can restart at either stage.
 */
#include "game/practice/Gate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

using pw::RigidbodyConstraints;

void Gate::SetDefaultPos(const pw::Vector3& position, const pw::Vector3& rotation) {
  StoreRestPose(position, rotation);
  ResetPosition();
}

void Gate::ResetPosition() {
  if (pw::Rigidbody* rb = _rb.Get()) {
    // A tipped gate is left at FreezeAll, which is lifted before the rest pose is restored.
    rb->SetConstraints(RigidbodyConstraints::None);
    rb->SetConstraints(RigidbodyConstraints::FreezeRotation);
  }
  ReturnToRest();
  sinkDown = false;
  dontUpdateShadow = false;
  sinkRotProgress = 0.0f;
  if (auto* box = boxCollider.Get()) box->SetEnabled(true);
}

void Gate::GateDown() {
  if (!_rb) return;
  sinkDown = true;
  sinkRotProgress = 0.0f;
  tipFrom = transform().localEulerAngles();
  pw::Trace::Write("gate_down", {{"gate", gameObject()->name()}});
}

void Gate::Update() {
  KeepRestSleep();
  if (maxHeight >= 1.0f && _poseKnown) PoseChanged(!dontUpdateShadow);
  if (!_poseKnown || !sinkDown) return;
  const float dt = pw::Time::deltaTime();
  pw::Rigidbody* rb = _rb.Get();
  if (sinkRotProgress < 1.0f) {
    // Progress grows by 4 per second: after 0.125 s it is 0.5 and the pitch 45 degrees.
    sinkRotProgress = std::min(sinkRotProgress + dt * 4.0f, 1.0f);
    transform().SetLocalEulerAngles({pw::Mathf::Lerp(0.0f, 90.0f, sinkRotProgress), tipFrom.y, tipFrom.z});
    if (sinkRotProgress >= 1.0f) {
      dontUpdateShadow = true;
      if (auto* box = boxCollider.Get()) box->SetEnabled(false);
      if (rb) rb->SetConstraints(RigidbodyConstraints::FreezeAll);
    }
  }
  // Tested again because the frame that completes the tip also takes the first sinking step.
  if (sinkRotProgress < 1.0f) return;
  pw::Vector3 p = transform().position();
  if (p.y > SinkDepth) {
    transform().SetPosition({p.x, p.y - dt * 10.0f, p.z});
    return;
  }
  sinkDown = false;
  if (rb) {
    rb->SetVelocity({0, 0, 0});
    rb->SetAngularVelocity({0, 0, 0});
    rb->SetConstraints(RigidbodyConstraints::FreezeAll);
    rb->Sleep();
  }
}
