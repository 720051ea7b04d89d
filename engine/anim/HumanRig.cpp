/*
 * Holds the humanoid skeleton's bone tree and moves poses between local rotations and model space,
 * with limb and look-at solvers that edit the model-space form. ForwardKinematics turns a
 * HumanPose into a HumanSkeletonPose, the solvers then rotate whole subtrees in place, and ToLocal
 * reads the result back into local rotations. Everything here leans on one ordering rule: a
 * parent's index is lower than its children's, so a single ascending loop meets parents first.
 */
#include "engine/anim/HumanRig.h"

#include <cmath>

namespace pw {

namespace {
// Indexed by HumanBone value in both directions of the name lookup, so the order must match the
// enum exactly.
constexpr std::array<std::string_view, kHumanBoneCount> kNames = {
    "Hips",          "Spine",         "Chest",     "Neck",          "Head",          "LeftUpperArm",
    "LeftLowerArm",  "LeftHand",      "RightUpperArm", "RightLowerArm", "RightHand",  "LeftUpperLeg",
    "LeftLowerLeg",  "LeftFoot",      "RightUpperLeg", "RightLowerLeg", "RightFoot"};

// Shortest rotation taking the direction of a to that of b; lengths are ignored, and a vector too
// short to have a direction yields identity.
Quaternion FromTo(const Vector3& a, const Vector3& b) {
  Vector3 u = Vec3::Normalized(a), v = Vec3::Normalized(b);
  if (Vec3::SqrMagnitude(u) < 1e-12f || Vec3::SqrMagnitude(v) < 1e-12f) return Quaternion(1, 0, 0, 0);
  return glm::rotation(u, v);
}

// Climbs the parent chain until it passes the root; a bone does not count as below itself.
bool IsBelow(const HumanRig& rig, int bone, int ancestor) {
  for (int p = rig.Parent(bone); p >= 0; p = rig.Parent(p))
    if (p == ancestor) return true;
  return false;
}

// Turns a bone and everything below it rigidly about the bone's own position.
void RotateSubtree(const HumanRig& rig, int bone, const Quaternion& delta, HumanSkeletonPose& s) {
  const Vector3 pivot = s.positions[bone];
  s.rotations[bone] = glm::normalize(delta * s.rotations[bone]);
  // Starting after the bone is enough because descendants have higher indices. The pivot bone
  // keeps its position, and bone lengths are preserved since every descendant swings about the
  // same point.
  for (int i = bone + 1; i < kHumanBoneCount; ++i) {
    if (!IsBelow(rig, i, bone)) continue;
    s.positions[i] = pivot + delta * (s.positions[i] - pivot);
    s.rotations[i] = glm::normalize(delta * s.rotations[i]);
  }
}

Quaternion ClampAngle(const Quaternion& q, float maxDegrees) {
  // The absolute value of w picks the shorter way round, since q and -q are the same rotation; the
  // clamp keeps rounding above 1 out of acos.
  float angle = 2.0f * std::acos(Mathf::Clamp(std::fabs(q.w), 0.0f, 1.0f)) * Mathf::Rad2Deg;
  if (angle <= maxDegrees || angle < 1e-4f) return q;
  // Scales the turn along its own axis: 90 degrees with a limit of 45 interpolates by 0.5.
  // Negating q when w is negative keeps that on the same short arc the angle was measured on.
  return glm::slerp(Quaternion(1, 0, 0, 0), q.w < 0 ? -q : q, maxDegrees / angle);
}
}  // namespace

std::string_view HumanBoneName(HumanBone b) { return kNames[BoneIndex(b)]; }

std::optional<HumanBone> HumanBoneFromName(std::string_view name) {
  for (int i = 0; i < kHumanBoneCount; ++i)
    if (kNames[i] == name) return static_cast<HumanBone>(i);
  // The match is exact and case-sensitive; an unknown name gives an empty optional.
  return std::nullopt;
}

HumanBone MirrorBone(HumanBone b) {
  int i = BoneIndex(b);
  // Each limb is a run of three bones with the right side directly after the left, so a shift of 3
  // swaps sides: LeftHand is 7 and RightHand is 10. Reordering the enum breaks this.
  if (i >= BoneIndex(HumanBone::LeftUpperArm) && i <= BoneIndex(HumanBone::LeftHand)) return static_cast<HumanBone>(i + 3);
  if (i >= BoneIndex(HumanBone::RightUpperArm) && i <= BoneIndex(HumanBone::RightHand)) return static_cast<HumanBone>(i - 3);
  if (i >= BoneIndex(HumanBone::LeftUpperLeg) && i <= BoneIndex(HumanBone::LeftFoot)) return static_cast<HumanBone>(i + 3);
  if (i >= BoneIndex(HumanBone::RightUpperLeg) && i <= BoneIndex(HumanBone::RightFoot)) return static_cast<HumanBone>(i - 3);
  return b;
}

HumanPose HumanPose::Mirrored() const {
  HumanPose out;
  out.hipsOffset = {-hipsOffset.x, hipsOffset.y, hipsOffset.z};
  for (int i = 0; i < kHumanBoneCount; ++i) {
    const Quaternion& q = rotations[i];
    // Reflection across the x = 0 plane keeps x-axis turns and flips turns about y and z.
    out.rotations[BoneIndex(MirrorBone(static_cast<HumanBone>(i)))] = Quaternion(q.w, q.x, -q.y, -q.z);
  }
  return out;
}

const HumanRig& HumanRig::Default() {
  static const HumanRig rig;
  return rig;
}

HumanRig::HumanRig() {
  auto set = [this](HumanBone b, HumanBone parent, Vector3 off) {
    // A bone that names itself as parent is the root and is stored with parent -1, the value that
    // ends every climb up the chain.
    parent_[BoneIndex(b)] = parent == b ? -1 : BoneIndex(parent);
    offset_[BoneIndex(b)] = off;
  };
  using B = HumanBone;
  set(B::Hips, B::Hips, {0, 0.95f, 0});
  set(B::Spine, B::Hips, {0, 0.12f, 0});
  set(B::Chest, B::Spine, {0, 0.18f, 0});
  set(B::Neck, B::Chest, {0, 0.22f, 0});
  set(B::Head, B::Neck, {0, 0.1f, 0});
  set(B::LeftUpperArm, B::Chest, {-0.19f, 0.17f, 0});
  set(B::LeftLowerArm, B::LeftUpperArm, {0, -0.29f, 0});
  set(B::LeftHand, B::LeftLowerArm, {0, -0.26f, 0});
  set(B::RightUpperArm, B::Chest, {0.19f, 0.17f, 0});
  set(B::RightLowerArm, B::RightUpperArm, {0, -0.29f, 0});
  set(B::RightHand, B::RightLowerArm, {0, -0.26f, 0});
  set(B::LeftUpperLeg, B::Hips, {-0.1f, -0.05f, 0});
  set(B::LeftLowerLeg, B::LeftUpperLeg, {0, -0.43f, 0});
  set(B::LeftFoot, B::LeftLowerLeg, {0, -0.41f, 0});
  set(B::RightUpperLeg, B::Hips, {0.1f, -0.05f, 0});
  set(B::RightLowerLeg, B::RightUpperLeg, {0, -0.43f, 0});
  set(B::RightFoot, B::RightLowerLeg, {0, -0.41f, 0});
  // Set by hand, not summed from the offsets: the head bone rests at 1.57 m and the foot bones at
  // 0.95 - 0.05 - 0.43 - 0.41 = 0.06 m.
  height_ = 1.8f;
}

void HumanRig::ForwardKinematics(const HumanPose& pose, HumanSkeletonPose& out) const {
  for (int i = 0; i < kHumanBoneCount; ++i) {
    int p = parent_[i];
    if (p < 0) {
      out.positions[i] = offset_[i] + pose.hipsOffset;
      out.rotations[i] = pose.rotations[i];
    } else {
      // The parent's entry in out was already filled by an earlier pass of this loop.
      out.positions[i] = out.positions[p] + out.rotations[p] * offset_[i];
      out.rotations[i] = out.rotations[p] * pose.rotations[i];
    }
  }
}

// Keeps only the hips' position and the rotations. Other bone positions are dropped, so a later
// ForwardKinematics rebuilds them from the rest offsets.
void HumanRig::ToLocal(const HumanSkeletonPose& skel, HumanPose& pose) const {
  for (int i = 0; i < kHumanBoneCount; ++i) {
    int p = parent_[i];
    if (p < 0) {
      pose.hipsOffset = skel.positions[i] - offset_[i];
      pose.rotations[i] = skel.rotations[i];
    } else {
      pose.rotations[i] = glm::normalize(glm::inverse(skel.rotations[p]) * skel.rotations[i]);
    }
  }
}

void HumanRig::UpdateChildren(int from, HumanSkeletonPose& skel) const {
  HumanPose local;
  // The locals are taken after the caller's change, so the bones below keep their model-space
  // rotations and only their positions move. RotateSubtree differs in that it turns the
  // descendants too.
  ToLocal(skel, local);
  for (int i = from + 1; i < kHumanBoneCount; ++i) {
    if (!IsBelow(*this, i, from)) continue;
    int p = parent_[i];
    skel.positions[i] = skel.positions[p] + skel.rotations[p] * offset_[i];
    skel.rotations[i] = skel.rotations[p] * local.rotations[i];
  }
}

void HumanRig::LimbBones(AvatarIKGoal g, HumanBone& upper, HumanBone& lower, HumanBone& end) {
  switch (g) {
    case AvatarIKGoal::LeftFoot: upper = HumanBone::LeftUpperLeg, lower = HumanBone::LeftLowerLeg, end = HumanBone::LeftFoot; break;
    case AvatarIKGoal::RightFoot: upper = HumanBone::RightUpperLeg, lower = HumanBone::RightLowerLeg, end = HumanBone::RightFoot; break;
    case AvatarIKGoal::LeftHand: upper = HumanBone::LeftUpperArm, lower = HumanBone::LeftLowerArm, end = HumanBone::LeftHand; break;
    case AvatarIKGoal::RightHand: upper = HumanBone::RightUpperArm, lower = HumanBone::RightLowerArm, end = HumanBone::RightHand; break;
  }
}

void HumanRig::SolveLimb(AvatarIKGoal goal, const Vector3& target, float weight, const Quaternion& goalRotation,
                         float rotationWeight, HumanSkeletonPose& s) const {
  HumanBone ub = HumanBone::Hips, lb = HumanBone::Hips, eb = HumanBone::Hips;
  LimbBones(goal, ub, lb, eb);
  const int u = BoneIndex(ub), l = BoneIndex(lb), e = BoneIndex(eb);
  weight = Mathf::Clamp01(weight);
  if (weight > 0.0f) {
    const Vector3 a = s.positions[u], b = s.positions[l], c = s.positions[e];
    const float l1 = glm::length(b - a), l2 = glm::length(c - b);
    // Weight slides the target out from the current end position, so 0.5 aims halfway between the
    // animated pose and the goal.
    const Vector3 t = c + (target - c) * weight;
    Vector3 toT = t - a;
    float d = glm::length(toT);
    // The small margins keep the limb just short of fully straight or fully folded, and keep d
    // above zero for the division below even when both bones are equally long.
    const float minReach = std::fabs(l1 - l2) + 1e-4f, maxReach = l1 + l2 - 1e-4f;
    // A target sitting on the limb's root has no direction, so the limb's present one is used.
    Vector3 dir = d > 1e-6f ? toT / d : Vec3::Normalized(c - a);
    d = Mathf::Clamp(d, minReach, maxReach);
    // Keep the joint bending the way it bends now; a straight limb bends knees forward, elbows back.
    Vector3 pole = Vec3::ProjectOnPlane(b - a, dir);
    if (Vec3::SqrMagnitude(pole) < 1e-8f) {
      const bool leg = goal == AvatarIKGoal::LeftFoot || goal == AvatarIKGoal::RightFoot;
      pole = Vec3::ProjectOnPlane(s.rotations[BoneIndex(HumanBone::Hips)] * Vector3(0, 0, leg ? 1.0f : -1.0f), dir);
    }
    pole = Vec3::Normalized(pole);
    // Law of cosines: how far along the root-to-target line the joint lies, and how far out to the
    // side. With bones of 0.43 and 0.41 and d = 0.6, along is about 0.314 and side about 0.294.
    const float along = (l1 * l1 + d * d - l2 * l2) / (2.0f * d);
    const float side = std::sqrt(std::max(l1 * l1 - along * along, 0.0f));
    const Vector3 joint = a + dir * along + pole * side;
    const Vector3 end = a + dir * d;
    // The upper bone goes first and carries the lower bone and end with it, so the second turn
    // must read the updated positions from s, not b and c.
    RotateSubtree(*this, u, FromTo(b - a, joint - a), s);
    RotateSubtree(*this, l, FromTo(s.positions[e] - s.positions[l], end - s.positions[l]), s);
  }
  rotationWeight = Mathf::Clamp01(rotationWeight);
  if (rotationWeight > 0.0f) {
    // Runs after the position solve and even when weight is 0. The end bone turns about itself, so
    // its solved position stays put.
    Quaternion want = glm::slerp(s.rotations[e], glm::normalize(goalRotation), rotationWeight);
    RotateSubtree(*this, e, want * glm::inverse(s.rotations[e]), s);
  }
}

void HumanRig::SolveLookAt(const Vector3& target, float weight, float bodyWeight, float headWeight,
                           float clampWeight, HumanSkeletonPose& s) const {
  weight = Mathf::Clamp01(weight);
  if (weight <= 0.0f) return;
  // A clampWeight of 0.5 allows each bone at most 90 degrees.
  const float maxTurn = (1.0f - Mathf::Clamp01(clampWeight)) * 180.0f;
  // Each bone takes its share of the turn still needed, so a full head weight ends on target.
  const std::array<std::pair<HumanBone, float>, 4> chain = {{{HumanBone::Spine, 0.3f * Mathf::Clamp01(bodyWeight)},
                                                             {HumanBone::Chest, 0.4f * Mathf::Clamp01(bodyWeight)},
                                                             {HumanBone::Neck, 0.5f * Mathf::Clamp01(headWeight)},
                                                             {HumanBone::Head, Mathf::Clamp01(headWeight)}}};
  const int head = BoneIndex(HumanBone::Head);
  for (const auto& [bone, share] : chain) {
    if (share <= 0.0f) continue;
    const int i = BoneIndex(bone);
    // Measured afresh for each bone, because the turn before it moved the head. With all weights 1
    // and a distant target 90 degrees off, spine, chest, neck and head turn by about 27, 25, 19
    // and 19 degrees.
    Vector3 fwd = s.rotations[head] * Vec3::Forward;
    Vector3 want = target - s.positions[head];
    // With the target at the head there is no direction to face; turns already made by earlier
    // bones remain.
    if (Vec3::SqrMagnitude(want) < 1e-8f) return;
    Quaternion turn = glm::slerp(Quaternion(1, 0, 0, 0), FromTo(fwd, want), share * weight);
    RotateSubtree(*this, i, ClampAngle(turn, maxTurn), s);
  }
}

}  // namespace pw
