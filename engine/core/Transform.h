#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace pw {

class GameObject;
enum class Space { World, Self };

// Position, rotation and scale of a GameObject relative to its parent.
class Transform {
 public:
  explicit Transform(GameObject* owner) : gameObject_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return gameObject_; }
  Transform* parent() const { return parent_; }
  Transform* root();
  // Keeps the world pose by default, as re-parenting in the editor does.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform* other) const;
  // Child by name, or by a path of names separated by '/'.
  Transform* Find(std::string_view path) const;

  const Vector3& localPosition() const { return localPosition_; }
  const Quaternion& localRotation() const { return localRotation_; }
  const Vector3& localScale() const { return localScale_; }
  void SetLocalPosition(const Vector3& p) { localPosition_ = p; Touch(); }
  void SetLocalRotation(const Quaternion& q) { localRotation_ = glm::normalize(q); Touch(); }
  void SetLocalScale(const Vector3& s) { localScale_ = s; Touch(); }
  Vector3 localEulerAngles() const { return Quat::EulerAngles(localRotation_); }
  void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quat::Euler(e)); }

  Vector3 position() const { return World().position; }
  void SetPosition(const Vector3& p);
  Quaternion rotation() const { return World().rotation; }
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const { return Quat::EulerAngles(rotation()); }
  void SetEulerAngles(const Vector3& e) { SetRotation(Quat::Euler(e)); }
  Vector3 lossyScale() const { return World().scale; }
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

  Vector3 forward() const { return rotation() * Vec3::Forward; }
  Vector3 right() const { return rotation() * Vec3::Right; }
  Vector3 up() const { return rotation() * Vec3::Up; }
  void SetForward(const Vector3& f) { SetRotation(Quat::LookRotation(f)); }

  const Matrix4& localToWorldMatrix() const { return World().matrix; }
  const Matrix4& worldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const { return World().rotation * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }
  Vector3 TransformVector(const Vector3& v) const;
  Vector3 InverseTransformVector(const Vector3& v) const;

  void Translate(const Vector3& delta, Space space = Space::Self);
  void Rotate(const Vector3& euler, Space space = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void LookAt(const Vector3& target, const Vector3& worldUp = Vec3::Up);
  void LookAt(const Transform& target, const Vector3& worldUp = Vec3::Up) { LookAt(target.position(), worldUp); }

  // Changes after every change of this transform or an ancestor's; lets systems sync lazily.
  uint64_t version() const { return World().version; }
  bool hasChanged = false;

 private:
  friend class GameObject;
  friend class Engine;
  // The world pose, computed from the parent's when first read after a change up the chain.
  struct WorldCache {
    Matrix4 matrix{1.0f};
    Matrix4 inverse{1.0f};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 position{0, 0, 0};
    Vector3 scale{1, 1, 1};
    uint64_t version = 0;
    bool dirty = true;
    bool inverseDirty = true;
  };
  const WorldCache& World() const {
    if (world_.dirty) Recompute();
    return world_;
  }
  void Recompute() const;
  // Marks this subtree stale. A clean transform always has clean ancestors, so a dirty one
  // already has a dirty subtree and the walk stops there.
  void MarkDirty();
  void Touch() {
    hasChanged = true;
    MarkDirty();
  }
  void Detach();

  GameObject* gameObject_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1, 1, 1};
  mutable WorldCache world_;
};

}  // namespace pw
