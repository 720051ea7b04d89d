#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace pw {

class GameObject;
class Transform;
class Collider;
struct Collision;

// An argument carried by a message sent by name (animation events, SendMessage).
struct MessageArg {
  float f = 0.0f;
  int i = 0;
  std::string s;
  Object* obj = nullptr;
};

// Behaviour attached to a GameObject. Lifecycle: Awake (first activation), OnEnable,
// Start (before the first Update), Update / FixedUpdate / LateUpdate, OnDisable, OnDestroy.
class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool e);
  bool isActiveAndEnabled() const { return running_; }
  const std::string& tag() const;
  bool CompareTag(std::string_view t) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  RoutineId StartRoutine(Routine r);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Physics callbacks, raised after each physics step.
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}

  // Animator hooks.
  virtual void OnAnimatorMove() {}
  virtual void OnAnimatorIK(int /*layer*/) {}

  // A public operation called by name (animation events). Return true when handled.
  virtual bool ReceiveMessage(std::string_view /*name*/, const MessageArg& /*arg*/) { return false; }

  // Whether the component's type overrides a frame step or an animator hook (ComponentStep bits).
  bool TakesStep(unsigned step) const { return (steps_ & step) != 0; }

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool running_ = false;  // OnEnable called without a matching OnDisable
  size_t registryIndex_ = static_cast<size_t>(-1);
  unsigned steps_ = 0;  // ComponentStep bits
  size_t stepIndex_[3] = {static_cast<size_t>(-1), static_cast<size_t>(-1), static_cast<size_t>(-1)};
};

// The frame steps a component type takes part in: those it, or a class between it and
// Component, overrides. Read from the type when it is added, so each step's walk visits only
// the components that do something in it. An override the walk cannot see (private) counts.
// The animator's hooks and the physics callbacks are read the same way, so their calls skip
// the components without them.
enum ComponentStep : unsigned {
  kStepFixedUpdate = 1,
  kStepUpdate = 2,
  kStepLateUpdate = 4,
  kStepAnimatorMove = 8,
  kStepAnimatorIK = 16,
  kStepCollision = 32,  // any of OnCollisionEnter, Stay, Exit
  kStepTrigger = 64,    // any of OnTriggerEnter, Stay, Exit
};

template <class T>
constexpr unsigned ComponentSteps() {
  unsigned m = 0;
#define PW_STEP_IF_OVERRIDDEN(fn, type, bit)                            \
  if constexpr (!requires { &T::fn; }) m |= bit;                        \
  else if constexpr (!std::is_same_v<decltype(&T::fn), type>) m |= bit;
  PW_STEP_IF_OVERRIDDEN(FixedUpdate, void (Component::*)(), kStepFixedUpdate)
  PW_STEP_IF_OVERRIDDEN(Update, void (Component::*)(), kStepUpdate)
  PW_STEP_IF_OVERRIDDEN(LateUpdate, void (Component::*)(), kStepLateUpdate)
  PW_STEP_IF_OVERRIDDEN(OnAnimatorMove, void (Component::*)(), kStepAnimatorMove)
  PW_STEP_IF_OVERRIDDEN(OnAnimatorIK, void (Component::*)(int), kStepAnimatorIK)
  PW_STEP_IF_OVERRIDDEN(OnCollisionEnter, void (Component::*)(const Collision&), kStepCollision)
  PW_STEP_IF_OVERRIDDEN(OnCollisionStay, void (Component::*)(const Collision&), kStepCollision)
  PW_STEP_IF_OVERRIDDEN(OnCollisionExit, void (Component::*)(const Collision&), kStepCollision)
  PW_STEP_IF_OVERRIDDEN(OnTriggerEnter, void (Component::*)(Collider&), kStepTrigger)
  PW_STEP_IF_OVERRIDDEN(OnTriggerStay, void (Component::*)(Collider&), kStepTrigger)
  PW_STEP_IF_OVERRIDDEN(OnTriggerExit, void (Component::*)(Collider&), kStepTrigger)
#undef PW_STEP_IF_OVERRIDDEN
  return m;
}

}  // namespace pw
