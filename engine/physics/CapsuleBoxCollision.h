#pragma once
// Contacts between a capsule and a box (footballers on the pitch, against posts and boards)
// from the exact closest points of the capsule's axis and the box. Bullet's general convex
// test would iterate towards the same answer at several times the cost, every step, for
// every footballer standing on the ground.
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace pw {

// Makes the dispatcher use the capsule-box algorithm for both orders of the pair. The
// functions are static, so they outlive every dispatcher that points at them.
void RegisterCapsuleBoxCollision(btCollisionDispatcher& dispatcher);

// Closest approach of a segment (capsule axis) to a box centred at the origin with half
// extents `half`, in the box's frame: the segment point, the box surface point, and the signed
// distance between them (negative when the segment point is inside the box).
struct SegmentBoxClosest {
  btVector3 onSegment;
  btVector3 onBox;
  btVector3 normal;  // from the box towards the segment
  btScalar distance;
};
SegmentBoxClosest ClosestSegmentBox(const btVector3& a, const btVector3& b, const btVector3& half);

}  // namespace pw
