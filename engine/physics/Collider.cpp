/*
 * Ties a collider to the physics world: enabling adds it, disabling or destruction removes it, and
 * shape edits mark it dirty, or do nothing while world_ is null.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace pw {

Collider::~Collider() {
  if (world_) world_->RemoveCollider(this);
}

void Collider::SetIsTrigger(bool t) {
  if (isTrigger_ == t) return;
  isTrigger_ = t;
  ShapeChanged();
}

void Collider::SetCenter(const Vector3& c) {
  if (center_ == c) return;
  center_ = c;
  ShapeChanged();
}

// No ShapeChanged here: contacts read EffectiveMaterial as they are added, so the shape stays
// valid.
void Collider::SetSharedMaterial(std::shared_ptr<PhysicMaterial> m) {
  material_ = std::move(m);
  ownMaterial_ = false;
}

std::shared_ptr<PhysicMaterial> Collider::material() {
  if (!ownMaterial_) {
    // With no material set, the copy starts from the defaults.
    material_ = std::make_shared<PhysicMaterial>(EffectiveMaterial());
    ownMaterial_ = true;
  }
  return material_;
}

Rigidbody* Collider::attachedRigidbody() const { return world_ ? world_->OwnerOf(this) : nullptr; }

Bounds Collider::bounds() const { return world_ ? world_->BoundsOf(this) : Bounds{}; }

void Collider::OnEnable() { PhysicsWorld::Get().AddCollider(this); }

void Collider::OnDisable() {
  if (world_) world_->RemoveCollider(this);
}

void Collider::ShapeChanged() {
  if (world_) world_->MarkDirty(this);
}

}  // namespace pw
