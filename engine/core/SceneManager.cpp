#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace pw {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (auto& o : Engine::Current().objects())
    if (o && o->scene() == this && !o->transform().parent() && !o->IsDestroying()) roots.push_back(o.get());
  return roots;
}

SceneSystem::SceneSystem() {
  auto ddol = std::make_unique<Scene>();
  ddol->handle_ = -1;
  ddol->name_ = "DontDestroyOnLoad";
  ddol->loaded_ = true;
  ddol_ = ddol.get();
  scenes_.push_back(std::move(ddol));
  // Objects made before any load (tests, tools) live in an untitled scene.
  active_ = NewScene(-1, "Untitled");
}

Scene* SceneSystem::NewScene(int index, const std::string& name) {
  auto s = std::make_unique<Scene>();
  s->handle_ = nextHandle_++;
  s->buildIndex_ = index;
  s->name_ = name;
  s->loaded_ = true;
  Scene* raw = s.get();
  scenes_.push_back(std::move(s));
  return raw;
}

void SceneSystem::Register(int buildIndex, std::string name, SceneBuilder builder) {
  for (auto& [i, e] : builders_)
    if (i == buildIndex) {
      e = Entry{std::move(name), std::move(builder)};
      return;
    }
  builders_.push_back({buildIndex, Entry{std::move(name), std::move(builder)}});
}

bool SceneSystem::HasScene(int buildIndex) const {
  return std::any_of(builders_.begin(), builders_.end(), [&](auto& p) { return p.first == buildIndex; });
}

int SceneSystem::BuildIndexOf(const std::string& name) const {
  for (auto& [i, e] : builders_)
    if (e.name == name) return i;
  return -1;
}

std::shared_ptr<AsyncOperation> SceneSystem::Load(int buildIndex, LoadSceneMode mode, bool immediate) {
  if (!HasScene(buildIndex)) {
    Log::Error("no scene with build index " + std::to_string(buildIndex));
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->kind_ = AsyncOperation::Kind::Load;
  op->buildIndex_ = buildIndex;
  op->mode_ = mode;
  op->immediate_ = immediate;
  ops_.push_back(op);
  return op;
}

std::shared_ptr<AsyncOperation> SceneSystem::Unload(Scene* scene) {
  if (!scene || !scene->loaded_ || scene == ddol_) return nullptr;
  auto op = std::make_shared<AsyncOperation>();
  op->kind_ = AsyncOperation::Kind::Unload;
  op->target_ = scene;
  op->immediate_ = true;
  ops_.push_back(op);
  return op;
}

bool SceneSystem::SetActive(Scene* s) {
  if (!s || !s->loaded_ || s == ddol_) return false;
  if (s == active_) return true;
  Scene* old = active_;
  active_ = s;
  activeSceneChanged.Invoke(old, s);
  return true;
}

std::vector<Scene*> SceneSystem::Loaded() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_)
    if (s->loaded_ && s.get() != ddol_) out.push_back(s.get());
  return out;
}

Scene* SceneSystem::ByBuildIndex(int index) const {
  for (auto& s : scenes_)
    if (s->loaded_ && s->buildIndex_ == index && s.get() != ddol_) return s.get();
  return nullptr;
}

Scene* SceneSystem::ByName(const std::string& name) const {
  for (auto& s : scenes_)
    if (s->loaded_ && s->name_ == name && s.get() != ddol_) return s.get();
  return nullptr;
}

namespace {
// Destroys every root object that `pick` selects, from a snapshot of weak handles, and again for
// what the destroy hooks made or re-parented meanwhile, until none is left. OnDestroy may create
// objects (a parting effect, a pooled replacement): the object list grows under the walk, so it
// is never walked while hooks run.
template <class Pick>
void DestroyRootsUntilGone(Engine& e, Pick&& pick, const char* what) {
  std::vector<Ref<GameObject>> batch;
  for (int round = 0; round < 64; ++round) {
    batch.clear();
    for (const auto& o : e.objects())
      if (o && !o->IsDestroying() && !o->transform().parent() && pick(*o)) batch.emplace_back(o.get());
    if (batch.empty()) return;
    for (auto& r : batch)
      if (GameObject* go = r.Get()) e.DestroyNow(go);
  }
  Log::Error(std::string(what) + ": destroy hooks keep creating objects; gave up after 64 rounds");
}
}  // namespace

