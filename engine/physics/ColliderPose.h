#pragma once
// Where a collider sits for Bullet: alone in the world, or as a child of its body's shape.
// Included by engine/physics sources only.
#include "engine/core/Transform.h"
#include "engine/physics/BulletInternal.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace pw {

inline Vector3 ScaledCenter(const Collider* c) { return c->center() * c->transform().lossyScale(); }

inline btTransform SinglePose(const Collider* c) {
  const Transform& t = c->transform();
  Quaternion r = t.rotation();
  return ToBt(t.position() + r * ScaledCenter(c), r);
}

// The collider's pose in its body's frame, from local values only (exact between steps).
inline btTransform LocalPoseInBody(const Collider* c, const Rigidbody* rb) {
  const Transform* t = &c->transform();
  const Transform* top = &rb->transform();
  Vector3 pos(0.0f);
  Quaternion rot(1, 0, 0, 0);
  Vector3 center = ScaledCenter(c);
  if (t != top) {
    pos = t->localPosition();
    rot = t->localRotation();
    for (const Transform* p = t->parent(); p && p != top; p = p->parent()) {
      pos = p->localPosition() + p->localRotation() * (p->localScale() * pos);
      rot = p->localRotation() * rot;
    }
    pos *= top->lossyScale();
  }
  pos += rot * center;
  return ToBt(pos, rot);
}

}  // namespace pw
