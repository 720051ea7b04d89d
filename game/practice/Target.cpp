/*
 * Detects when a target has been knocked away from its rest pose and reports it to its mini-game.
 * SetDefaultPos stores that pose and clears the mark. Update checks the current pose and reports
 * through ReportHit, whose mark keeps later frames quiet until the target is reset.
 */
#include "game/practice/Target.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/practice/PratciseData.h"

void Target::SetDefaultPos(const pw::Vector3& position, const pw::Vector3& rotation, bool blockMark) {
  StoreRestPose(position, rotation);
  blockMarking = blockMark;
  ResetPosition();
}

void Target::ResetPosition() {
  ReturnToRest();
  marked = false;
}

void Target::ReportHit() {
  // With blockMarking the mark stays off, so Update reports again in each frame in which the
  // displaced target moves.
  if (!blockMarking) marked = true;
  if (PratciseData* p = parent.Get()) {
    p->UpdateCounter(transform().position());
    p->UpdateObject(gameObject());
  }
}

void Target::ForceUpdateCounter() { ReportHit(); }

bool Target::Displaced() const {
  const pw::Vector3 p = transform().position();
  const float dx = p.x - _defaultPos.x, dz = p.z - _defaultPos.z;
  if (std::sqrt(dx * dx + dz * dz) > HitDistance) return true;
  const pw::Vector3 e = transform().localEulerAngles();
  auto tilted = [](float a) {
    a = std::fabs(a);
    // An angle of 310 is the same tilt as -50, so 340 amounts to 20 degrees and is no hit.
    return a > 50.0f && a < 310.0f;
  };
  return tilted(e.x) || tilted(e.z);
}

void Target::Update() {
  KeepRestSleep();
  if (maxHeight < 1.0f || !_poseKnown) return;
  if (PoseChanged() && !marked && Displaced()) ReportHit();
  pw::Vector3 p = transform().position();
  if (pw::Rigidbody* rb = _rb.Get(); rb && p.y > 50.0f) rb->SetUseGravity(true);
  if (p.y < 0.1f) transform().SetPosition({p.x, 0.1f, p.z});
}
