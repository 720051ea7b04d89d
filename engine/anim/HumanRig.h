#pragma once
// The humanoid rig: bone set, rest layout, forward kinematics and the IK solvers.
// Model space is the animated object's own frame: y up, z forward, x to the right.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace pw {

enum class HumanBone : uint8_t {
  Hips,
  Spine,
  Chest,
  Neck,
  Head,
  LeftUpperArm,
  LeftLowerArm,
  LeftHand,
  RightUpperArm,
  RightLowerArm,
  RightHand,
  LeftUpperLeg,
  LeftLowerLeg,
  LeftFoot,
  RightUpperLeg,
  RightLowerLeg,
  RightFoot,
};
inline constexpr int kHumanBoneCount = 17;
inline constexpr int BoneIndex(HumanBone b) { return static_cast<int>(b); }

std::string_view HumanBoneName(HumanBone b);
std::optional<HumanBone> HumanBoneFromName(std::string_view name);
// The bone of the other side (LeftHand <-> RightHand); centre bones map to themselves.
HumanBone MirrorBone(HumanBone b);

enum class AvatarIKGoal : uint8_t { LeftFoot, RightFoot, LeftHand, RightHand };
inline constexpr int kIKGoalCount = 4;

// Local rotations of every bone relative to its rest orientation, plus the hips' offset from
// the rest position. A default pose is the rest pose.
struct HumanPose {
  Vector3 hipsOffset{0, 0, 0};
  std::array<Quaternion, kHumanBoneCount> rotations;
  HumanPose() { rotations.fill(Quaternion(1, 0, 0, 0)); }
  // The left/right mirror image across the x = 0 plane.
  HumanPose Mirrored() const;
};

// A posed skeleton in model space.
struct HumanSkeletonPose {
  std::array<Vector3, kHumanBoneCount> positions{};
  std::array<Quaternion, kHumanBoneCount> rotations{};
};

class HumanRig {
 public:
  // A standing adult of about 1.8 m, feet on y = 0, facing +z, arms hanging.
  static const HumanRig& Default();

  int Parent(HumanBone b) const { return parent_[BoneIndex(b)]; }
  int Parent(int i) const { return parent_[i]; }
  // Offset of a bone from its parent in the parent's rest frame (the hips': from the model origin).
  const Vector3& Offset(int i) const { return offset_[i]; }
  float height() const { return height_; }

  void ForwardKinematics(const HumanPose& pose, HumanSkeletonPose& out) const;
  // Recomputes model-space rotations back into local rotations of `pose` (after IK edited them).
  void ToLocal(const HumanSkeletonPose& skel, HumanPose& pose) const;
  // Recomputes the positions of every bone below `from` after its model-space rotation changed.
  void UpdateChildren(int from, HumanSkeletonPose& skel) const;

  // Two-bone solve: turns upper and lower bone of a limb so its end reaches `goal` (clamped to
  // the limb's reach), keeping the knee or elbow in the plane of its current bend; `weight`
  // blends from the animated pose. With rotationWeight > 0 the end bone takes goalRotation.
  void SolveLimb(AvatarIKGoal goal, const Vector3& target, float weight, const Quaternion& goalRotation,
                 float rotationWeight, HumanSkeletonPose& skel) const;
  // Turns spine, chest, neck and head toward `target`, shared out by the weights; clampWeight
  // limits each turn (0: free, 1: none).
  void SolveLookAt(const Vector3& target, float weight, float bodyWeight, float headWeight, float clampWeight,
                   HumanSkeletonPose& skel) const;

  static void LimbBones(AvatarIKGoal g, HumanBone& upper, HumanBone& lower, HumanBone& end);

 private:
  HumanRig();
  std::array<int, kHumanBoneCount> parent_{};
  std::array<Vector3, kHumanBoneCount> offset_{};
  float height_ = 1.8f;
};

}  // namespace pw
