#pragma once
// Steps every enabled animator once per frame, after Update and routines.
#include <cstddef>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace pw {

class Animator;

class AnimationSystem : public EngineSystem {
 public:
  // The current engine's animation system, added on first use.
  static AnimationSystem& Get();
  // The current engine's animation system if it exists, without adding one.
  static AnimationSystem* Find();

  void Register(Animator* a);
  void Unregister(Animator* a);
  size_t animatorCount() const;

  // Last in the list: it adds itself mid-frame (first animator enabled from another system's
  // hook), and an insertion behind every other system never shifts the one that is running.
  int Priority() const override { return 10000; }
  void Animate(float dt) override;

 private:
  std::vector<Animator*> animators_;
  bool iterating_ = false;
  bool dirty_ = false;
};

}  // namespace pw