// Every object of the scene is destroyed, children first, each one's OnDestroy run once.
// Objects that those hooks create go where new objects go (the scene being built, else the
// active scene): if that is the unloading scene itself they are destroyed with it in a further
// round; if another scene is active they belong to it and stay.
void SceneSystem::DoUnload(Scene* s) {
  if (!s->loaded_) return;
  Engine& e = Engine::Current();
  DestroyRootsUntilGone(e, [s](const GameObject& go) { return go.scene() == s; }, "scene unload");
  s->loaded_ = false;
  if (s->buildIndex_ >= 0) Trace::Write("scene_unloaded", {{"index", s->buildIndex_}, {"name", s->name_}});
  sceneUnloaded.Invoke(s);
  if (active_ == s) {
    auto loaded = Loaded();
    Scene* next = loaded.empty() ? nullptr : loaded.front();
    active_ = next;
    activeSceneChanged.Invoke(s, next);
  }
}

void SceneSystem::Activate(AsyncOperation& op) {
  Entry* entry = nullptr;
  for (auto& [i, e] : builders_)
    if (i == op.buildIndex_) entry = &e;
  if (!entry) return;
  if (op.mode_ == LoadSceneMode::Single)
    for (Scene* s : Loaded()) DoUnload(s);
  Scene* scene = NewScene(op.buildIndex_, entry->name);
  if (op.mode_ == LoadSceneMode::Single || !active_) SetActive(scene);
  Scene* prevBuilding = building_;
  building_ = scene;
  SceneBuilder build = entry->build;  // the builder may register scenes
  if (build) build(*scene);
  building_ = prevBuilding;
  op.scene_ = scene;
  Trace::Write("scene_loaded", {{"index", scene->buildIndex_},
                                {"name", scene->name_},
                                {"mode", op.mode_ == LoadSceneMode::Single ? "single" : "additive"}});
  sceneLoaded.Invoke(scene, op.mode_);
}

void SceneSystem::Process() {
  // Operations complete in order; a load held back by allowSceneActivation holds the queue.
  while (!ops_.empty()) {
    auto op = ops_.front();
    if (op->kind_ == AsyncOperation::Kind::Unload) {
      ops_.pop_front();
      DoUnload(op->target_);
      op->progress_ = 1.0f;
      op->done_ = true;
      op->completed.Invoke(op.get());
      continue;
    }
    if (!op->immediate_ && op->progress_ < 0.9f) {
      // Loading work is spread over a few frames so progress bars move.
      op->progress_ = std::min(0.9f, op->progress_ + 0.3f);
      return;
    }
    if (!op->immediate_ && !op->allowSceneActivation) {
      op->progress_ = 0.9f;
      return;
    }
    ops_.pop_front();
    Activate(*op);
    op->progress_ = 1.0f;
    op->done_ = true;
    op->completed.Invoke(op.get());
  }
}

void SceneSystem::UnloadAll() {
  ops_.clear();
  for (Scene* s : Loaded()) DoUnload(s);
  Engine& e = Engine::Current();
  DestroyRootsUntilGone(e, [this](const GameObject& go) { return go.scene() == ddol_; }, "shutdown");
  DestroyRootsUntilGone(e, [](const GameObject&) { return true; }, "shutdown");
}

// ---- facade ----

SceneSystem& SceneManager::System() { return Engine::Current().scenes(); }
void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) { System().Load(buildIndex, mode, true); }
void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  int idx = System().BuildIndexOf(name);
  if (idx < 0) {
    Log::Error("no scene named " + name);
    return;
  }
  LoadScene(idx, mode);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  return System().Load(buildIndex, mode, false);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  int idx = System().BuildIndexOf(name);
  if (idx < 0) {
    Log::Error("no scene named " + name);
    return nullptr;
  }
  return LoadSceneAsync(idx, mode);
}
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
  return System().Unload(System().ByBuildIndex(buildIndex));
}
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) { return System().Unload(scene); }
Scene* SceneManager::GetActiveScene() { return System().active(); }
bool SceneManager::SetActiveScene(Scene* s) { return System().SetActive(s); }
int SceneManager::sceneCount() { return static_cast<int>(System().Loaded().size()); }
Scene* SceneManager::GetSceneAt(int i) {
  auto l = System().Loaded();
  return i >= 0 && i < static_cast<int>(l.size()) ? l[static_cast<size_t>(i)] : nullptr;
}
Scene* SceneManager::GetSceneByBuildIndex(int index) { return System().ByBuildIndex(index); }
Scene* SceneManager::GetSceneByName(const std::string& name) { return System().ByName(name); }

}  // namespace pw
