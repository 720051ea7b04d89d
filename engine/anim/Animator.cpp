#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace pw {

namespace {
constexpr int kMaxLoopsPerUpdate = 64;  // bounds work when a huge step wraps a short clip

RootPose RootInverse(const RootPose& d) {
  RootPose zero;
  return RootDelta(d, zero);
}

RootPose RootScale(const RootPose& d, float w) { return {d.position * w, d.yaw * w}; }

RootPose RootAdd(const RootPose& a, const RootPose& b) { return {a.position + b.position, a.yaw + b.yaw}; }

RootPose RootLerp(const RootPose& a, const RootPose& b, float t) {
  return {a.position + (b.position - a.position) * t, a.yaw + (b.yaw - a.yaw) * t};
}

// Root change of a clip from s0 to s1 seconds (unwrapped), looping or clamped.
RootPose ClipRootDelta(const AnimationClip& c, float s0, float s1) {
  if (!c.hasRootMotion || s0 == s1) return {};
  if (s1 < s0) return RootInverse(ClipRootDelta(c, s1, s0));
  const float len = c.length;
  if (!c.loop) return RootDelta(c.SampleRoot(std::clamp(s0, 0.0f, len)), c.SampleRoot(std::clamp(s1, 0.0f, len)));
  const float n0 = std::floor(s0 / len), n1 = std::floor(s1 / len);
  const float f0 = s0 - n0 * len, f1 = s1 - n1 * len;
  if (n0 == n1) return RootDelta(c.SampleRoot(f0), c.SampleRoot(f1));
  const RootPose start = c.SampleRoot(0), end = c.SampleRoot(len);
  RootPose d = RootDelta(c.SampleRoot(f0), end);
  const RootPose cycle = RootDelta(start, end);
  int whole = static_cast<int>(std::min(n1 - n0 - 1.0f, static_cast<float>(kMaxLoopsPerUpdate)));
  for (int k = 0; k < whole; ++k) d = RootCompose(d, cycle);
  return RootCompose(d, RootDelta(start, c.SampleRoot(f1)));
}

Quaternion AlignTo(const Quaternion& ref, const Quaternion& q) { return glm::dot(ref, q) < 0 ? -q : q; }

Quaternion NLerp(const Quaternion& a, const Quaternion& b, float t) {
  Quaternion bb = AlignTo(a, b);
  return glm::normalize(a * (1.0f - t) + bb * t);
}

bool IsBuiltinTransformProperty(std::string_view p) {
  return p == "localPosition" || p == "localEulerAngles" || p == "localScale" || p == "position" ||
         p == "eulerAngles";
}
}  // namespace

Animator::Animator() = default;

Animator::Animator(std::shared_ptr<const AnimatorController> c) { SetController(std::move(c)); }

