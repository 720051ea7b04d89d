#pragma once
// The two single-instance forms.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace pw {

// Form 1: an Instance set when the object is created in its scene. Derive as
//   class Ball : public Component, public SceneInstance<Ball> { void Awake() override { RegisterInstance(this); } };
// A destroyed instance reads as null, so a new scene's object takes over. The reference is kept
// by the running Engine, so nothing of one run reaches the next.
template <class T>
class SceneInstance {
 public:
  static T* Instance() {
    if (!Engine::HasCurrent()) return nullptr;
    const Slot* s = Engine::Current().FindState<Slot>();
    return s ? s->instance.Get() : nullptr;
  }

 protected:
  // The newest object takes the role.
  static void RegisterInstance(T* self) { Stored() = Ref<T>(self); }
  // The first live object keeps the role; a later one stays unused.
  static void RegisterInstanceIfNone(T* self) {
    if (!Stored()) Stored() = Ref<T>(self);
  }
  // Gives the role up when `self` holds it.
  static void ClearInstance(T* self) {
    if (Engine::HasCurrent() && Stored().Get() == self) Stored() = nullptr;
  }

 private:
  struct Slot {
    Ref<T> instance;
  };
  static Ref<T>& Stored() { return Engine::Current().State<Slot>().instance; }
};

// Form 2: find or create an object named "__<name>" that is kept across scene loads.
template <class T>
T* FindOrCreatePersistent(const std::string& className) {
  const std::string objectName = "__" + className;
  for (GameObject* go : GameObject::AllObjects())
    if (go->name() == objectName && !go->IsDestroying())
      if (T* t = go->GetComponent<T>()) return t;
  GameObject* go = GameObject::Create(objectName);
  DontDestroyOnLoad(go);
  return go->AddComponent<T>();
}

}  // namespace pw
