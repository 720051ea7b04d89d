#pragma once
// The receiver a state hook reports to: the first component of type I on the animator's object,
// found at the hook's first call and kept while it lives (a destroyed one is looked up again).
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

template <class I>
class StateHookClient {
 public:
  I* Get() const { return life_.Get() ? client_ : nullptr; }
  I* Find(pw::Animator& animator) {
    if (I* c = Get()) return c;
    client_ = nullptr;
    life_ = nullptr;
    if (!animator.gameObject()) return nullptr;
    for (const auto& comp : animator.gameObject()->components()) {
      if (comp->IsDestroying()) continue;
      if (auto* c = dynamic_cast<I*>(comp.get())) {
        client_ = c;
        life_ = pw::Ref<pw::Component>(comp.get());
        return c;
      }
    }
    return nullptr;
  }

 private:
  I* client_ = nullptr;
  pw::Ref<pw::Component> life_;
};