Animator::~Animator() {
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
  }
  for (const auto& clip : controller_->clips()) {
    std::vector<int> map;
    for (const auto& pc : clip->properties) {
      int found = -1;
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
  if (int i = ParamIndex(id, AnimatorParameterType::Float, false); i >= 0) params_[i].f = v;
}

void Animator::SetFloat(int32_t id, float target, float dampTime, float deltaTime) {
  int i = ParamIndex(id, AnimatorParameterType::Float, false);
  if (i < 0) return;
  float& cur = params_[i].f;
  if (dampTime <= 0.0f) {
    cur = target;
    return;
  }
  // Exponential approach: reaches about 63 % of the gap in one damping time.
  cur += (target - cur) * (1.0f - std::exp(-deltaTime / dampTime));
}

void Animator::SetInteger(int32_t id, int v) {
  if (int i = ParamIndex(id, AnimatorParameterType::Int, false); i >= 0) params_[i].i = v;
}

void Animator::SetBool(int32_t id, bool v) {
  if (int i = ParamIndex(id, AnimatorParameterType::Bool, false); i >= 0) params_[i].b = v;
}

void Animator::SetTrigger(int32_t id) {
  if (int i = ParamIndex(id, AnimatorParameterType::Trigger, false); i >= 0) params_[i].b = true;
}

void Animator::ResetTrigger(int32_t id) {
  if (int i = ParamIndex(id, AnimatorParameterType::Trigger, false); i >= 0) params_[i].b = false;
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
  t.normalizedTime = l.duration > 0 ? std::min(l.elapsed / l.duration, 1.0f) : 1.0f;
  t.anyState = l.transition->source < 0;
  return t;
}

// ---- hooks -------------------------------------------------------------------------------------

void Animator::Enter(int li, const StatePlay& p) {
  if (p.state < 0) return;
  AnimatorStateInfo info = Info(li, p);
  for (auto& b : layers_[li].behaviours[p.state]) {
    b->OnStateEnter(*this, info, li);
    if (!Alive()) return;
  }
}

void Animator::Exit(int li, const StatePlay& p) {
  if (p.state < 0) return;
  AnimatorStateInfo info = Info(li, p);
  for (auto& b : layers_[li].behaviours[p.state]) {
    b->OnStateExit(*this, info, li);
    if (!Alive()) return;
  }
}

void Animator::UpdateHook(int li, const StatePlay& p) {
  if (p.state < 0 || p.enteredNow) return;
  AnimatorStateInfo info = Info(li, p);
  for (auto& b : layers_[li].behaviours[p.state]) {
    b->OnStateUpdate(*this, info, li);
    if (!Alive()) return;
  }
}

// ---- state machine -----------------------------------------------------------------------------

bool Animator::Mirrored(const AnimatorState& s) const {
  bool m = s.mirror;
  if (s.mirrorParameter >= 0) m = m != params_[s.mirrorParameter].b;
  return m;
}

float Animator::CycleOffset(const AnimatorState& s) const {
  return s.cycleOffset + (s.cycleOffsetParameter >= 0 ? params_[s.cycleOffsetParameter].f : 0.0f);
}

void Animator::CollectLeaves(const Motion& m, float w, std::vector<Leaf>& out) const {
  if (w <= 0.0f) return;
  switch (m.kind) {
    case Motion::Kind::None:
      return;
    case Motion::Kind::Clip:
      out.push_back({m.clip.get(), w});
      return;
    case Motion::Kind::Blend1D: {
      const auto& ch = m.children;
      const float x = params_[m.paramX].f;
      if (ch.size() == 1 || x <= ch.front().threshold) return CollectLeaves(*ch.front().motion, w, out);
      if (x >= ch.back().threshold) return CollectLeaves(*ch.back().motion, w, out);
      for (size_t i = 0; i + 1 < ch.size(); ++i) {
        float a = ch[i].threshold, b = ch[i + 1].threshold;
        if (x >= a && x <= b) {
          float t = b > a ? (x - a) / (b - a) : 0.0f;
          CollectLeaves(*ch[i].motion, w * (1.0f - t), out);
          CollectLeaves(*ch[i + 1].motion, w * t, out);
          return;
        }
      }
      return;
    }
    case Motion::Kind::Blend2D: {
      // Gradient-band interpolation over freely placed children: each child's weight falls
      // from 1 at its own position to 0 at every other child's; exact at the corners.
      const Vector2 p{params_[m.paramX].f, params_[m.paramY].f};
      const size_t n = m.children.size();
      float ws[32];
      const size_t count = std::min<size_t>(n, 32);
      float total = 0;
      for (size_t i = 0; i < count; ++i) {
        const Vector2 pi = m.children[i].position;
        float wi = 1.0f;
        for (size_t j = 0; j < count && wi > 0.0f; ++j) {
          if (i == j) continue;
          const Vector2 pij = m.children[j].position - pi;
          const float len2 = glm::dot(pij, pij);
          if (len2 < 1e-12f) continue;
          wi = std::min(wi, 1.0f - glm::dot(p - pi, pij) / len2);
        }
        ws[i] = std::max(wi, 0.0f);
        total += ws[i];
      }
      if (total <= 0.0f) return;
      for (size_t i = 0; i < count; ++i)
        if (ws[i] > 0.0f) CollectLeaves(*m.children[i].motion, w * ws[i] / total, out);
      return;
    }
  }
}

float Animator::StateLength(const AnimatorState& s) {
  if (s.motion.kind == Motion::Kind::None) return 1.0f;
  leaves_.clear();
  CollectLeaves(s.motion, 1.0f, leaves_);
  float len = 0, w = 0;
  for (const Leaf& l : leaves_) {
    len += l.clip->length * l.weight;
    w += l.weight;
  }
  return w > 0 && len > 0 ? len / w : 1.0f;
}

void Animator::Advance(int li, StatePlay& p, float dt) {
  if (p.state < 0) return;
  const AnimatorState& s = controller_->layers[li].states[p.state];
  p.length = StateLength(s);
  p.effSpeed = s.speed * (s.speedParameter >= 0 ? params_[s.speedParameter].f : 1.0f);
  p.prevTime = p.time;
  p.time += dt * p.effSpeed / p.length;
}

void Animator::FireEvents(int li, const StatePlay& p) {
  if (p.state < 0 || (p.time == p.prevTime && !p.fresh)) return;
  const AnimatorState& s = controller_->layers[li].states[p.state];
  // Events come from the clip that dominates the state, so a blend tree never calls one
  // operation twice for one moment.
  leaves_.clear();
  CollectLeaves(s.motion, 1.0f, leaves_);
  const AnimationClip* clip = nullptr;
  float best = -1;
  for (const Leaf& l : leaves_)
    if (l.weight > best) best = l.weight, clip = l.clip;
  if (!clip || clip->events.empty()) return;
  const float off = CycleOffset(s);
  const float len = clip->length;
  float a = (p.prevTime + off) * len, b = (p.time + off) * len;
  const bool forward = b >= a;
  if (!forward) std::swap(a, b);
  // Crossing window: (a, b] going forward, [a, b) going back; the start of a fresh play counts.
  std::vector<EventHit> hits = std::move(eventHits_);
  hits.clear();
  const int firstCycle = clip->loop ? static_cast<int>(std::floor(a / len)) : 0;
  const int lastCycle = clip->loop ? std::min(static_cast<int>(std::floor(b / len)), firstCycle + kMaxLoopsPerUpdate) : 0;
  for (int n = firstCycle; n <= lastCycle; ++n) {
    for (const AnimationEvent& e : clip->events) {
      const float t = static_cast<float>(n) * len + e.time;
      const bool inside = forward ? ((p.fresh ? t >= a : t > a) && t <= b) : (t >= a && (p.fresh ? t <= b : t < b));
      if (inside) hits.push_back({t, &e});
    }
  }
  if (!forward) std::reverse(hits.begin(), hits.end());
  GameObject* go = gameObject();
  if (hits.empty() || !go) {
    eventHits_ = std::move(hits);
    return;
  }
  std::vector<Ref<Component>> targets = std::move(eventTargets_);
  targets.clear();
  for (const auto& c : go->components())
    if (c.get() != this) targets.emplace_back(c.get());
  Ref<Animator> keep(this);
  for (const EventHit& h : hits) {
    bool handled = false;
    for (auto& r : targets) {
      Component* c = r.Get();
      if (!c || !c->isActiveAndEnabled() || c->IsDestroying()) continue;
      handled = c->ReceiveMessage(h.e->functionName, h.e->arg) || handled;
      if (!keep) return;
    }
    if (!handled && warned_.insert(AnimHash(h.e->functionName) ^ 0x5bd1e995).second)
      Log::Warn("Animator on \"" + go->name() + "\": no component takes the event \"" + h.e->functionName + "\"");
  }
  eventHits_ = std::move(hits);
  eventTargets_ = std::move(targets);
}

void Animator::StartLayer(int li) {
  LayerRun& l = layers_[li];
  if (l.started) return;
  l.started = true;
  l.cur = StatePlay{};
  l.cur.state = controller_->layers[li].defaultState;
  l.cur.enteredNow = true;
  l.cur.length = StateLength(controller_->layers[li].states[l.cur.state]);
  Enter(li, l.cur);
}

void Animator::ApplyPending(int li) {
  LayerRun& l = layers_[li];
  if (!l.pending.active) return;
  PendingRequest r = l.pending;
  l.pending.active = false;
  const AnimatorLayer& L = controller_->layers[li];
  StatePlay target;
  target.state = r.state;
  target.time = r.time;
  target.enteredNow = true;
  target.length = StateLength(L.states[r.state]);
  if (r.crossFade && r.duration > 0.0f) {
    // Cross-fades run as a transition from what plays now (the next state, if fading already).
    AnimatorTransition& t = l.synthetic;
    StatePlay from = l.transition ? l.next : l.cur;
    StatePlay dropped = l.transition ? l.cur : StatePlay{};
    t = AnimatorTransition{};
    t.name = L.states[from.state].name + " -> " + L.states[r.state].name;
    t.nameHash = AnimHash(t.name);
    t.source = from.state;
    t.destination = r.state;
    t.fixedDuration = r.fixed;
    t.duration = r.duration;
    l.cur = from;
    l.next = target;
    l.transition = &t;
    l.elapsed = 0;
    float speed = std::fabs(from.effSpeed) > 1e-6f ? std::fabs(from.effSpeed) : 1.0f;
    l.duration = r.fixed ? r.duration : r.duration * from.length / speed;
    Enter(li, l.next);
    if (!Alive()) return;
    if (dropped.state >= 0) Exit(li, dropped);
    return;
  }
  StatePlay oldCur = l.cur, oldNext = l.next;
  bool hadNext = l.transition != nullptr;
  l.cur = target;
  l.transition = nullptr;
  Enter(li, l.cur);
  if (!Alive()) return;
  Exit(li, oldCur);
  if (!Alive()) return;
  if (hadNext) Exit(li, oldNext);
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    const ParamValue& v = params_[c.parameter];
    const auto type = controller_->parameters[c.parameter].type;
    const float x = type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
    switch (c.mode) {
      case ConditionMode::Greater: if (!(x > c.threshold)) return false; break;
      case ConditionMode::Less: if (!(x < c.threshold)) return false; break;
      case ConditionMode::Equals: if (v.i != static_cast<int>(std::lround(c.threshold))) return false; break;
      case ConditionMode::NotEqual: if (v.i == static_cast<int>(std::lround(c.threshold))) return false; break;
      case ConditionMode::If: if (!v.b) return false; break;
      case ConditionMode::IfNot: if (v.b) return false; break;
    }
  }
  return true;
}

