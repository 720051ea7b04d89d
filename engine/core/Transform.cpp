/*
 * Stores a local pose and derives the world pose from it on demand. Setters change the local
 * values and mark the subtree stale; the next world read rebuilds the cache, refreshing stale
 * ancestors on the way. World-space setters first convert their argument into the parent's space,
 * so they end in the same local fields. Parent pointers and child lists mirror each other and are
 * changed together.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace pw {

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

void Transform::Detach() {
  if (!parent_) return;
  std::erase(parent_->children_, this);
  parent_ = nullptr;
  MarkDirty();
}

// Touches caches only. Touch sets hasChanged on the edited transform alone, so descendants show an
// ancestor's change through version instead.
void Transform::MarkDirty() {
  if (world_.dirty) return;
  world_.dirty = true;
  for (Transform* c : children_) c->MarkDirty();
}

// The same products, in the same order, as composing the chain on every read: cached poses
// are bit-identical to uncached ones.
void Transform::Recompute() const {
  WorldCache& w = world_;
  Matrix4 local = glm::translate(Matrix4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                  glm::scale(Matrix4(1.0f), localScale_);
  if (parent_) {
    // Reading through World() rebuilds a stale parent first, which keeps the rule that a clean
    // transform has clean ancestors.
    const WorldCache& p = parent_->World();
    w.matrix = p.matrix * local;
    w.position = Vector3(p.matrix * Vector4(localPosition_, 1.0f));
    w.rotation = p.rotation * localRotation_;
    // A plain per-component product: under a rotated, unevenly scaled parent the matrix can hold
    // shear that this value does not show.
    w.scale = p.scale * localScale_;
  } else {
    w.matrix = local;
    w.position = localPosition_;
    w.rotation = localRotation_;
    w.scale = localScale_;
  }
  // The inverse waits until worldToLocalMatrix asks for it, so poses that are only read forward
  // never pay for it.
  w.inverseDirty = true;
  w.dirty = false;
  // Counts rebuilds, not edits: three setters between two reads raise it by one.
  ++w.version;
}

const Matrix4& Transform::worldToLocalMatrix() const {
  const WorldCache& w = World();
  if (w.inverseDirty) {
    world_.inverse = glm::inverse(w.matrix);
    world_.inverseDirty = false;
  }
  return world_.inverse;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // Refuse cycles: a transform cannot become its own descendant.
  for (Transform* t = newParent; t; t = t->parent_)
    if (t == this) return;
  // Read before Detach, while the old parent still defines the world pose.
  Vector3 wp = position();
  Quaternion wr = rotation();
  Vector3 ws = lossyScale();
  Detach();
  if (newParent) {
    parent_ = newParent;
    newParent->children_.push_back(this);
  }
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1);
    // World scale 2 under a parent scale of 4 gives local 0.5. A zero parent component keeps the
    // world value rather than dividing by zero.
    auto safeDiv = [](float a, float b) { return b == 0.0f ? a : a / b; };
    localScale_ = {safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)};
  }
  // Needed in both cases: the scale above is written directly, and with worldPositionStays false
  // the local values stay but the world pose changes.
  Touch();
  gameObject_->OnParentChanged();
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return gameObject_->RootSiblingIndex();
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    gameObject_->SetRootSiblingIndex(index);
    return;
  }
  auto& v = parent_->children_;
  std::erase(v, this);
  // The index counts positions after removal: moving A to 1 in A, B, C leaves B, C and gives B, A,
  // C. Clamping turns oversized values into the last place.
  index = std::clamp(index, 0, static_cast<int>(v.size()));
  v.insert(v.begin() + index, this);
  Touch();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

// An empty path returns this transform. At each level the first child with the name is taken, with
// no backtracking: if two children are called a and only the second has b, "a/b" gives nullptr.
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->gameObject_->name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(cur);
}

void Transform::SetPosition(const Vector3& p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  Touch();
}

void Transform::SetRotation(const Quaternion& q) {
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
  Touch();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  SetPosition(p);
  SetRotation(q);
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
  return Vector3(localToWorldMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::TransformVector(const Vector3& v) const {
  return Vector3(localToWorldMatrix() * Vector4(v, 0.0f));
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
  return Vector3(worldToLocalMatrix() * Vector4(v, 0.0f));
}

void Transform::Translate(const Vector3& delta, Space space) {
  SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& euler, Space space) {
  Quaternion q = Quat::Euler(euler);
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  Quaternion q = Quat::AngleAxis(degrees, axis);
  // Swings the offset from the pivot: pivot (1,0,0), position (3,0,0) and 180 degrees about Y give
  // (-1,0,0). The rotation below then turns the object by the same amount.
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
  Vector3 d = target - position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it was.
  if (Vec3::SqrMagnitude(d) < 1e-12f) return;
  SetRotation(Quat::LookRotation(d, worldUp));
}

}  // namespace pw
