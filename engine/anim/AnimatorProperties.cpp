/*
 * Animates properties other than the humanoid pose, such as transform values and fields that
 * components expose by name. EvaluateProperties averages the curves of the playing clips per
 * layer, stacks the layers into each binding's value and only then applies the results. Reading
 * and writing share PropertyTarget, which finds the object behind a binding and remembers it.
 * Setting a property can run component code, so the Animator may be gone after any write.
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

// ReadProperty and ApplyProperty both treat the last of these names as their final else, so a name
// added here needs its own branch in each of them, or it would be handled as eulerAngles.
bool IsBuiltinTransformProperty(std::string_view p) {
  return p == "localPosition" || p == "localEulerAngles" || p == "localScale" || p == "position" ||
         p == "eulerAngles";
}

}  // namespace

// ---- properties --------------------------------------------------------------------------------

void Animator::EvaluateProperties() {
  // Blending mode and bone mask play no part here: each layer pulls the value towards its own mean
  // by its weight.
  if (bindings_.empty()) return;
  const size_t n = bindings_.size();
  propSum_.assign(n, Vector4(0));
  propW_.assign(n, 0.0f);
  for (auto& b : bindings_) b.has = false;
  for (int li = 0; li < layerCount(); ++li) {
    const AnimatorLayer& L = controller_->layers[li];
    LayerRun& l = layers_[li];
    const float lw = li == 0 ? 1.0f : l.weight;
    // Sums are per layer; only b.value and b.has carry over from one layer to the next.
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
        // A clip without an entry drives no bindings, and its weight is left out of the sums.
        if (!map) continue;
        const float len = leaf.clip->length;
        float sec = (p.time + off) * len;
        sec = leaf.clip->loop ? sec - std::floor(sec / len) * len : std::clamp(sec, 0.0f, len);
        for (size_t k = 0; k < map->size(); ++k) {
          // The map runs parallel to the clip's property list: entry k holds the binding index for
          // property k. Changing either order alone would send curves to the wrong property.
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
      // Weight below 1 means some playing states lack the curve. With 0.25 of the blend on a curve
      // at 20 and the property at 10, the result is 12.5.
      const float k = lw * std::min(propW_[i], 1.0f);
      PropertyBinding& b = bindings_[i];
      if (!b.has) {
        // The share of states that leave the property alone holds its current value, so a blend
        // into a state with the curve starts where the property is and one out of it holds.
        b.has = true;
        // At full share the old value wouldn't count, so the read is skipped. A failed read also
        // takes the mean whole, as there is nothing to blend from.
        if (k >= 1.0f || !ReadProperty(b, b.value)) {
          b.value = avg;
          continue;
        }
      }
      b.value += (avg - b.value) * k;
    }
  }
  // Writing waits until all layers are blended, so targets never see a half-blended value.
  for (auto& b : bindings_) {
    if (!b.has) continue;
    ApplyProperty(b);
    if (!Alive()) return;
  }
}

GameObject* Animator::PropertyTarget(PropertyBinding& b) {
  // Looks again when the remembered object has died, and on every call while the path finds
  // nothing, so an object created later is still picked up. An empty path means the Animator's own
  // object.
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
    // The first component that knows the name supplies the value.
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
    // One warning per binding, since this would otherwise repeat on every evaluation.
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
    // Offers the value to components in order and stops at the first that accepts it, so two
    // components with the same property name don't both change.
    if (auto* ap = dynamic_cast<IAnimatedProperties*>(c); ap && ap->SetAnimatedProperty(b.property, av)) return;
  }
  warn("is taken by no component");
}

}  // namespace pw
