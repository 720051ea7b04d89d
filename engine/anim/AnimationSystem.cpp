/*
 * Holds raw pointers to the enabled animators and evaluates them in the order they registered.
 * Hooks run inside that loop may enable or disable animators, so entries removed meanwhile become
 * null and are swept out afterwards.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace pw {

AnimationSystem& AnimationSystem::Get() {
  Engine& e = Engine::Current();
  if (auto* s = e.GetSystem<AnimationSystem>()) return *s;
  return e.AddSystem<AnimationSystem>();
}

AnimationSystem* AnimationSystem::Find() {
  return Engine::HasCurrent() ? Engine::Current().GetSystem<AnimationSystem>() : nullptr;
}

void AnimationSystem::Register(Animator* a) {
  if (std::find(animators_.begin(), animators_.end(), a) == animators_.end()) animators_.push_back(a);
}

void AnimationSystem::Unregister(Animator* a) {
  auto it = std::find(animators_.begin(), animators_.end(), a);
  if (it == animators_.end()) return;
  // Erasing here would shift later animators down one slot, and the running loop would skip one.
  if (iterating_) {
    *it = nullptr;
    dirty_ = true;
  } else {
    animators_.erase(it);
  }
}

size_t AnimationSystem::animatorCount() const {
  return static_cast<size_t>(std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

void AnimationSystem::Animate(float dt) {
  iterating_ = true;
  // Animators enabled by a hook this frame start next frame.
  const size_t n = animators_.size();
  for (size_t i = 0; i < n; ++i) {
    // Indexing stays valid when a hook's Register makes the vector reallocate; an iterator would
    // not.
    Animator* a = animators_[i];
    if (!a || !a->isActiveAndEnabled()) continue;
    a->Evaluate(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : dt);
  }
  iterating_ = false;
  if (dirty_) {
    std::erase(animators_, nullptr);
    dirty_ = false;
  }
}

}  // namespace pw