bool Animator::ExitTimeReached(int li, const AnimatorTransition& t, const StatePlay& src) const {
  if (!t.hasExitTime) return true;
  if (src.state < 0) return false;
  const AnimatorState& s = controller_->layers[li].states[src.state];
  // Below 1 on a looping state the exit point comes round once per loop; otherwise it holds from
  // the moment it is reached.
  if (s.loop && t.exitTime < 1.0f) {
    if (src.time == src.prevTime) return false;
    return std::floor(src.time - t.exitTime) > std::floor(src.prevTime - t.exitTime);
  }
  return src.time >= t.exitTime;
}

const AnimatorTransition* Animator::FindTransition(int li, bool inTransition, bool& fromDestination) {
  LayerRun& l = layers_[li];
  const AnimatorLayer& L = controller_->layers[li];
  auto valid = [&](int ti, const StatePlay& src) {
    const AnimatorTransition& t = L.transitions[ti];
    if (&t == l.transition) return false;
    if (t.source < 0 && !t.canTransitionToSelf && t.destination == (inTransition ? l.next.state : l.cur.state))
      return false;
    return ExitTimeReached(li, t, src) && ConditionsHold(t);
  };
  if (!inTransition) {
    fromDestination = false;
    for (int ti : L.anyStateTransitions)
      if (valid(ti, l.cur)) return &L.transitions[ti];
    for (int ti : L.states[l.cur.state].transitions)
      if (valid(ti, l.cur)) return &L.transitions[ti];
    return nullptr;
  }
  const AnimatorTransition& running = *l.transition;
  if (running.interruption == InterruptionSource::None) return nullptr;
  for (int ti : L.anyStateTransitions)
    if (valid(ti, l.next)) {
      fromDestination = true;
      return &L.transitions[ti];
    }
  auto fromSource = [&]() -> const AnimatorTransition* {
    if (running.source < 0 || l.cur.state != running.source) return nullptr;
    for (int ti : L.states[l.cur.state].transitions) {
      // Ordered interruption: only transitions listed before the running one may cut in.
      if (running.orderedInterruption && &L.transitions[ti] == l.transition) break;
      if (valid(ti, l.cur)) {
        fromDestination = false;
        return &L.transitions[ti];
      }
    }
    return nullptr;
  };
  auto fromDest = [&]() -> const AnimatorTransition* {
    for (int ti : L.states[l.next.state].transitions)
      if (valid(ti, l.next)) {
        fromDestination = true;
        return &L.transitions[ti];
      }
    return nullptr;
  };
  switch (running.interruption) {
    case InterruptionSource::Source: return fromSource();
    case InterruptionSource::Destination: return fromDest();
    case InterruptionSource::SourceThenDestination: if (auto* t = fromSource()) return t; return fromDest();
    case InterruptionSource::DestinationThenSource: if (auto* t = fromDest()) return t; return fromSource();
    default: return nullptr;
  }
}

