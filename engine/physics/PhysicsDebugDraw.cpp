// Collider wireframes for the renderer's debug pass.
#include "engine/physics/BulletInternal.h"

#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"

namespace pw {

namespace {
// Static grey, triggers green, moving bodies yellow, sleeping bodies blue.
Color ColorOf(const PhysObject& r) {
  if (r.kind == ObjKind::Trigger) return {0.2f, 0.9f, 0.3f, 1.0f};
  if (r.kind == ObjKind::Static) return {0.6f, 0.6f, 0.6f, 1.0f};
  if (!r.obj->isActive()) return {0.3f, 0.5f, 1.0f, 1.0f};
  return {1.0f, 0.85f, 0.2f, 1.0f};
}
}  // namespace

void PhysicsWorld::CollectDebugLines(std::vector<PhysicsDebugLine>& out) {
  Sync();
  DebugLineCollector& draw = bt_->lines;
  draw.out = &out;
  bt_->world.setDebugDrawer(&draw);
  for (auto& r : records_) {
    if (!r->inWorld) continue;
    draw.color = ColorOf(*r);
    bt_->world.debugDrawObject(r->obj->getWorldTransform(), r->obj->getCollisionShape(), ToBt(Vector3(1.0f)));
  }
  bt_->world.setDebugDrawer(nullptr);
  draw.out = nullptr;
}

}  // namespace pw
