#pragma once
// The animator component: runs a controller's state machines on its object, fires clip events
// by name, produces root motion and poses the humanoid rig (with IK), and drives named
// properties of components through property clips.
//
// Each update: layers in order run the state machine (see StateMachineBehaviour.h for the hook
// order); then OnAnimatorMove on the object's components; then, unless culled, the pose and for
// layers with an IK pass OnAnimatorIK(layer) and the IK solve; last, property curves.
//
// Events: a clip's event fires once each time playback crosses its time (every loop, several
// times in one update when a fast update wraps the clip several times). A state being left by a
// transition keeps playing through the blend and its events still fire until the blend ends;
// after that it is silent. In a blend tree the child with the largest weight fires its events.
// Events call ReceiveMessage(function, arg) on every enabled component of the object.
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/anim/AnimHash.h"
#include "engine/anim/AnimatedProperties.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/HumanRig.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pw {

class GameObject;

struct AnimatorStateInfo {
  int32_t shortNameHash = 0;  // 0: no state
  int32_t fullPathHash = 0;   // "Layer.State"
  int32_t tagHash = 0;
  float normalizedTime = 0;   // 0 at the start, 1 after one play, above 1 past the end or looping
  float length = 0;           // seconds of one play at speed 1
  float speed = 1;
  float speedMultiplier = 1;
  bool loop = false;
  int32_t nameHash() const { return shortNameHash; }
  bool IsName(std::string_view n) const { return shortNameHash != 0 && (AnimHash(n) == shortNameHash || AnimHash(n) == fullPathHash); }
  bool IsTag(std::string_view t) const { return tagHash != 0 && AnimHash(t) == tagHash; }
};

struct AnimatorTransitionInfo {
  int32_t nameHash = 0;  // 0: not in a transition
  float normalizedTime = 0;
  float duration = 0;  // seconds
  bool anyState = false;
  bool IsName(std::string_view n) const { return nameHash != 0 && AnimHash(n) == nameHash; }
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };
// CullUpdateTransforms: while the object is not drawn (always in headless runs) state machines,
// events, root motion and properties advance exactly as before, but bone poses and IK are skipped.
enum class AnimatorCullingMode { AlwaysAnimate, CullUpdateTransforms };

class Animator : public Component {
 public:
  Animator();
  explicit Animator(std::shared_ptr<const AnimatorController> c);
  ~Animator() override;

  static int32_t StringToHash(std::string_view name) { return AnimHash(name); }

  // Binding. Setting a controller resets parameters and states to the controller's defaults.
  void SetController(std::shared_ptr<const AnimatorController> c);
  bool LoadController(std::string_view resourcePath);  // false (and a warning) when it fails
  const AnimatorController* controller() const { return controller_.get(); }

  // Parameters. Unknown names and type mismatches are ignored with one warning each.
  void SetFloat(int32_t id, float v);
  void SetFloat(std::string_view n, float v) { SetFloat(AnimHash(n), v); }
  // Moves toward `v` with a damping time over `deltaTime` (critically damped, as a smooth follow).
  void SetFloat(int32_t id, float v, float dampTime, float deltaTime);
  void SetInteger(int32_t id, int v);
  void SetInteger(std::string_view n, int v) { SetInteger(AnimHash(n), v); }
  void SetBool(int32_t id, bool v);
  void SetBool(std::string_view n, bool v) { SetBool(AnimHash(n), v); }
  void SetTrigger(int32_t id);
  void SetTrigger(std::string_view n) { SetTrigger(AnimHash(n)); }
  void ResetTrigger(int32_t id);
  void ResetTrigger(std::string_view n) { ResetTrigger(AnimHash(n)); }
  float GetFloat(int32_t id) const;
  float GetFloat(std::string_view n) const { return GetFloat(AnimHash(n)); }
  int GetInteger(int32_t id) const;
  int GetInteger(std::string_view n) const { return GetInteger(AnimHash(n)); }
  bool GetBool(int32_t id) const;  // also reads whether a trigger is set
  bool GetBool(std::string_view n) const { return GetBool(AnimHash(n)); }
  bool HasParameter(int32_t id) const;