void Animator::StartTransition(int li, const AnimatorTransition& t, bool fromDestination) {
  LayerRun& l = layers_[li];
  for (const AnimatorCondition& c : t.conditions)
    if (controller_->parameters[c.parameter].type == AnimatorParameterType::Trigger) params_[c.parameter].b = false;
  const AnimatorLayer& L = controller_->layers[li];
  StatePlay dest;
  dest.state = t.destination;
  dest.time = t.offset;
  dest.enteredNow = true;
  dest.length = StateLength(L.states[t.destination]);
  const bool interrupting = l.transition != nullptr;
  StatePlay dropped;
  if (interrupting) {
    if (fromDestination) {
      dropped = l.cur;
      l.cur = l.next;
    } else {
      dropped = l.next;
    }
  }
  const StatePlay& src = l.cur;
  const float spd = std::fabs(src.effSpeed) > 1e-6f ? std::fabs(src.effSpeed) : 1.0f;
  const float dur = t.fixedDuration ? t.duration : t.duration * src.length / spd;
  if (dur <= 0.0f) {
    StatePlay old = l.cur;
    l.cur = dest;
    l.next = StatePlay{};
    l.transition = nullptr;
    Enter(li, l.cur);
    if (!Alive()) return;
    Exit(li, old);
  } else {
    l.next = dest;
    l.transition = &t;
    l.elapsed = 0;
    l.duration = dur;
    Enter(li, l.next);
  }
  if (!Alive()) return;
  if (interrupting) Exit(li, dropped);
}

