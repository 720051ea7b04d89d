/*
 * Runs each layer's state machine: it advances play time, looks for transitions, starts and
 * finishes them, and fires clip events. A layer plays cur alone, or cur fading into next while its
 * transition pointer is set; the pose and property code reads the same fields to weight the two.
 * StartLayer has to run before a layer is searched, because the search indexes by the current
 * state. Enter and Exit can end the Animator, so code that goes on afterwards checks Alive first.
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

// ---- state machine -----------------------------------------------------------------------------

bool Animator::Mirrored(const AnimatorState& s) const {
  bool m = s.mirror;
  // The parameter flips the state's own setting rather than replacing it: a mirrored state with a
  // true parameter plays unmirrored.
  if (s.mirrorParameter >= 0) m = m != params_[s.mirrorParameter].b;
  return m;
}

float Animator::CycleOffset(const AnimatorState& s) const {
  return s.cycleOffset + (s.cycleOffsetParameter >= 0 ? params_[s.cycleOffsetParameter].f : 0.0f);
}

// Flattens a motion, which may be a nested blend tree, into weighted clips appended to out. The
// children of a blend share out w between them, so the leaf weights add up to w unless a branch
// holds no motion.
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
      // Needs at least one child, with thresholds in rising order. Outside their range the nearest
      // end child plays alone.
      if (ch.size() == 1 || x <= ch.front().threshold) return CollectLeaves(*ch.front().motion, w, out);
      if (x >= ch.back().threshold) return CollectLeaves(*ch.back().motion, w, out);
      for (size_t i = 0; i + 1 < ch.size(); ++i) {
        float a = ch[i].threshold, b = ch[i + 1].threshold;
        if (x >= a && x <= b) {
          // With thresholds 2 and 6 and x at 3, t is 0.25: the lower child gets 75% of w and the
          // upper 25%. Equal thresholds would divide by zero, so the lower child takes all.
          float t = b > a ? (x - a) / (b - a) : 0.0f;
          CollectLeaves(*ch[i].motion, w * (1.0f - t), out);
          CollectLeaves(*ch[i + 1].motion, w * t, out);
          return;
        }
      }
      // When x lies between the first and last threshold some pair brackets it, so only a NaN gets
      // here, and it adds no leaves.
      return;
    }
    case Motion::Kind::Blend2D: {
      // Gradient-band interpolation over freely placed children: each child's weight falls
      // from 1 at its own position to 0 at every other child's; exact at the corners.
      const Vector2 p{params_[m.paramX].f, params_[m.paramY].f};
      const size_t n = m.children.size();
      float ws[32];
      // The weights live in a fixed array, so children after the 32nd take no part.
      const size_t count = std::min<size_t>(n, 32);
      float total = 0;
      for (size_t i = 0; i < count; ++i) {
        const Vector2 pi = m.children[i].position;
        float wi = 1.0f;
        for (size_t j = 0; j < count && wi > 0.0f; ++j) {
          if (i == j) continue;
          const Vector2 pij = m.children[j].position - pi;
          const float len2 = glm::dot(pij, pij);
          // Children at the same spot have no direction between them; skipping the pair avoids a
          // division by zero and gives both equal weight.
          if (len2 < 1e-12f) continue;
          // Projects the point onto the line to child j and keeps the smallest result. With
          // children at (0,0) and (1,0) and the point at (0.25,0), the first gets 0.75 and the
          // second 0.25.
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

// The returned list is overwritten by a call for another motion, so don't hold on to it. The cache
// trusts paramVersion_: a parameter written without raising it would leave old weights here.
const std::vector<Animator::Leaf>& Animator::UnitLeaves(const Motion& m) {
  // A state's length, root motion and events each read its leaves in one update, from the same
  // parameters (a blend tree reads only those).
  if (unitLeavesOf_ != &m || unitLeavesVersion_ != paramVersion_) {
    unitLeaves_.clear();
    CollectLeaves(m, 1.0f, unitLeaves_);
    unitLeavesOf_ = &m;
    unitLeavesVersion_ = paramVersion_;
  }
  return unitLeaves_;
}

// Weighted mean clip length in seconds: clips of 1.1 s and 0.6 s at equal weight give 0.85 s. The
// result is never zero, falling back to 1, because Advance divides by it.
float Animator::StateLength(const AnimatorState& s) {
  if (s.motion.kind == Motion::Kind::None) return 1.0f;
  float len = 0, w = 0;
  for (const Leaf& l : UnitLeaves(s.motion)) {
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
  // Time counts cycles and isn't wrapped. A 0.1 s step at speed 2 in a 0.5 s state adds 0.4; a
  // negative speed runs it backwards. prevTime marks the start of the step for events and exit
  // times.
  p.time += dt * p.effSpeed / p.length;
}

void Animator::FireEvents(int li, const StatePlay& p) {
  if (p.state < 0 || (p.time == p.prevTime && !p.fresh)) return;
  const AnimatorState& s = controller_->layers[li].states[p.state];
  // Events come from the clip that dominates the state, so a blend tree never calls one
  // operation twice for one moment.
  const AnimationClip* clip = nullptr;
  float best = -1;
  for (const Leaf& l : UnitLeaves(s.motion))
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
      // Each cycle gets its own copy of the event. On a 1 s loop going from 0.9 to 1.2, an event
      // at 0.1 misses in cycle 0 but lands at 1.1 in cycle 1, inside the window.
      const float t = static_cast<float>(n) * len + e.time;
      const bool inside = forward ? ((p.fresh ? t >= a : t > a) && t <= b) : (t >= a && (p.fresh ? t <= b : t < b));
      if (inside) hits.push_back({t, &e});
    }
  }
  // Hits were collected in rising order; backwards play meets them the other way round.
  if (!forward) std::reverse(hits.begin(), hits.end());
  GameObject* go = gameObject();
  if (hits.empty() || !go) {
    eventHits_ = std::move(hits);
    return;
  }
  // Handlers may add or destroy components, so they are called from a list of references taken
  // beforehand, not from the live list.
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
      // The call stands left of the || so that every component gets the message, even after one
      // has handled it.
      handled = c->ReceiveMessage(h.e->functionName, h.e->arg) || handled;
      // A handler destroyed this Animator; even the buffers can't be handed back now.
      if (!keep) return;
    }
    // warned_ remembers the name, so an event without a receiver is logged once.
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
  // Set ahead of the first Advance, because a fade measured in source lengths may need it.
  l.cur.length = StateLength(controller_->layers[li].states[l.cur.state]);
  Enter(li, l.cur);
}

void Animator::ApplyPending(int li) {
  LayerRun& l = layers_[li];
  if (!l.pending.active) return;
  PendingRequest r = l.pending;
  // Copied and cleared first, so that a new request made during Enter or Exit isn't wiped out.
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
    // Both plays are copied before anything is overwritten. In a running fade the next state
    // becomes the source and the old source is dropped at once.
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
    // Without fixed duration the value is a fraction of the source's cycle: 0.25 of a 2 s state at
    // speed 2 takes 0.25 s. A source at a standstill counts as speed 1, so the division stays
    // finite.
    l.duration = r.fixed ? r.duration : r.duration * from.length / speed;
    Enter(li, l.next);
    if (!Alive()) return;
    if (dropped.state >= 0) Exit(li, dropped);
    return;
  }
  StatePlay oldCur = l.cur, oldNext = l.next;
  bool hadNext = l.transition != nullptr;
  l.cur = target;
  // A plain jump ends any fade. This pointer, not what is left in l.next, tells whether one is
  // running.
  l.transition = nullptr;
  Enter(li, l.cur);
  if (!Alive()) return;
  Exit(li, oldCur);
  if (!Alive()) return;
  if (hadNext) Exit(li, oldNext);
}

// All conditions must hold, and an empty list passes. Triggers are only read here; StartTransition
// resets them, so a transition turned down later doesn't use one up.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    const ParamValue& v = params_[c.parameter];
    switch (c.mode) {
      case ConditionMode::Greater: if (!((c.intParameter ? static_cast<float>(v.i) : v.f) > c.threshold)) return false; break;
      case ConditionMode::Less: if (!((c.intParameter ? static_cast<float>(v.i) : v.f) < c.threshold)) return false; break;
      // The threshold is a float, so it is rounded to the nearest integer before comparing.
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
    // True only in the step that crosses the point. With exit time 0.75, going from 1.7 to 1.8
    // lifts the floor from 0 to 1; from 1.8 to 1.9 it stays 1, so a transition whose conditions
    // come true later waits for the next loop.
    return std::floor(src.time - t.exitTime) > std::floor(src.prevTime - t.exitTime);
  }
  return src.time >= t.exitTime;
}

const AnimatorTransition* Animator::FindTransition(int li, bool inTransition, bool& fromDestination) {
  LayerRun& l = layers_[li];
  const int next = inTransition ? l.next.state : -1;
  // A transition without an exit time reads only the parameters of its conditions and the
  // layer's states: if none of them changed since a search that found nothing, it fails again.
  const uint64_t reads = l.anyReads | l.stateReads[l.cur.state] | (next >= 0 ? l.stateReads[next] : 0);
  const bool exitTimesOnly = transitionShortcut && l.idle && l.idleInTransition == inTransition &&
                             l.idleCur == l.cur.state && l.idleNext == next && l.idleTransition == l.transition &&
                             (l.changed & reads) == 0;
  // Cleared before the search, which sees the parameters as they are now; changes from here on
  // count towards the next search.
  l.changed = 0;
  const AnimatorTransition* found = SearchTransition(li, inTransition, exitTimesOnly, fromDestination);
  l.idle = found == nullptr;
  l.idleInTransition = inTransition;
  l.idleCur = l.cur.state;
  l.idleNext = next;
  l.idleTransition = l.transition;
  return found;
}

// Returns the first transition that may start, in list order with any-state ones ahead.
// fromDestination tells StartTransition which of the two playing states becomes the new source.
const AnimatorTransition* Animator::SearchTransition(int li, bool inTransition, bool exitTimesOnly,
                                                     bool& fromDestination) {
  LayerRun& l = layers_[li];
  const AnimatorLayer& L = controller_->layers[li];
  auto valid = [&](int ti, const StatePlay& src) {
    const AnimatorTransition& t = L.transitions[ti];
    if (exitTimesOnly && !t.hasExitTime) return false;
    // The running transition can't interrupt itself.
    if (&t == l.transition) return false;
    // Only any-state transitions have a negative source. Without this check one whose condition
    // stays true would restart its own target over and over.
    if (t.source < 0 && !t.canTransitionToSelf && t.destination == (inTransition ? l.next.state : l.cur.state))
      return false;
    // Both are pure: the conditions, which turn most transitions down, go first.
    return ConditionsHold(t) && ExitTimeReached(li, t, src);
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
  // No interruption also shuts out the any-state transitions.
  if (running.interruption == InterruptionSource::None) return nullptr;
  for (int ti : L.anyStateTransitions)
    if (valid(ti, l.next)) {
      fromDestination = true;
      return &L.transitions[ti];
    }
  auto fromSource = [&]() -> const AnimatorTransition* {
    // An any-state transition has no source list to search, and after an interruption cur may no
    // longer be the state the transition names.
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
    if (controller_->parameters[c.parameter].type == AnimatorParameterType::Trigger && params_[c.parameter].b) {
      params_[c.parameter].b = false;
      ParamChanged(c.parameter);
    }
  const AnimatorLayer& L = controller_->layers[li];
  StatePlay dest;
  dest.state = t.destination;
  dest.time = t.offset;
  dest.enteredNow = true;
  dest.length = StateLength(L.states[t.destination]);
  const bool interrupting = l.transition != nullptr;
  StatePlay dropped;
  if (interrupting) {
    // Interrupting from the destination makes the half-faded-in state the new source; otherwise
    // the old source stays and the destination is dropped.
    if (fromDestination) {
      dropped = l.cur;
      l.cur = l.next;
    } else {
      dropped = l.next;
    }
  }
  const StatePlay& src = l.cur;
  const float spd = std::fabs(src.effSpeed) > 1e-6f ? std::fabs(src.effSpeed) : 1.0f;
  // Same rule as for cross-fades: a duration that isn't fixed is a fraction of the source's cycle
  // at its present speed.
  const float dur = t.fixedDuration ? t.duration : t.duration * src.length / spd;
  if (dur <= 0.0f) {
    // src refers to l.cur, so the outgoing play is copied before l.cur is replaced.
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

// Call only while a fade is running. The layer is settled before Exit runs, so code called from
// there sees the new state as current; that state keeps the time it reached during the fade.
void Animator::CompleteTransition(int li) {
  LayerRun& l = layers_[li];
  StatePlay old = l.cur;
  l.cur = l.next;
  l.next = StatePlay{};
  l.transition = nullptr;
  Exit(li, old);
}

}  // namespace pw
