#pragma once
// The two single-instance forms.
#include <string>

#include "engine/core/GameObject.h"

namespace pw {

// Form 1: an Instance set when the object is created in its scene. Derive as
//   class Ball : public Component, public SceneInstance<Ball> { void Awake() override { RegisterInstance(this); } };
// A destroyed instance reads as null, so a new scene's object takes over.
template <class T>
class SceneInstance {
 public:
  static T* Instance() { return instance_.Get(); }

 protected:
  static void RegisterInstance(T* self) { instance_ = Ref<T>(self); }

 private:
  static inline Ref<T> instance_;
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
