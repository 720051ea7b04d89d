/*
 * Queues scene loads and unloads and carries them out later, in order, when Process runs. Each
 * request yields a shared AsyncOperation that the caller can poll while the queue holds it too. A
 * load runs the builder registered for its index, and objects created meanwhile go to the scene
 * being built. The static facade forwards to the current engine's SceneSystem, so it needs a
 * current engine.
 */
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace pw {

enum class LoadSceneMode { Single, Additive };

using SceneBuilder = std::function<void(Scene&)>;

// Progress of an asynchronous load or unload; poll it from a routine.
class AsyncOperation {
 public:
  // A non-immediate load reads 0.3, 0.6 and 0.9 after successive Process calls, then 1 once a
  // later call has built the scene.
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // While false, a non-immediate load stops at 0.9 and holds up the operations queued behind it.
  bool allowSceneActivation = true;
  Event<AsyncOperation*> completed;
  // Null until a load has built its scene, and it stays null for an unload.
  Scene* scene() const { return scene_; }

 private:
  friend class SceneSystem;
  enum class Kind { Load, Unload } kind_ = Kind::Load;
  int buildIndex_ = -1;
  LoadSceneMode mode_ = LoadSceneMode::Single;
  Scene* target_ = nullptr;
  Scene* scene_ = nullptr;
  float progress_ = 0.0f;
  bool done_ = false;
  bool immediate_ = false;
};

// Scene registry and loader of one Engine; the game uses it through SceneManager.
class SceneSystem {
 public:
  SceneSystem();
  void Register(int buildIndex, std::string name, SceneBuilder builder);
  bool HasScene(int buildIndex) const;
  int BuildIndexOf(const std::string& name) const;
  int sceneCountInBuildSettings() const { return static_cast<int>(builders_.size()); }

  std::shared_ptr<AsyncOperation> Load(int buildIndex, LoadSceneMode mode, bool immediate);
  // Returns null, queuing nothing, for a null scene, one already unloaded or the persistent scene.
  std::shared_ptr<AsyncOperation> Unload(Scene* scene);

  Scene* active() const { return active_; }
  bool SetActive(Scene* s);
  std::vector<Scene*> Loaded() const;
  Scene* ByBuildIndex(int index) const;
  Scene* ByName(const std::string& name) const;
  Scene* DontDestroyScene() const { return ddol_; }
  // Scene receiving new objects: the one being built, else the active scene.
  Scene* Target() const { return building_ ? building_ : active_; }

  // Runs at the end of each frame: advances loads, activates and unloads scenes.
  void Process();
  // Destroys every scene's objects (engine shutdown).
  void UnloadAll();

  Event<Scene*, LoadSceneMode> sceneLoaded;
  Event<Scene*> sceneUnloaded;
  Event<Scene*, Scene*> activeSceneChanged;

 private:
  struct Entry {
    std::string name;
    SceneBuilder build;
  };
  Scene* NewScene(int index, const std::string& name);
  void Activate(AsyncOperation& op);
  void DoUnload(Scene* s);
  std::vector<std::pair<int, Entry>> builders_;
  std::deque<std::unique_ptr<Scene>> scenes_;
  std::deque<std::shared_ptr<AsyncOperation>> ops_;
  Scene* active_ = nullptr;
  Scene* ddol_ = nullptr;
  // Set while a builder runs, so its objects land in the new scene even when an additive load
  // leaves another one active.
  Scene* building_ = nullptr;
  int nextHandle_ = 1;
};

class SceneManager {
 public:
  // The switch waits for Process, so the old scene is still active when this returns.
  static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* s);
  static int sceneCount();
  // Indexes the loaded scenes without the persistent one; out of range gives null.
  static Scene* GetSceneAt(int i);
  static Scene* GetSceneByBuildIndex(int index);
  static Scene* GetSceneByName(const std::string& name);
  static SceneSystem& System();
};

}  // namespace pw