  // Playback requests, applied at the start of the next update. layer -1: the first layer
  // that has the state.
  void Play(int32_t stateHash, int layer = -1, float normalizedTime = 0);
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0) { Play(AnimHash(state), layer, normalizedTime); }
  // Duration as a fraction of the current state's length.
  void CrossFade(int32_t stateHash, float normalizedDuration, int layer = -1, float normalizedOffset = 0);
  void CrossFade(std::string_view state, float d, int layer = -1, float off = 0) { CrossFade(AnimHash(state), d, layer, off); }
  void CrossFadeInFixedTime(int32_t stateHash, float seconds, int layer = -1, float normalizedOffset = 0);
  void CrossFadeInFixedTime(std::string_view s, float sec, int layer = -1, float off = 0) { CrossFadeInFixedTime(AnimHash(s), sec, layer, off); }

  // State queries.
  int layerCount() const;
  int GetLayerIndex(std::string_view name) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float w);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;  // empty unless in a transition
  bool IsInTransition(int layer) const;
  AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer) const;
  bool HasState(int layer, int32_t stateHash) const;

  // State hooks added from code (controllers name theirs in the asset).
  StateMachineBehaviour* AddStateBehaviour(int layer, std::string_view state, std::unique_ptr<StateMachineBehaviour> b);
  template <class T>
  T* GetBehaviour(int layer, std::string_view state) const {
    for (auto* b : BehavioursOf(layer, AnimHash(state)))
      if (auto* t = dynamic_cast<T*>(b)) return t;
    return nullptr;
  }

  // Playback settings.
  float speed = 1.0f;
  bool applyRootMotion = false;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  AnimatorCullingMode cullingMode = AnimatorCullingMode::CullUpdateTransforms;
  // Set by the renderer; false in headless runs.
  void SetVisible(bool v) { visible_ = v; }
  bool visible() const { return visible_; }
  // True when the last update evaluated bone poses and IK.
  bool poseEvaluated() const { return poseEvaluated_; }

  // Root motion of the last update, in world space. Reading these from OnAnimatorMove tells the
  // animator that the hook moves the object itself; otherwise, with applyRootMotion, the
  // animator applies them after the hooks.
  Vector3 deltaPosition() const;
  Quaternion deltaRotation() const;
  Vector3 velocity() const;
  // Applies the last update's root motion to the transform (for a hook that wants the default).
  void ApplyBuiltinRootMotion();

  // IK, for OnAnimatorIK hooks. Goals are in world space and reset before each IK pass.
  void SetIKPosition(AvatarIKGoal g, const Vector3& p) { ik_[Gi(g)].position = p; }
  void SetIKRotation(AvatarIKGoal g, const Quaternion& q) { ik_[Gi(g)].rotation = q; }
  void SetIKPositionWeight(AvatarIKGoal g, float w) { ik_[Gi(g)].positionWeight = w; }
  void SetIKRotationWeight(AvatarIKGoal g, float w) { ik_[Gi(g)].rotationWeight = w; }
  Vector3 GetIKPosition(AvatarIKGoal g) const { return ik_[Gi(g)].position; }
  float GetIKPositionWeight(AvatarIKGoal g) const { return ik_[Gi(g)].positionWeight; }
  void SetLookAtPosition(const Vector3& p) { lookAt_.position = p; }
  void SetLookAtWeight(float weight, float bodyWeight = 0, float headWeight = 1, float clampWeight = 0.5f);

  // The posed rig of the last evaluated update: bones in world space.
  Vector3 GetBonePosition(HumanBone b) const;
  Quaternion GetBoneRotation(HumanBone b) const;
  const HumanPose& pose() const { return pose_; }
  // Creates child objects named after the rig's bones, posed every evaluated update.
  void CreateBoneObjects();
  // Drives an existing bone hierarchy below `root` whose objects carry the rig's bone names
  // (a figure built elsewhere): each bone keeps its own rest placement and takes the pose as a
  // turn from it. Returns how many bones were found.
  int BindBones(Transform& root);
  Transform* GetBoneTransform(HumanBone b) const;

  // A layer whose last search found no transition searches again only among those with an exit
  // time while its states and the parameters its conditions read stay as they were. Off, every
  // search reads every transition (tests compare the two).
  bool transitionShortcut = true;

  // One update of `dt` seconds (scaled by `speed`). The animation system calls this each frame.
  void Evaluate(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct ParamValue {
    float f = 0;
    int i = 0;
    bool b = false;
  };
  struct StatePlay {
    int state = -1;
    float time = 0;      // normalised, unwrapped
    float prevTime = 0;  // before this update's advance
    bool fresh = true;   // the next advance includes its start point (events at that time fire)
    bool enteredNow = false;
    float length = 1;    // seconds at speed 1
    float effSpeed = 1;
  };
  struct Leaf {
    const AnimationClip* clip;
    float weight;
  };
  struct PendingRequest {
    bool active = false;
    int state = -1;
    float time = 0;
    bool crossFade = false;
    bool fixed = false;
    float duration = 0;
  };
  struct LayerRun {
    StatePlay cur, next;
    const AnimatorTransition* transition = nullptr;
    AnimatorTransition synthetic;  // CrossFade requests
    float elapsed = 0, duration = 0;
    float weight = 1;
    bool started = false;
    PendingRequest pending;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;  // per state
    // Parameters the conditions read (ParamBit): of the any-state transitions, of each state's.
    uint64_t anyReads = 0;
    std::vector<uint64_t> stateReads;
    uint64_t changed = ~0ull;  // parameters set to another value since the last search
    // The last search that found nothing, and the states it ran in.
    bool idle = false, idleInTransition = false;
    int idleCur = -1, idleNext = -1;
    const AnimatorTransition* idleTransition = nullptr;
  };
  struct IKGoal {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    float positionWeight = 0, rotationWeight = 0;
  };
  struct LookAt {
    Vector3 position{0, 0, 0};
    float weight = 0, body = 0, head = 1, clamp = 0.5f;
  };
  struct PropertyBinding {
    std::string path, property;
    int size = 1;
    Ref<GameObject> target;
    bool resolved = false, warned = false;
    Vector4 value{0};
    bool has = false;
  };

  static int Gi(AvatarIKGoal g) { return static_cast<int>(g); }
  int ParamIndex(int32_t id, AnimatorParameterType want, bool triggerOk) const;
  // Parameters past the 63rd share the last bit.
  static uint64_t ParamBit(int i) { return 1ull << (i < 63 ? i : 63); }
  void ParamChanged(int i) {
    const uint64_t bit = ParamBit(i);
    for (LayerRun& l : layers_) l.changed |= bit;
    ++paramVersion_;
  }
  static bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
  // The leaves of a motion at weight 1 under the current parameters, kept until they change.
  const std::vector<Leaf>& UnitLeaves(const Motion& m);
  void Bind();
  void StartLayer(int li);
  int Request(int32_t stateHash, int layer, float normalizedTime, bool crossFade, bool fixed, float duration);
  void ApplyPending(int li);
  void Advance(int li, StatePlay& p, float dt);
  float StateLength(const AnimatorState& s);
  void CollectLeaves(const Motion& m, float w, std::vector<Leaf>& out) const;
  void FireEvents(int li, const StatePlay& p);
  bool Mirrored(const AnimatorState& s) const;
  float CycleOffset(const AnimatorState& s) const;
  bool ConditionsHold(const AnimatorTransition& t) const;
  bool ExitTimeReached(int li, const AnimatorTransition& t, const StatePlay& src) const;
  const AnimatorTransition* FindTransition(int li, bool inTransition, bool& fromDestination);
  const AnimatorTransition* SearchTransition(int li, bool inTransition, bool exitTimesOnly, bool& fromDestination);
  void StartTransition(int li, const AnimatorTransition& t, bool fromDestination);
  void CompleteTransition(int li);
  void Enter(int li, const StatePlay& p);
  void Exit(int li, const StatePlay& p);
  void UpdateHook(int li, const StatePlay& p);
  AnimatorStateInfo Info(int li, const StatePlay& p) const;
  RootPose LayerRoot(int li, float& presence);
  RootPose PlayRoot(const StatePlay& p, float& presence);
  RootPose SampleRoot(const AnimationClip& clip, float seconds);
  void EvaluatePose();
  void RunIK();
  void EvaluateProperties();
  void ApplyProperty(PropertyBinding& b);
  GameObject* PropertyTarget(PropertyBinding& b);
  bool ReadProperty(PropertyBinding& b, Vector4& out);
  void DispatchMove();
  bool Alive() const { return self_.Get() != nullptr; }
  std::vector<StateMachineBehaviour*> BehavioursOf(int layer, int32_t stateHash) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<ParamValue> params_;
  std::vector<LayerRun> layers_;
  std::vector<Leaf> leaves_;  // scratch
  std::vector<Leaf> unitLeaves_;
  const Motion* unitLeavesOf_ = nullptr;
  uint64_t unitLeavesVersion_ = 0;
  uint64_t paramVersion_ = 0;  // counts parameter changes
  // Scratch of FireEvents, taken while it runs (a nested call makes its own).
  struct EventHit {
    float t;
    const AnimationEvent* e;
  };
  std::vector<EventHit> eventHits_;
  std::vector<Ref<Component>> eventTargets_;
  std::vector<Vector4> propSum_;
  std::vector<float> propW_;
  int playLayer_ = 0;
  // The last root poses sampled, by clip and time (the time's bits).
  struct RootSample {
    const AnimationClip* clip = nullptr;
    uint32_t bits = 0;
    RootPose pose;
  };
  std::array<RootSample, 8> rootSamples_{};
  size_t nextRootSample_ = 0;
  RootPose rootDelta_;
  Vector3 deltaPosition_{0, 0, 0};
  Quaternion deltaRotation_{1, 0, 0, 0};
  float lastDt_ = 0;
  mutable bool rootMotionRead_ = false;
  bool inMoveHook_ = false;
  bool visible_ = false;
  bool poseEvaluated_ = false;
  bool evaluating_ = false;
  std::shared_ptr<const AnimatorController> pendingController_;
  bool hasPendingController_ = false;
  HumanPose pose_;
  HumanSkeletonPose skeleton_;  // model space
  std::array<IKGoal, kIKGoalCount> ik_{};
  LookAt lookAt_;
  std::vector<PropertyBinding> bindings_;
  std::vector<std::pair<const AnimationClip*, std::vector<int>>> clipBindings_;
  struct BoundBone {
    Ref<GameObject> object;
    Vector3 restPosition{0, 0, 0};
    Quaternion restRotation{1, 0, 0, 0};
  };
  std::vector<BoundBone> boneObjects_;  // by HumanBone; empty when nothing is bound
  void WriteBones();
  mutable std::unordered_set<int32_t> warned_;
  Ref<Animator> self_;
};

}  // namespace pw
