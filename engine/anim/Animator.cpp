/*
 * Runs one update per Evaluate call: each layer in turn advances its states, adds its root motion,
 * fires events and hooks and looks for a transition, and then the object is moved, posed and given
 * its property values. Parameter setters and playback requests only store values that a later
 * update reads. Bind sizes the runtime arrays from the controller, so one index serves both sides.
 * Hooks may destroy the animator, hence the Alive check after calls that can reach them, or swap
 * its controller, which waits for the next update.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <bit>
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

// Gives the start pose as seen from the end of d. Moving 2 along +z while turning 90 degrees
// inverts to position (2, 0, 0) and yaw -90, not to a plain sign change.
RootPose RootInverse(const RootPose& d) {
  RootPose zero;
  return RootDelta(d, zero);
}

RootPose RootScale(const RootPose& d, float w) { return {d.position * w, d.yaw * w}; }

// Adds component by component, which suits weighted sums of simultaneous motions. Motions that
// follow one another need RootCompose, since the first one's yaw turns the second one's position.
RootPose RootAdd(const RootPose& a, const RootPose& b) { return {a.position + b.position, a.yaw + b.yaw}; }

// Yaw is blended as a plain number without wrapping: halfway from 350 to 10 is 180. These are
// changes in yaw, not headings.
RootPose RootLerp(const RootPose& a, const RootPose& b, float t) {
  return {a.position + (b.position - a.position) * t, a.yaw + (b.yaw - a.yaw) * t};
}

// Root change of a clip from s0 to s1 seconds (unwrapped), looping or clamped; `sample(t)` gives
// the clip's root pose at t.
template <class F>
RootPose ClipRootDelta(const AnimationClip& c, float s0, float s1, F&& sample) {
  if (!c.hasRootMotion || s0 == s1) return {};
  // Playing backwards is the forward change undone, so the code below can assume s0 < s1.
  if (s1 < s0) return RootInverse(ClipRootDelta(c, s1, s0, sample));
  const float len = c.length;
  if (!c.loop) return RootDelta(sample(std::clamp(s0, 0.0f, len)), sample(std::clamp(s1, 0.0f, len)));
  // Splits the span into the rest of the first cycle, whole cycles and the start of the last one.
  // For a 2 s loop from 1.5 to 5: n0 = 0, n1 = 2, f0 = 1.5, f1 = 1, so 0.5 s, one whole cycle and
  // 1 s are composed. Floor also keeps f0 and f1 at or above zero for negative times.
  const float n0 = std::floor(s0 / len), n1 = std::floor(s1 / len);
  const float f0 = s0 - n0 * len, f1 = s1 - n1 * len;
  if (n0 == n1) return RootDelta(sample(f0), sample(f1));
  const RootPose start = sample(0), end = sample(len);
  RootPose d = RootDelta(sample(f0), end);
  const RootPose cycle = RootDelta(start, end);
  // The cap bounds the loop after a huge time step; whole cycles beyond it add no motion.
  int whole = static_cast<int>(std::min(n1 - n0 - 1.0f, static_cast<float>(kMaxLoopsPerUpdate)));
  for (int k = 0; k < whole; ++k) d = RootCompose(d, cycle);
  return RootCompose(d, RootDelta(start, sample(f1)));
}

}  // namespace

Animator::Animator() = default;

Animator::Animator(std::shared_ptr<const AnimatorController> c) { SetController(std::move(c)); }

Animator::~Animator() {
  // The system holds a raw pointer to this animator. Find is used because Get would add a system,
  // or need a current engine, during teardown.
  if (auto* s = AnimationSystem::Find()) s->Unregister(this);
}

void Animator::OnEnable() {
  self_.Reset(this);
  visible_ = Engine::HasCurrent() && !Engine::Current().headless() ? true : visible_;
  AnimationSystem::Get().Register(this);
}

void Animator::OnDisable() {
  if (auto* s = AnimationSystem::Find()) s->Unregister(this);
}

// ---- binding ---------------------------------------------------------------------------------

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
  // Binding now would destroy the layers and behaviours that the running update is still using.
  // The separate flag lets a null controller be pending too.
  if (evaluating_) {  // a hook swapped controllers: take it at the next update
    pendingController_ = std::move(c);
    hasPendingController_ = true;
    return;
  }
  controller_ = std::move(c);
  // Room for a frame's events up front, so the first one fired later allocates nothing.
  eventHits_.reserve(4);
  eventTargets_.reserve(8);
  Bind();
}

bool Animator::LoadController(std::string_view resourcePath) {
  std::string err;
  auto c = AnimatorController::Load(resourcePath, &err);
  if (!c) {
    Log::Warn("Animator: " + err);
    return false;
  }
  SetController(std::move(c));
  return true;
}

void Animator::Bind() {
  // Both caches are keyed by raw pointers into the old controller's data. They are dropped first,
  // since a new clip or motion could sit at the same address.
  rootSamples_.fill(RootSample{});
  unitLeavesOf_ = nullptr;
  params_.clear();
  layers_.clear();
  bindings_.clear();
  clipBindings_.clear();
  warned_.clear();
  if (!controller_) return;
  for (const auto& p : controller_->parameters) params_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  layers_.resize(controller_->layers.size());
  for (size_t li = 0; li < layers_.size(); ++li) {
    const AnimatorLayer& L = controller_->layers[li];
    LayerRun& run = layers_[li];
    // The base layer has full weight whatever the asset says; SetLayerWeight refuses layer 0 as
    // well.
    run.weight = li == 0 ? 1.0f : L.weight;
    run.behaviours.resize(L.states.size());
    for (size_t si = 0; si < L.states.size(); ++si) {
      for (const auto& desc : L.states[si].behaviours) {
        auto b = StateBehaviourRegistry::Create(desc.type, desc.fields);
        if (!b) {
          Log::Warn("Animator: state \"" + L.states[si].name + "\" names unknown behaviour \"" + desc.type + "\"");
          continue;
        }
        run.behaviours[si].push_back(std::move(b));
      }
    }
    // Builds a mask of the parameters that a list of transitions reads: conditions on parameters 0
    // and 3 give 9. ParamChanged sets the same bits in each layer's `changed`, so the two can be
    // compared. Parameters sharing the last bit can only cause a needless match, not a missed one.
    auto reads = [&](const std::vector<int>& list) {
      uint64_t m = 0;
      for (int ti : list)
        for (const AnimatorCondition& c : L.transitions[ti].conditions) m |= ParamBit(c.parameter);
      return m;
    };
    run.anyReads = reads(L.anyStateTransitions);
    run.stateReads.resize(L.states.size());
    for (size_t si = 0; si < L.states.size(); ++si) run.stateReads[si] = reads(L.states[si].transitions);
  }
  for (const auto& clip : controller_->clips()) {
    std::vector<int> map;
    for (const auto& pc : clip->properties) {
      int found = -1;
      // Clips that animate the same property of the same object share one binding, so their values
      // can be combined. The first clip to name it sets the channel count.
      for (size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i].path == pc.path && bindings_[i].property == pc.property) found = static_cast<int>(i);
      if (found < 0) {
        PropertyBinding b;
        b.path = pc.path;
        b.property = pc.property;
        b.size = static_cast<int>(pc.channels.size());
        bindings_.push_back(std::move(b));
        found = static_cast<int>(bindings_.size() - 1);
      }
      map.push_back(found);
    }
    // Entry k of the map is the binding index for the clip's property k, in the clip's own order.
    if (!map.empty()) clipBindings_.emplace_back(clip.get(), std::move(map));
  }
}

StateMachineBehaviour* Animator::AddStateBehaviour(int layer, std::string_view state,
                                                   std::unique_ptr<StateMachineBehaviour> b) {
  if (!controller_ || !b) return nullptr;
  int si = controller_->FindState(layer, AnimHash(state));
  if (si < 0) {
    Log::Warn("Animator: no state \"" + std::string(state) + "\" on layer " + std::to_string(layer));
    return nullptr;
  }
  auto& list = layers_[layer].behaviours[si];
  list.push_back(std::move(b));
  // The animator keeps ownership; the returned pointer is valid until the next Bind clears the
  // layers.
  return list.back().get();
}

std::vector<StateMachineBehaviour*> Animator::BehavioursOf(int layer, int32_t stateHash) const {
  std::vector<StateMachineBehaviour*> out;
  if (!controller_) return out;
  int si = controller_->FindState(layer, stateHash);
  if (si < 0) return out;
  for (auto& b : layers_[layer].behaviours[si]) out.push_back(b.get());
  return out;
}

// ---- parameters ------------------------------------------------------------------------------

int Animator::ParamIndex(int32_t id, AnimatorParameterType want, bool triggerOk) const {
  if (!controller_) return -1;
  int i = controller_->FindParameter(id);
  // Warnings are limited per hash, not per kind of problem, and start afresh after Bind. The
  // getters come through here too, which is why warned_ is mutable.
  auto warnOnce = [&](const std::string& msg) {
    if (warned_.insert(id).second) Log::Warn("Animator on \"" + (gameObject() ? gameObject()->name() : std::string("?")) + "\": " + msg);
  };
  if (i < 0) {
    warnOnce("no parameter with hash " + std::to_string(id));
    return -1;
  }
  auto t = controller_->parameters[i].type;
  bool ok = t == want || (triggerOk && t == AnimatorParameterType::Trigger);
  if (!ok) {
    warnOnce("parameter \"" + controller_->parameters[i].name + "\" has another type");
    return -1;
  }
  return i;
}

bool Animator::HasParameter(int32_t id) const { return controller_ && controller_->FindParameter(id) >= 0; }

void Animator::SetFloat(int32_t id, float v) {
  int i = ParamIndex(id, AnimatorParameterType::Float, false);
  if (i < 0) return;
  // Compares bits, so storing the same NaN again counts as no change, while going from 0 to -0
  // counts as one. A change marks every layer for a new transition search and makes the cached
  // blend leaves stale.
  if (!SameBits(params_[i].f, v)) ParamChanged(i);
  params_[i].f = v;
}

// The result does not depend on how time is sliced while the target stays put. With dampTime 0.1,
// one step of 0.1 from 0 toward 10 gives 6.32; two steps of 0.05 give 3.93 and then 6.32.
void Animator::SetFloat(int32_t id, float target, float dampTime, float deltaTime) {
  int i = ParamIndex(id, AnimatorParameterType::Float, false);
  if (i < 0) return;
  float& cur = params_[i].f;
  const float was = cur;
  // Also keeps a zero damping time out of the division below.
  if (dampTime <= 0.0f) {
    cur = target;
  } else {
    // Exponential approach: reaches about 63 % of the gap in one damping time.
    cur += (target - cur) * (1.0f - std::exp(-deltaTime / dampTime));
  }
  if (!SameBits(cur, was)) ParamChanged(i);
}

void Animator::SetInteger(int32_t id, int v) {
  if (int i = ParamIndex(id, AnimatorParameterType::Int, false); i >= 0 && params_[i].i != v) {
    params_[i].i = v;
    ParamChanged(i);
  }
}

void Animator::SetBool(int32_t id, bool v) {
  if (int i = ParamIndex(id, AnimatorParameterType::Bool, false); i >= 0 && params_[i].b != v) {
    params_[i].b = v;
    ParamChanged(i);
  }
}

// Setting a trigger that is already set does nothing, so repeated calls before it is cleared do
// not add up.
void Animator::SetTrigger(int32_t id) {
  if (int i = ParamIndex(id, AnimatorParameterType::Trigger, false); i >= 0 && !params_[i].b) {
    params_[i].b = true;
    ParamChanged(i);
  }
}

void Animator::ResetTrigger(int32_t id) {
  if (int i = ParamIndex(id, AnimatorParameterType::Trigger, false); i >= 0 && params_[i].b) {
    params_[i].b = false;
    ParamChanged(i);
  }
}

float Animator::GetFloat(int32_t id) const {
  int i = ParamIndex(id, AnimatorParameterType::Float, false);
  return i >= 0 ? params_[i].f : 0.0f;
}

int Animator::GetInteger(int32_t id) const {
  int i = ParamIndex(id, AnimatorParameterType::Int, false);
  return i >= 0 ? params_[i].i : 0;
}

bool Animator::GetBool(int32_t id) const {
  int i = ParamIndex(id, AnimatorParameterType::Bool, true);
  return i >= 0 && params_[i].b;
}

// ---- requests and queries -----------------------------------------------------------------------

int Animator::Request(int32_t stateHash, int layer, float normalizedTime, bool crossFade, bool fixed, float duration) {
  if (!controller_) return -1;
  for (int li = 0; li < layerCount(); ++li) {
    if (layer >= 0 && li != layer) continue;
    int si = controller_->FindState(li, stateHash);
    if (si < 0) continue;
    // Each layer holds one request, so a later Play or CrossFade before the next update replaces
    // the earlier one.
    layers_[li].pending = {true, si, normalizedTime, crossFade, fixed, duration};
    return li;
  }
  if (warned_.insert(stateHash).second) Log::Warn("Animator: Play of an unknown state");
  return -1;
}

void Animator::Play(int32_t stateHash, int layer, float normalizedTime) {
  Request(stateHash, layer, normalizedTime, false, false, 0);
}

void Animator::CrossFade(int32_t stateHash, float normalizedDuration, int layer, float normalizedOffset) {
  Request(stateHash, layer, normalizedOffset, true, false, normalizedDuration);
}

void Animator::CrossFadeInFixedTime(int32_t stateHash, float seconds, int layer, float normalizedOffset) {
  Request(stateHash, layer, normalizedOffset, true, true, seconds);
}

int Animator::layerCount() const { return static_cast<int>(layers_.size()); }

int Animator::GetLayerIndex(std::string_view name) const { return controller_ ? controller_->FindLayer(name) : -1; }

float Animator::GetLayerWeight(int layer) const {
  return layer >= 0 && layer < layerCount() ? layers_[layer].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float w) {
  if (layer > 0 && layer < layerCount()) layers_[layer].weight = Mathf::Clamp01(w);
}

bool Animator::HasState(int layer, int32_t stateHash) const {
  return controller_ && controller_->FindState(layer, stateHash) >= 0;
}

AnimatorStateInfo Animator::Info(int li, const StatePlay& p) const {
  AnimatorStateInfo info;
  if (p.state < 0) return info;
  const AnimatorState& s = controller_->layers[li].states[p.state];
  info.shortNameHash = s.nameHash;
  info.fullPathHash = s.fullPathHash;
  info.tagHash = s.tagHash;
  info.normalizedTime = p.time;
  info.length = p.length;
  info.speed = s.speed;
  info.speedMultiplier = s.speedParameter >= 0 ? params_[s.speedParameter].f : 1.0f;
  info.loop = s.loop;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  const LayerRun& l = layers_[layer];
  // Before the first update the layer has no current state, so the default state is reported at
  // time 0, with StatePlay's initial length of 1 rather than a computed one.
  if (!l.started) {
    StatePlay p;
    p.state = controller_->layers[layer].defaultState;
    return Info(layer, p);
  }
  return Info(layer, l.cur);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount() || !layers_[layer].transition) return {};
  return Info(layer, layers_[layer].next);
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < layerCount() && layers_[layer].transition != nullptr;
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layer) const {
  if (!IsInTransition(layer)) return {};
  const LayerRun& l = layers_[layer];
  AnimatorTransitionInfo t;
  t.nameHash = l.transition->nameHash;
  t.duration = l.duration;
  // A transition without duration reports as complete, which also avoids dividing by zero.
  t.normalizedTime = l.duration > 0 ? std::min(l.elapsed / l.duration, 1.0f) : 1.0f;
  t.anyState = l.transition->source < 0;
  return t;
}

// ---- hooks -------------------------------------------------------------------------------------

void Animator::Enter(int li, const StatePlay& p) {
  if (p.state < 0 || layers_[li].behaviours[p.state].empty()) return;
  // Taken once before the loop, so the state's behaviours all get the same snapshot even if one
  // changes a parameter.
  AnimatorStateInfo info = Info(li, p);
  for (auto& b : layers_[li].behaviours[p.state]) {
    b->OnStateEnter(*this, info, li);
    // Once a hook has destroyed the animator, the list being walked is gone too, so the loop must
    // not take another step.
    if (!Alive()) return;
  }
}

void Animator::Exit(int li, const StatePlay& p) {
  if (p.state < 0 || layers_[li].behaviours[p.state].empty()) return;
  AnimatorStateInfo info = Info(li, p);
  for (auto& b : layers_[li].behaviours[p.state]) {
    b->OnStateExit(*this, info, li);
    if (!Alive()) return;
  }
}

void Animator::UpdateHook(int li, const StatePlay& p) {
  // A state entered in this update had its OnStateEnter just now; its first OnStateUpdate comes an
  // update later.
  if (p.state < 0 || p.enteredNow || layers_[li].behaviours[p.state].empty()) return;
  AnimatorStateInfo info = Info(li, p);
  for (auto& b : layers_[li].behaviours[p.state]) {
    b->OnStateUpdate(*this, info, li);
    if (!Alive()) return;
  }
}

// ---- root motion -------------------------------------------------------------------------------

RootPose Animator::SampleRoot(const AnimationClip& clip, float seconds) {
  // This update's end is the next one's start, and a loop's ends come round each cycle: the
  // same clip at the same time (to the bit) is the same pose.
  const uint32_t bits = std::bit_cast<uint32_t>(seconds);
  for (const RootSample& m : rootSamples_)
    if (m.clip == &clip && m.bits == bits) return m.pose;
  RootSample& m = rootSamples_[nextRootSample_];
  // Replaces entries in rotation, so the oldest sample goes first.
  nextRootSample_ = (nextRootSample_ + 1) % rootSamples_.size();
  m = {&clip, bits, clip.SampleRoot(seconds)};
  return m.pose;
}

// Returns the weighted sum of the root changes of the state's clips. `presence` receives the total
// weight of the clips that have root motion, which lets LayerRoot normalise the sum.
RootPose Animator::PlayRoot(const StatePlay& p, float& presence) {
  presence = 0;
  RootPose sum;
  if (p.state < 0) return sum;
  const AnimatorState& s = controller_->layers[playLayer_].states[p.state];
  const float off = CycleOffset(s);
  const bool mirror = Mirrored(s);
  for (const Leaf& leaf : UnitLeaves(s.motion)) {
    // Such a clip adds neither motion nor presence, so it does not count as standing still.
    if (!leaf.clip->hasRootMotion) continue;
    const float len = leaf.clip->length;
    // State time is normalised and scaled by each clip's own length, which keeps blended clips in
    // phase. Going from 0.25 to 0.5 covers 0.5 to 1 s of a 2 s clip, but 0.25 to 0.5 s of a 1 s
    // clip.
    RootPose d = ClipRootDelta(*leaf.clip, (p.prevTime + off) * len, (p.time + off) * len,
                               [&](float t) { return SampleRoot(*leaf.clip, t); });
    // Reflecting left and right flips sideways movement and turning; height and forward movement
    // stay.
    if (mirror) {
      d.position.x = -d.position.x;
      d.yaw = -d.yaw;
    }
    sum = RootAdd(sum, RootScale(d, leaf.weight));
    presence += leaf.weight;
  }
  return sum;
}

RootPose Animator::LayerRoot(int li, float& presence) {
  LayerRun& l = layers_[li];
  // PlayRoot looks up the state through playLayer_, because a StatePlay does not know its layer.
  playLayer_ = li;
  presence = 0;
  const float tw = l.transition ? (l.duration > 0 ? Mathf::Clamp01(l.elapsed / l.duration) : 1.0f) : 0.0f;
  float pc = 0, pn = 0;
  RootPose c = PlayRoot(l.cur, pc);
  RootPose sum = RootScale(c, 1.0f - tw);
  presence = pc * (1.0f - tw);
  if (l.transition) {
    RootPose n = PlayRoot(l.next, pn);
    sum = RootAdd(sum, RootScale(n, tw));
    presence += pn * tw;
  }
  // Dividing by presence gives the average over the clips that do have root motion. A quarter into
  // a blend from a moving state to one without root curves, the sum is 0.75 of the motion and
  // presence is 0.75, so the full motion is returned; Evaluate then applies presence as a weight.
  return presence > 0 ? RootScale(sum, 1.0f / presence) : RootPose{};
}

Vector3 Animator::deltaPosition() const {
  if (inMoveHook_) rootMotionRead_ = true;
  return deltaPosition_;
}

Quaternion Animator::deltaRotation() const {
  if (inMoveHook_) rootMotionRead_ = true;
  return deltaRotation_;
}

// Reads the field directly, so asking for the velocity in OnAnimatorMove does not count as taking
// over the movement. lastDt_ is not scaled by `speed`, so faster playback gives a higher velocity.
Vector3 Animator::velocity() const { return lastDt_ > 0 ? deltaPosition_ / lastDt_ : Vector3(0); }

void Animator::ApplyBuiltinRootMotion() {
  Transform& t = transform();
  t.SetPosition(t.position() + deltaPosition_);
  // Multiplied on the right, the turn is about the object's own up axis; the position change is
  // already in world space.
  t.SetRotation(t.rotation() * deltaRotation_);
}

void Animator::DispatchMove() {
  GameObject* go = gameObject();
  rootMotionRead_ = false;
  inMoveHook_ = true;
  // The component list is read again at each step, because a hook may add or remove components.
  for (size_t i = 0; i < go->components().size(); ++i) {
    Component* c = go->components()[i].get();
    if (c == this || !c->TakesStep(kStepAnimatorMove) || !c->isActiveAndEnabled() || c->IsDestroying()) continue;
    c->OnAnimatorMove();
    if (!Alive()) return;
  }
  inMoveHook_ = false;
  // A hook that read either delta is taken to have moved the object itself; applying the motion
  // here as well would double it.
  if (applyRootMotion && !rootMotionRead_) ApplyBuiltinRootMotion();
}

// ---- the update --------------------------------------------------------------------------------

void Animator::Evaluate(float dt) {
  if (hasPendingController_ && !evaluating_) {
    hasPendingController_ = false;
    controller_ = std::move(pendingController_);
    Bind();
  }
  if (!controller_ || layers_.empty() || !gameObject()) return;
  self_.Reset(this);
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{evaluating_};
  evaluating_ = true;
  lastDt_ = dt;
  const float d = dt * speed;
  RootPose root;
  for (int li = 0; li < layerCount(); ++li) {
    LayerRun& l = layers_[li];
    // States entered at the end of the last update get their first OnStateUpdate now; those
    // entered below, before the update step, wait for the next one.
    l.cur.enteredNow = l.next.enteredNow = false;
    StartLayer(li);
    if (!Alive()) return;
    ApplyPending(li);
    if (!Alive()) return;
    Advance(li, l.cur, d);
    if (l.transition) {
      Advance(li, l.next, d);
      // Blend time counts up even when playback runs backwards, so a transition still ends at
      // negative speed.
      l.elapsed += std::fabs(d);
    }
    float presence = 0;
    // Must follow Advance, which sets this update's time span, and come before the transition
    // steps below, which can change the states being played.
    RootPose lr = LayerRoot(li, presence);
    const AnimatorLayer& L = controller_->layers[li];
    if (presence > 0 && L.maskRoot) {
      // A layer that only partly has root motion only partly overrides those below it. With layer
      // weight 0.5 and presence 0.6, w is 0.3: an overriding layer moves the result 30 % of the
      // way to its own motion, an additive one adds 30 % of it.
      const float w = (li == 0 ? 1.0f : l.weight) * std::min(presence, 1.0f);
      root = (li > 0 && L.blending == LayerBlending::Additive) ? RootAdd(root, RootScale(lr, w)) : RootLerp(root, lr, w);
    }
    FireEvents(li, l.cur);
    if (!Alive()) return;
    if (l.transition) FireEvents(li, l.next);
    if (!Alive()) return;
    l.cur.fresh = l.next.fresh = false;
    UpdateHook(li, l.cur);
    if (!Alive()) return;
    if (l.transition) UpdateHook(li, l.next);
    if (!Alive()) return;
    // Completing first lets the search below start from the destination state, so one update can
    // end a blend and begin the next. The new state is first advanced in the following update.
    if (l.transition && l.elapsed >= l.duration) {
      CompleteTransition(li);
      if (!Alive()) return;
    }
    bool fromDestination = false;
    if (const AnimatorTransition* t = FindTransition(li, l.transition != nullptr, fromDestination)) {
      StartTransition(li, *t, fromDestination);
      if (!Alive()) return;
    }
  }
  rootDelta_ = root;
  // The root change is in the object's frame, so it is turned by the rotation the object has
  // before this update's own turn.
  deltaPosition_ = transform().rotation() * root.position;
  deltaRotation_ = Quat::AngleAxis(root.yaw, Vec3::Up);
  // The object moves before posing, because IK goals are in world space and have to be met from
  // the new position.
  DispatchMove();
  if (!Alive()) return;
  poseEvaluated_ = cullingMode == AnimatorCullingMode::AlwaysAnimate || visible_;
  if (poseEvaluated_) {
    EvaluatePose();
    RunIK();
    if (!Alive()) return;
    // Comes after RunIK so that bound bone objects receive the pose with IK included.
    WriteBones();
  }
  // Runs for culled objects as well; only the pose and IK depend on visibility.
  EvaluateProperties();
}

}  // namespace pw
