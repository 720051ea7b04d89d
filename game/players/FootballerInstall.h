#pragma once
// What both footballer generations' installers put on a template the same way: the animator on
// their animation asset, the keeper's catch zones and the ball anchor at his feet.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace pw {
class Animator;
class BoxCollider;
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
// The ball rests with its centre one radius above the grass, just ahead of his feet.
void PlaceBallAnchor(FootballerRig* rig);
}  // namespace footballer_install