void Animator::CompleteTransition(int li) {
  LayerRun& l = layers_[li];
  StatePlay old = l.cur;
  l.cur = l.next;
  l.next = StatePlay{};
  l.transition = nullptr;
  Exit(li, old);
}

// ---- root motion -------------------------------------------------------------------------------

RootPose Animator::PlayRoot(const StatePlay& p, float& presence) {
  presence = 0;
  RootPose sum;
  if (p.state < 0) return sum;
  const AnimatorState& s = controller_->layers[playLayer_].states[p.state];
  leaves_.clear();
  CollectLeaves(s.motion, 1.0f, leaves_);
  const float off = CycleOffset(s);
  const bool mirror = Mirrored(s);
  for (const Leaf& leaf : leaves_) {
    if (!leaf.clip->hasRootMotion) continue;
    const float len = leaf.clip->length;
    RootPose d = ClipRootDelta(*leaf.clip, (p.prevTime + off) * len, (p.time + off) * len);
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

Vector3 Animator::velocity() const { return lastDt_ > 0 ? deltaPosition_ / lastDt_ : Vector3(0); }

void Animator::ApplyBuiltinRootMotion() {
  Transform& t = transform();
  t.SetPosition(t.position() + deltaPosition_);
  t.SetRotation(t.rotation() * deltaRotation_);
}

void Animator::DispatchMove() {
  GameObject* go = gameObject();
  rootMotionRead_ = false;
  inMoveHook_ = true;
  for (size_t i = 0; i < go->components().size(); ++i) {
    Component* c = go->components()[i].get();
    if (c == this || !c->isActiveAndEnabled() || c->IsDestroying()) continue;
    c->OnAnimatorMove();
    if (!Alive()) return;
  }
  inMoveHook_ = false;
  if (applyRootMotion && !rootMotionRead_) ApplyBuiltinRootMotion();
}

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
        float sec = (p.time + off) * len;
        sec = leaf.clip->loop ? sec - std::floor(sec / len) * len : std::clamp(sec, 0.0f, len);
        HumanPose sp;
        leaf.clip->SamplePose(sec, sp);
        if (mirror) sp = sp.Mirrored();
        for (int b = 0; b < kHumanBoneCount; ++b) {
          const Quaternion& q = sp.rotations[b];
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
    const float ew = lw * std::min(presence, 1.0f);
    hips /= presence;
    for (int b = 0; b < kHumanBoneCount; ++b) {
      if (!(L.boneMask & (1u << b))) continue;
      float len = glm::length(sum[b]);
      Quaternion q = len > 1e-6f ? sum[b] / len : Quaternion(1, 0, 0, 0);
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
  for (auto& g : ik_) g.positionWeight = g.rotationWeight = 0;
  lookAt_.weight = 0;
  GameObject* go = gameObject();
  for (int li = 0; li < layerCount(); ++li) {
    if (!controller_->layers[li].ikPass) continue;
    for (size_t i = 0; i < go->components().size(); ++i) {
      Component* c = go->components()[i].get();
      if (c == this || !c->isActiveAndEnabled() || c->IsDestroying()) continue;
      c->OnAnimatorIK(li);
      if (!Alive()) return;
    }
  }
  const Transform& tr = transform();
  const Quaternion inv = glm::inverse(tr.rotation());
  const Vector3 origin = tr.position();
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
    Transform* parent = p < 0 ? &transform() : &made[p]->transform();
    GameObject* go = GameObject::Create(std::string(HumanBoneName(static_cast<HumanBone>(i))), parent);
    go->transform().SetLocalPosition(rig.Offset(i));
    made[i] = go;
  }
  BindBones(transform());
}

int Animator::BindBones(Transform& root) {
  boneObjects_.assign(kHumanBoneCount, BoundBone{});
  int found = 0;
  std::vector<Transform*> stack{&root};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    if (auto bone = HumanBoneFromName(t->gameObject()->name()); bone && !boneObjects_[BoneIndex(*bone)].object) {
      boneObjects_[BoneIndex(*bone)] = {Ref<GameObject>(t->gameObject()), t->localPosition(), t->localRotation()};
      ++found;
    }
    for (Transform* c : t->children()) stack.push_back(c);
  }
  if (found == 0) boneObjects_.clear();
  return found;
}

void Animator::WriteBones() {
  for (int i = 0; i < static_cast<int>(boneObjects_.size()); ++i) {
    GameObject* bo = boneObjects_[i].object.Get();
    if (!bo) continue;
    bo->transform().SetLocalRotation(boneObjects_[i].restRotation * pose_.rotations[i]);
    if (i == BoneIndex(HumanBone::Hips)) bo->transform().SetLocalPosition(boneObjects_[i].restPosition + pose_.hipsOffset);
  }
}

Transform* Animator::GetBoneTransform(HumanBone b) const {
  if (boneObjects_.empty()) return nullptr;
  GameObject* go = boneObjects_[BoneIndex(b)].object.Get();
  return go ? &go->transform() : nullptr;
}

// ---- properties --------------------------------------------------------------------------------

void Animator::EvaluateProperties() {
  if (bindings_.empty()) return;
  const size_t n = bindings_.size();
  propSum_.assign(n, Vector4(0));
  propW_.assign(n, 0.0f);
  for (auto& b : bindings_) b.has = false;
  for (int li = 0; li < layerCount(); ++li) {
    const AnimatorLayer& L = controller_->layers[li];
    LayerRun& l = layers_[li];
    const float lw = li == 0 ? 1.0f : l.weight;
    std::fill(propSum_.begin(), propSum_.end(), Vector4(0));
    std::fill(propW_.begin(), propW_.end(), 0.0f);
    auto addPlay = [&](const StatePlay& p, float w) {
      if (p.state < 0 || w <= 0.0f) return;
      const AnimatorState& s = L.states[p.state];
      leaves_.clear();
      CollectLeaves(s.motion, w, leaves_);
      const float off = CycleOffset(s);
      for (const Leaf& leaf : leaves_) {
        const std::vector<int>* map = nullptr;
        for (const auto& cb : clipBindings_)
          if (cb.first == leaf.clip) map = &cb.second;
        if (!map) continue;
        const float len = leaf.clip->length;
        float sec = (p.time + off) * len;
        sec = leaf.clip->loop ? sec - std::floor(sec / len) * len : std::clamp(sec, 0.0f, len);
        for (size_t k = 0; k < map->size(); ++k) {
          const PropertyCurves& pc = leaf.clip->properties[k];
          Vector4 v(0);
          for (size_t ch = 0; ch < pc.channels.size(); ++ch) v[static_cast<int>(ch)] = pc.channels[ch].Evaluate(sec);
          propSum_[(*map)[k]] += v * leaf.weight;
          propW_[(*map)[k]] += leaf.weight;
        }
      }
    };
    const float tw = l.transition ? (l.duration > 0 ? Mathf::Clamp01(l.elapsed / l.duration) : 1.0f) : 0.0f;
    addPlay(l.cur, 1.0f - tw);
    if (l.transition) addPlay(l.next, tw);
    for (size_t i = 0; i < n; ++i) {
      if (propW_[i] <= 0.0f) continue;
      const Vector4 avg = propSum_[i] / propW_[i];
      const float k = lw * std::min(propW_[i], 1.0f);
      PropertyBinding& b = bindings_[i];
      if (!b.has) {
        // The share of states that leave the property alone holds its current value, so a blend
        // into a state with the curve starts where the property is and one out of it holds.
        b.has = true;
        if (k >= 1.0f || !ReadProperty(b, b.value)) {
          b.value = avg;
          continue;
        }
      }
      b.value += (avg - b.value) * k;
    }
  }
  for (auto& b : bindings_) {
    if (!b.has) continue;
    ApplyProperty(b);
    if (!Alive()) return;
  }
}

GameObject* Animator::PropertyTarget(PropertyBinding& b) {
  if (!b.resolved || !b.target) {
    b.resolved = true;
    GameObject* go = gameObject();
    if (!b.path.empty()) {
      Transform* t = transform().Find(b.path);
      go = t ? t->gameObject() : nullptr;
    }
    b.target.Reset(go);
  }
  return b.target.Get();
}

bool Animator::ReadProperty(PropertyBinding& b, Vector4& out) {
  GameObject* go = PropertyTarget(b);
  if (!go) return false;
  if (IsBuiltinTransformProperty(b.property)) {
    const Transform& t = go->transform();
    Vector3 v = b.property == "localPosition"      ? t.localPosition()
                : b.property == "localEulerAngles" ? t.localEulerAngles()
                : b.property == "localScale"       ? t.localScale()
                : b.property == "position"         ? t.position()
                                                   : t.eulerAngles();
    out = Vector4(v, 0);
    return true;
  }
  for (size_t i = 0; i < go->components().size(); ++i) {
    AnimatedValue v;
    if (auto* ap = dynamic_cast<IAnimatedProperties*>(go->components()[i].get()); ap && ap->GetAnimatedProperty(b.property, v)) {
      out = Vector4(v.x, v.y, v.z, v.w);
      return true;
    }
  }
  return false;
}

void Animator::ApplyProperty(PropertyBinding& b) {
  GameObject* go = PropertyTarget(b);
  auto warn = [&](const std::string& why) {
    if (b.warned) return;
    b.warned = true;
    Log::Warn("Animator on \"" + gameObject()->name() + "\": property \"" + b.path + ":" + b.property + "\" " + why);
  };
  if (!go) return warn("has no target object");
  const Vector4& v = b.value;
  const Vector3 v3(v.x, v.y, v.z);
  if (IsBuiltinTransformProperty(b.property)) {
    Transform& t = go->transform();
    if (b.property == "localPosition") t.SetLocalPosition(v3);
    else if (b.property == "localEulerAngles") t.SetLocalEulerAngles(v3);
    else if (b.property == "localScale") t.SetLocalScale(v3);
    else if (b.property == "position") t.SetPosition(v3);
    else t.SetEulerAngles(v3);
    return;
  }
  const AnimatedValue av{v.x, v.y, v.z, v.w, b.size};
  for (size_t i = 0; i < go->components().size(); ++i) {
    Component* c = go->components()[i].get();
    if (c->IsDestroying()) continue;
    if (auto* ap = dynamic_cast<IAnimatedProperties*>(c); ap && ap->SetAnimatedProperty(b.property, av)) return;
  }
  warn("is taken by no component");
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
      l.elapsed += std::fabs(d);
    }
    float presence = 0;
    RootPose lr = LayerRoot(li, presence);
    const AnimatorLayer& L = controller_->layers[li];
    if (presence > 0 && L.maskRoot) {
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
  deltaPosition_ = transform().rotation() * root.position;
  deltaRotation_ = Quat::AngleAxis(root.yaw, Vec3::Up);
  DispatchMove();
  if (!Alive()) return;
  poseEvaluated_ = cullingMode == AnimatorCullingMode::AlwaysAnimate || visible_;
  if (poseEvaluated_) {
    EvaluatePose();
    RunIK();
    if (!Alive()) return;
    WriteBones();
  }
  EvaluateProperties();
}

}  // namespace pw
