/*
 * Moves a physical prop between its stored rest pose and free simulation, and drags a separate
 * shadow sprite along with it. StoreRestPose has to run first, since it caches the body and the
 * shadow sprite that the other methods read. ReturnToRest then arms a second sleep, which
 * KeepRestSleep applies on a later frame.
 */
#include "game/practice/PracticeProp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/practice/Obstacle.h"
#include "game/practice/PratciseData.h"

void PracticeProp::SetParent(PratciseData* p) { parent = p; }
void PracticeProp::SetParentObstacle(Obstacle* o) { parentObstacle = o; }

bool PracticeProp::IsMoving() const {
  pw::Rigidbody* rb = _rb.Get();
  return rb && !rb->IsSleeping();
}

void PracticeProp::StoreRestPose(const pw::Vector3& position, const pw::Vector3& rotation) {
  _rb = GetComponent<pw::Rigidbody>();
  if (pw::GameObject* s = shadowTr.Get()) _shadowSprite = s->GetComponent<pw::SpriteRenderer>();
  _defaultPos = position;
  _defaultRot = rotation;
  _poseKnown = true;
}

void PracticeProp::TurnShadow() {
  if (pw::GameObject* s = shadowTr.Get())
    s->transform().SetEulerAngles({90.0f, 0.0f, -transform().eulerAngles().y});
}

void PracticeProp::ReturnToRest() {
  gameObject()->SetActive(true);
  pw::Rigidbody* rb = _rb.Get();
  if (rb) {
    rb->SetVelocity({0, 0, 0});
    rb->SetAngularVelocity({0, 0, 0});
  }
  transform().SetPosition(_defaultPos);
  transform().SetLocalEulerAngles(_defaultRot);
  if (rb) {
    rb->Sleep();
    _sleepPending = true;
    _restFrame = pw::Time::frameCount();
  }
  TurnShadow();
}

void PracticeProp::KeepRestSleep() {
  // A call made in the same frame as the reset leaves the flag set, so the second sleep waits for
  // a later frame and is applied once.
  if (!_sleepPending || pw::Time::frameCount() <= _restFrame) return;
  _sleepPending = false;
  if (pw::Rigidbody* rb = _rb.Get()) rb->Sleep();
}

bool PracticeProp::PoseChanged(bool moveShadow) {
  const pw::Vector3 pos = transform().position();
  const pw::Vector3 rot = transform().eulerAngles();
  if (pos == _lastPos && rot == _lastRot) return false;
  if (moveShadow) {
    if (pw::GameObject* s = shadowTr.Get()) {
      s->transform().SetPosition({pos.x, 0.05f, pos.z});
      s->transform().SetEulerAngles({90.0f, 0.0f, -rot.y});
    }
    if (pw::SpriteRenderer* sr = _shadowSprite.Get()) {
      // With the defaults of 15 and 0.25, a prop at y 7.5 gives t 0.5 and alpha 0.625; above 15
      // the clamp holds alpha at 0.25.
      float t = pw::Mathf::Clamp(pos.y, 0.0f, maxHeight) / maxHeight;
      sr->color.a = pw::Mathf::Lerp(1.0f, minAlpha, t);
    }
  }
  _lastPos = pos;
  _lastRot = rot;
  return true;
}
