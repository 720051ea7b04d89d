#pragma once
// What both footballer generations' installers put on a template the same way: the animator on
// their animation asset, the keeper's catch zones and the ball anchor at his feet.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace pw {
class Animator;
class BoxCollider;
class CapsuleCollider;
class Collider;
class SphereCollider;
class Transform;
}  // namespace pw
class FootballerRig;

namespace footballer_install {
// The animator on `asset`, bound to the rig's figure; warns with `what` when the asset is missing.
pw::Animator* AddAnimator(pw::GameObject* go, FootballerRig* rig, const char* asset, const char* what);
// A catch zone of the keeper, off until its save starts; `centre` is relative to his feet.
pw::SphereCollider* CatchZone(const char* name, pw::Transform* root, const pw::Vector3& centre, float radius);
// The same as a box of `size`.
pw::BoxCollider* CatchBox(const char* name, pw::Transform* root, const pw::Vector3& centre, const pw::Vector3& size);
// A solid fingertip of the keeper just beyond the grip of his catch zone `zone`, `offset` from its
// centre (mirrored with it), on while the zone is on: a ball he only just reaches meets the
// fingertip before the zone and is pushed away, not held.
pw::SphereCollider* Fingertip(const char* name, pw::Collider* zone, const pw::Vector3& offset, float radius);
// The same as a bar of both hands `span` wide across him.
pw::CapsuleCollider* Fingertips(const char* name, pw::Collider* zone, const pw::Vector3& offset, float radius,
                                float span);
// The ball rests with its centre one radius above the grass, just ahead of his feet.
void PlaceBallAnchor(FootballerRig* rig);
}  // namespace footballer_install
