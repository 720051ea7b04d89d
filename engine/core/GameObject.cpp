/*
 * Runs the life of scene objects and their components: creation, activation, parenting, lookup and
 * requests for destruction. A component is attached, woken once, enabled and then queued for its
 * start; a change of the active switch or of the parent ends in RefreshActive, which walks the
 * object's components and then its children. Component callbacks may change or destroy what is
 * being walked, so the walks use weak handles, index loops and copied lists. The object list, the
 * routines and the root counter are shared state of the current Engine.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace pw {

GameObject::GameObject(std::string name) : transform_(this) { name_ = std::move(name); }

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  GameObject* go = Engine::Current().NewGameObject(std::move(name));
  if (parent) go->transform_.SetParent(parent, false);
  return go;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // Set before anything else can see the component, so Awake can already use its object.
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  ++componentsVersion_;
  Engine::Current().RegisterComponent(raw);
  // On an inactive object, Awake waits until RefreshActive first switches the object on.
  if (!activeInHierarchy_) return;
  raw->awoken_ = true;
  Ref<Component> alive(raw);
  raw->Awake();
  // Awake may have destroyed or disabled the component, switched the object off, or toggled it so
  // that the component already runs. The weak handle is tested first because raw may dangle.
  if (alive && raw->enabled_ && activeInHierarchy_ && !raw->running_) EnableComponent(raw);
}

void GameObject::EnableComponent(Component* c) {
  // Must come before OnEnable, since StartRoutine refuses to start anything while running_ is
  // false.
  c->running_ = true;
  c->OnEnable();
  if (!c->started_) Engine::Current().AddPendingStart(c);
}

void GameObject::DisableComponent(Component* c) {
  // Cleared first, so OnDisable cannot start a new routine after the old ones were stopped.
  c->running_ = false;
  c->StopAllRoutines();
  c->OnDisable();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Transform* p = transform_.parent();
  // A root has no parent that could hold it off, so it is treated as having an active one.
  RefreshActive(p ? p->gameObject()->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  // Unchanged objects end the recursion. If a parent turns on while this object's own switch is
  // off, now is true && false, which equals the stored false, and the subtree stays untouched.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  Ref<GameObject> self(this);
  // Indexed because a callback may add components, which can reallocate the vector and invalidate
  // iterators.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->IsDestroying() && now) continue;
    if (now) {
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      // The active flag is read again because Awake may have switched the object off.
      if (c->enabled_ && !c->running_ && activeInHierarchy_) EnableComponent(c);
    } else if (c->running_) {
      DisableComponent(c);
    }
    // The callback may have destroyed this object, so no member may be touched before this test.
    if (!self) return;
  }
  // The children as they are now (a component's Awake or OnEnable may re-parent some), copied
  // into a buffer per depth that keeps its room: toggling an object allocates nothing.
  static thread_local std::deque<std::vector<Transform*>> buffers;
  static thread_local size_t depth = 0;
  if (buffers.size() <= depth) buffers.emplace_back();
  // Growing a deque at its end leaves references to its elements valid, so this one survives
  // deeper calls that add buffers.
  std::vector<Transform*>& children = buffers[depth];
  children.assign(transform_.children().begin(), transform_.children().end());
  // Restores the depth on every way out of the function, exceptions included.
  struct Deeper {
    size_t& d;
    explicit Deeper(size_t& d) : d(d) { ++d; }
    ~Deeper() { --d; }
  } deeper(depth);
  for (size_t i = 0; i < children.size(); ++i) children[i]->gameObject()->RefreshActive(activeInHierarchy_);
}

void GameObject::SetLayerRecursively(int l) {
  layer_ = l;
  for (Transform* t : transform_.children()) t->gameObject()->SetLayerRecursively(l);
}

void GameObject::OnParentChanged() {
  Transform* p = transform_.parent();
  if (p) {
    // A child takes over its parent's scene with its whole subtree; an object that becomes a root
    // keeps the scene it had.
    SetSceneRecursive(p->gameObject()->scene_);
  } else {
    rootOrder_ = ++Engine::Current().rootCounter_;
  }
  RefreshActive(p ? p->gameObject()->activeInHierarchy_ : true);
}

void GameObject::SetSceneRecursive(Scene* s) {
  scene_ = s;
  for (Transform* t : transform_.children()) t->gameObject()->SetSceneRecursive(s);
}

// Returns the roots in the Engine's object order, not by rootOrder_; both callers sort the result
// themselves.
static std::vector<GameObject*> SortedRoots(Scene* s) {
  std::vector<GameObject*> roots;
  for (auto& o : Engine::Current().objects())
    if (o && o->scene() == s && !o->transform().parent()) roots.push_back(o.get());
  return roots;
}

int GameObject::RootSiblingIndex() const {
  auto roots = SortedRoots(scene_);
  std::sort(roots.begin(), roots.end(), [](auto* a, auto* b) { return a->rootOrder_ < b->rootOrder_; });
  auto it = std::find(roots.begin(), roots.end(), this);
  return static_cast<int>(it - roots.begin());
}

void GameObject::SetRootSiblingIndex(int index) {
  auto roots = SortedRoots(scene_);
  std::sort(roots.begin(), roots.end(), [](auto* a, auto* b) { return a->rootOrder_ < b->rootOrder_; });
  std::erase(roots, this);
  // The object is already taken out, so the largest index means last. With roots A, B, C, moving A
  // to 5 clamps to 2 and gives B, C, A the orders 1, 2, 3.
  index = std::clamp(index, 0, static_cast<int>(roots.size()));
  roots.insert(roots.begin() + index, this);
  for (size_t i = 0; i < roots.size(); ++i) roots[i]->rootOrder_ = static_cast<double>(i + 1);
  // The counter is only ever raised here, so the next new root still sorts after these.
  Engine::Current().rootCounter_ = std::max(Engine::Current().rootCounter_, static_cast<double>(roots.size()));
}

std::vector<GameObject*> GameObject::AllObjects() {
  std::vector<GameObject*> out;
  for (auto& o : Engine::Current().objects())
    if (o) out.push_back(o.get());
  return out;
}

GameObject* GameObject::Find(std::string_view name) {
  for (auto& o : Engine::Current().objects())
    if (o && !o->IsDestroying() && o->activeInHierarchy_ && o->name() == name) return o.get();
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (auto& o : Engine::Current().objects())
    if (o && !o->IsDestroying() && o->activeInHierarchy_ && o->tag_ == tag) return o.get();
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (auto& o : Engine::Current().objects())
    if (o && !o->IsDestroying() && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
  return out;
}

void Destroy(Object* obj) { Destroy(obj, 0.0f); }
void Destroy(Object* obj, float delaySeconds) {
  if (obj) Engine::Current().ScheduleDestroy(obj, delaySeconds);
}
void DestroyImmediate(Object* obj) {
  if (obj) Engine::Current().DestroyNow(obj);
}

void DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  // Starts from the root, so passing a nested object moves its whole tree.
  GameObject* root = go->transform().root()->gameObject();
  root->SetSceneRecursive(Engine::Current().scenes().DontDestroyScene());
}

// ---- Component ----

Component::~Component() {
  // With no current Engine there is no routine list or registry to leave.
  if (Engine::HasCurrent()) {
    Engine::Current().routines().StopAll(this);
    Engine::Current().UnregisterComponent(this);
  }
}

Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }

void Component::SetEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  // The flag is stored even while the object is inactive; RefreshActive reads it when the object
  // turns on.
  if (!gameObject_ || !gameObject_->activeInHierarchy() || IsDestroying()) return;
  if (e && !running_) {
    // While RefreshActive runs, the object already counts as active though its later components
    // are not yet woken, so one enabled from a sibling's Awake is woken here.
    if (!awoken_) {
      awoken_ = true;
      Awake();
    }
    gameObject_->EnableComponent(this);
  } else if (!e && running_) {
    gameObject_->DisableComponent(this);
  }
}

RoutineId Component::StartRoutine(Routine r) {
  if (!running_) {
    Log::Warn("routine not started: " + (gameObject_ ? gameObject_->name() : std::string("?")) + " is inactive");
    return {};
  }
  return Engine::Current().routines().Start(this, std::move(r));
}

void Component::StopRoutine(RoutineId id) { Engine::Current().routines().Stop(id); }
void Component::StopAllRoutines() { Engine::Current().routines().StopAll(this); }

}  // namespace pw
