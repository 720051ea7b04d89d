#include "engine/physics/CapsuleBoxCollision.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"

namespace pw {

namespace {

// Signed distance of a point to the box: outside, to the nearest surface point; inside, minus
// the depth below the nearest face.
SegmentBoxClosest PointBox(const btVector3& p, const btVector3& h) {
  SegmentBoxClosest r;
  r.onSegment = p;
  btVector3 q(std::clamp(p.x(), -h.x(), h.x()), std::clamp(p.y(), -h.y(), h.y()), std::clamp(p.z(), -h.z(), h.z()));
  btVector3 d = p - q;
  btScalar len2 = d.length2();
  if (len2 > 0) {
    btScalar len = std::sqrt(len2);
    r.onBox = q;
    r.normal = d / len;
    r.distance = len;
    return r;
  }
  // Inside: out through the face nearest to the point.
  int axis = 0;
  btScalar best = h[0] - std::fabs(p[0]);
  for (int i = 1; i < 3; ++i) {
    btScalar depth = h[i] - std::fabs(p[i]);
    if (depth < best) best = depth, axis = i;
  }
  r.normal = btVector3(0, 0, 0);
  r.normal[axis] = p[axis] < 0 ? -1 : 1;
  r.onBox = p;
  r.onBox[axis] = p[axis] < 0 ? -h[axis] : h[axis];
  r.distance = -best;
  return r;
}

class CapsuleBoxAlgorithm : public btActivatingCollisionAlgorithm {
 public:
  CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
                      const btCollisionObjectWrapper* body1, bool swapped)
      : btActivatingCollisionAlgorithm(ci, body0, body1), swapped_(swapped) {
    const btCollisionObjectWrapper* capsule = swapped ? body1 : body0;
    const btCollisionObjectWrapper* box = swapped ? body0 : body1;
    if (m_dispatcher->needsCollision(capsule->getCollisionObject(), box->getCollisionObject()))
      manifold_ = m_dispatcher->getNewManifold(capsule->getCollisionObject(), box->getCollisionObject());
  }
  ~CapsuleBoxAlgorithm() override {
    if (manifold_) m_dispatcher->releaseManifold(manifold_);
  }

  void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                        const btDispatcherInfo&, btManifoldResult* out) override {
    if (!manifold_) return;
    const btCollisionObjectWrapper* capsuleWrap = swapped_ ? body1 : body0;
    const btCollisionObjectWrapper* boxWrap = swapped_ ? body0 : body1;
    // Left out: the manifold stays (made and dropped with this algorithm, as the compound's
    // children come and go), empty.
    if (PhysicsWorld::ContactsLeftOut(PhysicsWorld::ColliderAt(capsuleWrap->getCollisionObject(), capsuleWrap->m_index),
                                      PhysicsWorld::ColliderAt(boxWrap->getCollisionObject(), boxWrap->m_index))) {
      if (manifold_->getNumContacts() > 0) manifold_->clearManifold();
      return;
    }
    auto* capsule = static_cast<const btCapsuleShape*>(capsuleWrap->getCollisionShape());
    auto* box = static_cast<const btBoxShape*>(boxWrap->getCollisionShape());
    out->setPersistentManifold(manifold_);
    const btTransform& ct = capsuleWrap->getWorldTransform();
    const btTransform& bt = boxWrap->getWorldTransform();
    btVector3 axis(0, 0, 0);
    axis[capsule->getUpAxis()] = capsule->getHalfHeight();
    // The capsule's axis in the box's frame.
    btTransform toBox = bt.inverseTimes(ct);
    btVector3 a = toBox(axis), b = toBox(-axis);
    SegmentBoxClosest c = ClosestSegmentBox(a, b, box->getHalfExtentsWithMargin());
    btScalar gap = c.distance - capsule->getRadius();
    if (gap < manifold_->getContactBreakingThreshold()) {
      // The manifold runs capsule to box: the normal points from the box to the capsule and the
      // point lies on the box, whichever order the pair came in.
      out->addContactPoint(bt.getBasis() * c.normal, bt(c.onBox), gap);
    }
    out->refreshContactPoints();
  }

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&, btManifoldResult*) override {
    return 1;
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (manifold_) manifolds.push_back(manifold_);
  }

  struct CreateFunc : btCollisionAlgorithmCreateFunc {
    explicit CreateFunc(bool swapped) { m_swapped = swapped; }
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override {
      void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxAlgorithm));
      return new (mem) CapsuleBoxAlgorithm(ci, body0, body1, m_swapped);
    }
  };

 private:
  btPersistentManifold* manifold_ = nullptr;
  bool swapped_;
};

}  // namespace

// The signed distance to a convex box is convex along the segment: a golden-section search
// finds its minimum, after the endpoints (where a standing capsule's answer lies) are tried.
SegmentBoxClosest ClosestSegmentBox(const btVector3& a, const btVector3& b, const btVector3& half) {
  auto at = [&](btScalar t) { return PointBox(a + (b - a) * t, half); };
  SegmentBoxClosest ea = at(0), eb = at(1);
  const btScalar kTolerance = 1e-6f;
  if ((b - a).length2() < kTolerance * kTolerance) return ea.distance <= eb.distance ? ea : eb;
  // A quick look just inside each end: when both slope away from their end, that end is the minimum.
  const btScalar probe = 1e-3f;
  if (ea.distance <= eb.distance && at(probe).distance >= ea.distance) return ea;
  if (eb.distance < ea.distance && at(1 - probe).distance >= eb.distance) return eb;
  const btScalar g = 0.6180339887f;
  btScalar lo = 0, hi = 1;
  btScalar x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
  SegmentBoxClosest f1 = at(x1), f2 = at(x2);
  for (int i = 0; i < 40 && hi - lo > kTolerance; ++i) {
    if (f1.distance <= f2.distance) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - g * (hi - lo);
      f1 = at(x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + g * (hi - lo);
      f2 = at(x2);
    }
  }
  SegmentBoxClosest best = f1.distance <= f2.distance ? f1 : f2;
  if (ea.distance < best.distance) best = ea;
  if (eb.distance < best.distance) best = eb;
  return best;
}

void RegisterCapsuleBoxCollision(btCollisionDispatcher& dispatcher) {
  static CapsuleBoxAlgorithm::CreateFunc direct(false), swapped(true);
  dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &direct);
  dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, &swapped);
}

}  // namespace pw
