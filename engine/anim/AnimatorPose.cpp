/*
 * Blends the clips playing on each layer into one humanoid pose, lets components bend it through
 * IK and writes the result to bone objects. EvaluatePose fills pose_ with local rotations and
 * derives the model-space skeleton_ from it; RunIK changes skeleton_ and converts it back into
 * pose_; WriteBones copies pose_ to the bound objects. The steps depend on that order, because
 * WriteBones reads only pose_, while GetBonePosition and GetBoneRotation read skeleton_.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorInternal.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace pw {

using animator_detail::AlignTo;
using animator_detail::kMaxLoopsPerUpdate;

namespace {

Quaternion NLerp(const Quaternion& a, const Quaternion& b, float t) {
  Quaternion bb = AlignTo(a, b);
  return glm::normalize(a * (1.0f - t) + bb * t);
}

}  // namespace

// ---- pose and IK -------------------------------------------------------------------------------

void Animator::EvaluatePose() {
  pose_ = HumanPose{};
  for (int li = 0; li < layerCount(); ++li) {
    const AnimatorLayer& L = controller_->layers[li];
    LayerRun& l = layers_[li];
    const float lw = li == 0 ? 1.0f : l.weight;
    if (lw <= 0.0f) continue;
    std::array<Quaternion, kHumanBoneCount> sum;
    sum.fill(Quaternion(0, 0, 0, 0));
    Vector3 hips(0);
    float presence = 0;
    auto addPlay = [&](const StatePlay& p, float w) {
      if (p.state < 0 || w <= 0.0f) return;
      const AnimatorState& s = L.states[p.state];
      leaves_.clear();
      CollectLeaves(s.motion, w, leaves_);
      const float off = CycleOffset(s);
      const bool mirror = Mirrored(s);
      for (const Leaf& leaf : leaves_) {
        const float len = leaf.clip->length;
        // Play time counts cycles, not seconds. Time 2.25 plus offset 0.5 on a looping 2 s clip
        // gives 5.5 s, which wraps to 1.5 s; a clip that doesn't loop would hold at 2 s.
        float sec = (p.time + off) * len;
        sec = leaf.clip->loop ? sec - std::floor(sec / len) * len : std::clamp(sec, 0.0f, len);
        HumanPose sp;
        leaf.clip->SamplePose(sec, sp);
        if (mirror) sp = sp.Mirrored();
        for (int b = 0; b < kHumanBoneCount; ++b) {
          const Quaternion& q = sp.rotations[b];
          // q and -q are the same rotation, so samples are brought to w >= 0 before summing;
          // otherwise two equal poses could cancel out.
          sum[b] += (q.w < 0 ? -q : q) * leaf.weight;
        }
        hips += sp.hipsOffset * leaf.weight;
        presence += leaf.weight;
      }
    };
    const float tw = l.transition ? (l.duration > 0 ? Mathf::Clamp01(l.elapsed / l.duration) : 1.0f) : 0.0f;
    addPlay(l.cur, 1.0f - tw);
    if (l.transition) addPlay(l.next, tw);
    if (presence <= 0.0f) continue;
    // Presence drops below 1 when part of the blend has no clip. Fading 40% into a state without
    // motion leaves 0.6, so the layer moves the pose by only 60% of its weight.
    const float ew = lw * std::min(presence, 1.0f);
    hips /= presence;
    for (int b = 0; b < kHumanBoneCount; ++b) {
      if (!(L.boneMask & (1u << b))) continue;
      float len = glm::length(sum[b]);
      // Opposed rotations can sum to almost nothing, which can't be normalized, so identity stands
      // in.
      Quaternion q = len > 1e-6f ? sum[b] / len : Quaternion(1, 0, 0, 0);
      // Layer 0 has nothing beneath it to add to, so it takes the override path whatever its
      // blending says.
      if (li > 0 && L.blending == LayerBlending::Additive) {
        pose_.rotations[b] = glm::normalize(pose_.rotations[b] * NLerp(Quaternion(1, 0, 0, 0), q, ew));
        if (b == BoneIndex(HumanBone::Hips)) pose_.hipsOffset += hips * ew;
      } else {
        pose_.rotations[b] = NLerp(pose_.rotations[b], q, ew);
        if (b == BoneIndex(HumanBone::Hips)) pose_.hipsOffset += (hips - pose_.hipsOffset) * ew;
      }
    }
  }
  HumanRig::Default().ForwardKinematics(pose_, skeleton_);
}

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float clampWeight) {
  lookAt_.weight = weight;
  lookAt_.body = bodyWeight;
  lookAt_.head = headWeight;
  lookAt_.clamp = clampWeight;
}

void Animator::RunIK() {
  bool any = false;
  for (const auto& L : controller_->layers) any = any || L.ikPass;
  if (!any) return;
  // Weights last for one pass: a component has to set its goals again in every OnAnimatorIK, or
  // they lapse.
  for (auto& g : ik_) g.positionWeight = g.rotationWeight = 0;
  lookAt_.weight = 0;
  GameObject* go = gameObject();
  for (int li = 0; li < layerCount(); ++li) {
    if (!controller_->layers[li].ikPass) continue;
    // Indexing with a fresh size each round keeps the loop valid if a callback adds components.
    for (size_t i = 0; i < go->components().size(); ++i) {
      Component* c = go->components()[i].get();
      if (c == this || !c->TakesStep(kStepAnimatorIK) || !c->isActiveAndEnabled() || c->IsDestroying()) continue;
      c->OnAnimatorIK(li);
      // A callback may destroy this Animator, and no member may be touched after that.
      if (!Alive()) return;
    }
  }
  const Transform& tr = transform();
  const Quaternion inv = glm::inverse(tr.rotation());
  const Vector3 origin = tr.position();
  // Goals are given in world space, the skeleton is in model space. Only rotation and position are
  // undone, not scale.
  auto toModel = [&](const Vector3& w) { return inv * (w - origin); };
  const HumanRig& rig = HumanRig::Default();
  bool changed = false;
  if (lookAt_.weight > 0) {
    rig.SolveLookAt(toModel(lookAt_.position), lookAt_.weight, lookAt_.body, lookAt_.head, lookAt_.clamp, skeleton_);
    changed = true;
  }
  for (int g = 0; g < kIKGoalCount; ++g) {
    const IKGoal& goal = ik_[g];
    if (goal.positionWeight <= 0 && goal.rotationWeight <= 0) continue;
    rig.SolveLimb(static_cast<AvatarIKGoal>(g), toModel(goal.position), goal.positionWeight, inv * goal.rotation,
                  goal.rotationWeight, skeleton_);
    changed = true;
  }
  // The solvers changed only skeleton_; without this step WriteBones would write the pose from
  // before IK.
  if (changed) rig.ToLocal(skeleton_, pose_);
}

Vector3 Animator::GetBonePosition(HumanBone b) const {
  const Transform& tr = transform();
  return tr.position() + tr.rotation() * skeleton_.positions[BoneIndex(b)];
}

Quaternion Animator::GetBoneRotation(HumanBone b) const {
  return transform().rotation() * skeleton_.rotations[BoneIndex(b)];
}

void Animator::CreateBoneObjects() {
  if (!boneObjects_.empty()) return;
  const HumanRig& rig = HumanRig::Default();
  std::vector<GameObject*> made(kHumanBoneCount, nullptr);
  for (int i = 0; i < kHumanBoneCount; ++i) {
    int p = rig.Parent(i);
    // Needs the parent to be made already, so the rig must list parents before their children.
    Transform* parent = p < 0 ? &transform() : &made[p]->transform();
    GameObject* go = GameObject::Create(std::string(HumanBoneName(static_cast<HumanBone>(i))), parent);
    go->transform().SetLocalPosition(rig.Offset(i));
    made[i] = go;
  }
  BindBones(transform());
}

int Animator::BindBones(Transform& root) {
  // Matches objects to bones by name, root included, and returns how many it found. The local
  // transforms at this moment become the rest pose that WriteBones builds on, so bind before
  // animation has moved the bones.
  boneObjects_.assign(kHumanBoneCount, BoundBone{});
  int found = 0;
  std::vector<Transform*> stack{&root};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    // The first object found for a bone keeps it; later ones with the same bone name are passed
    // over.
    if (auto bone = HumanBoneFromName(t->gameObject()->name()); bone && !boneObjects_[BoneIndex(*bone)].object) {
      boneObjects_[BoneIndex(*bone)] = {Ref<GameObject>(t->gameObject()), t->localPosition(), t->localRotation()};
      ++found;
    }
    for (Transform* c : t->children()) stack.push_back(c);
  }
  // CreateBoneObjects and GetBoneTransform take an empty list to mean that nothing is bound.
  if (found == 0) boneObjects_.clear();
  return found;
}

void Animator::WriteBones() {
  for (int i = 0; i < static_cast<int>(boneObjects_.size()); ++i) {
    GameObject* bo = boneObjects_[i].object.Get();
    if (!bo) continue;
    // Pose rotations are relative to rest, so they go on the right of the rest rotation. Only the
    // hips also move; other bones keep their local positions.
    bo->transform().SetLocalRotation(boneObjects_[i].restRotation * pose_.rotations[i]);
    if (i == BoneIndex(HumanBone::Hips)) bo->transform().SetLocalPosition(boneObjects_[i].restPosition + pose_.hipsOffset);
  }
}

Transform* Animator::GetBoneTransform(HumanBone b) const {
  if (boneObjects_.empty()) return nullptr;
  GameObject* go = boneObjects_[BoneIndex(b)].object.Get();
  return go ? &go->transform() : nullptr;
}

}  // namespace pw
