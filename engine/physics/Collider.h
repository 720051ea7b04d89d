#pragma once
// Base of the collision shapes. A collider belongs to the nearest enabled Rigidbody on its
// object or a parent; without one it is static. Triggers report overlaps and never push.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsTypes.h"

namespace pw {

class PhysicsWorld;
class Rigidbody;
struct ShapeBuild;
struct PhysObject;

class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool t);
  // Offset of the shape in the object's local space.
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c);

  // The material shared with other colliders (null: the default material).
  const std::shared_ptr<PhysicMaterial>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<PhysicMaterial> m);
  // This collider's own material: a copy of the shared one made on first use.
  std::shared_ptr<PhysicMaterial> material();
  void SetMaterial(std::shared_ptr<PhysicMaterial> m) { SetSharedMaterial(std::move(m)); }
  const PhysicMaterial& EffectiveMaterial() const { return material_ ? *material_ : PhysicMaterial::Default(); }

  // The body this collider moves with, or null for a static collider.
  Rigidbody* attachedRigidbody() const;
  // World-space box around the shape (empty before the collider is in the world).
  Bounds bounds() const;
  uint64_t serial() const { return serial_; }
  // Layers this collider meets (all by default): with an object on another layer it has no
  // contacts or trigger calls. The world still tracks such a pair, so every other pair is met
  // as before; only its contact test is left out.
  uint32_t contactLayers() const { return contactLayers_; }
  void SetContactLayers(uint32_t mask) { contactLayers_ = mask; }

  void OnEnable() override;
  void OnDisable() override;

  // Builds the Bullet shape for the given world scale. False when this collider cannot
  // take part in the given role (a triangle mesh on a moving body).
  virtual bool BuildShape(const Vector3& scale, bool dynamicBody, ShapeBuild& out) const = 0;

 protected:
  // Shape parameters changed: the world rebuilds the shape before the next step or query.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  bool isTrigger_ = false;
  Vector3 center_{0, 0, 0};
  std::shared_ptr<PhysicMaterial> material_;
  bool ownMaterial_ = false;
  uint32_t contactLayers_ = ~0u;

  // World bookkeeping.
  PhysicsWorld* world_ = nullptr;
  PhysObject* rec_ = nullptr;
  int childIndex_ = 0;
  uint64_t serial_ = 0;
  bool dirty_ = false;
  uint64_t lastVersion_ = 0;
  Transform* lastParent_ = nullptr;
  int lastLayer_ = 0;
  Vector3 lastScale_{1, 1, 1};
};

}  // namespace pw
