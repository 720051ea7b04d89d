/*
 * Declares the scene object, which owns a transform and a list of components, and the typed
 * searches over them. Components enter through AddComponent, which passes ownership to Attach.
 * Searches on one object use dynamic_cast, so a base class matches as well as the exact type, and
 * they skip components being destroyed. Searches across objects build on these by following the
 * transform's children or parents, or by going through the Engine's objects. Component's own
 * lookup templates sit at the end because they need the complete GameObject type.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace pw {

class Scene;

// The constructor is private, so objects are made with Create, which goes through the Engine. An
// object is effectively active only when its own switch and those of all its ancestors are on.
class GameObject : public Object {
 public:
  // A new object in the scene being built, or else in the active scene.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    // Must be set before Attach, which may wake, enable and queue the component at once.
    raw->steps_ = ComponentSteps<T>();
    Attach(std::move(c));
    // The pointer does not own the component; components_ does.
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    // Components are tried in the order they were attached, so the first match wins.
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    // Nothing below an inactive object can be active, so the whole branch is skipped.
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    // The object's own components come before its children's, and each child's subtree is finished
    // before the next child is tried.
    if (T* t = GetComponent<T>()) return t;
    for (Transform* c : transform_.children())
      if (T* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    // Appends without clearing, so the recursive calls can share one vector and a caller's earlier
    // entries stay.
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (Transform* c : transform_.children()) c->gameObject()->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    GetComponentsInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    // Begins with this object itself, and looks at inactive objects too.
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Changes whenever a component is added or removed, for lookups cached by other systems.
  uint64_t componentsVersion() const { return componentsVersion_; }

  void SetActive(bool active);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }

  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void SetLayer(int l) { layer_ = l; }
  void SetLayerRecursively(int l);

  Scene* scene() const { return scene_; }

  // Queries over every loaded scene, in creation order.
  static GameObject* Find(std::string_view name);  // active objects only
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false) {
    // Runs over a copied list of pointers and returns the first match in that order.
    for (GameObject* go : AllObjects()) {
      if (go->IsDestroying() || (!includeInactive && !go->activeInHierarchy())) continue;
      if (T* t = go->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (GameObject* go : AllObjects()) {
      if (go->IsDestroying() || (!includeInactive && !go->activeInHierarchy())) continue;
      for (T* t : go->GetComponents<T>()) out.push_back(t);
    }
    return out;
  }
  static std::vector<GameObject*> AllObjects();

 private:
  friend class Transform;
  friend class Engine;
  friend class SceneManager;
  friend class Component;
  friend void DontDestroyOnLoad(GameObject* go);
  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> c);
  void OnParentChanged();
  void SetSceneRecursive(Scene* s);
  int RootSiblingIndex() const;
  void SetRootSiblingIndex(int index);
  // Takes the parent's effective state, or true for a root, and brings this object and its subtree
  // in line with it.
  void RefreshActive(bool parentActive);
  void EnableComponent(Component* c);
  void DisableComponent(Component* c);

  Transform transform_;
  // Attach appends here, so the order is the order of attachment, which also sets the order of
  // Awake and OnEnable when the object is switched on.
  std::vector<std::unique_ptr<Component>> components_;
  uint64_t componentsVersion_ = 0;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  // Cached result of the parent's effective state and activeSelf_. It starts true, so components
  // attached to a fresh object wake at once.
  bool activeInHierarchy_ = true;
  Scene* scene_ = nullptr;
  // Sort key among the roots of a scene, where only the relative order counts. It is renewed when
  // the object loses its parent and renumbered from 1 by SetRootSiblingIndex.
  double rootOrder_ = 0.0;
  size_t storeIndex_ = 0;
};

// Deferred destruction at the end of the frame (children go with their parent).
void Destroy(Object* obj);
void Destroy(Object* obj, float delaySeconds);
void DestroyImmediate(Object* obj);
// Keeps a root object alive across scene loads.
void DontDestroyOnLoad(GameObject* go);
inline void DontDestroyOnLoad(Component* c) {
  if (c) DontDestroyOnLoad(c->gameObject());
}

template <class T>
T* Component::GetComponent() const {
  // A component that is not attached yet has no object, so the lookup gives null; the two lookups
  // below do the same.
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}

}  // namespace pw
