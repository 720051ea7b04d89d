#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace pw {

class Component;
class GameObject;
class InputState;
class Prefs;
class RandomGen;
class Trace;
class InputScript;
class FrameStats;

struct EngineConfig {
  bool headless = true;
  std::filesystem::path dataDir;  // empty: the platform's app data folder
  std::string tracePath;          // empty: no trace
  std::optional<uint64_t> seed;   // empty: seeded from the clock
  int screenWidth = 1280;
  int screenHeight = 720;
  float screenDpi = 96.0f;
  std::string appName = "app";  // names the platform's app data folder when dataDir is empty
};

// All engine state of one run. Static facades (Time, Input, SceneManager, Prefs, Random)
// read the current instance; tests build their own and tear it down.
// Seconds of wall time spent in each phase of Engine::Frame since profiling was switched on.
struct FrameProfile {
  double fixedSteps = 0.0;  // physics steps with their callbacks
  double update = 0.0;
  double routines = 0.0;
  double animate = 0.0;     // the systems' animation phase
  double lateUpdate = 0.0;
  double rest = 0.0;        // input, starts, render, end of frame, destroys and scene loads
  int64_t frames = 0;
  double Total() const { return fixedSteps + update + routines + animate + lateUpdate + rest; }
};

// What lives in an Engine between two frames; a long run compares these from one match to the
// next to find leaks.
struct LiveCounts {
  size_t objects = 0;
  size_t components = 0;
  size_t routines = 0;
  int64_t subscriptions = 0;  // process-wide (see Subscription::LiveCount)
  bool operator==(const LiveCounts&) const = default;
};

class Engine {
 public:
  explicit Engine(EngineConfig cfg = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();
  // Game-level statics register a reset here; it runs when an Engine is torn down.
  static void AddResetHook(std::function<void()> hook);

  const EngineConfig& config() const { return cfg_; }
  bool headless() const { return cfg_.headless; }
  TimeState& time() { return time_; }
  RoutineRunner& routines() { return routines_; }
  SceneSystem& scenes() { return *scenes_; }
  InputState& input() { return *input_; }
  Prefs& prefs();
  RandomGen& random() { return *random_; }
  Trace& trace() { return *trace_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }

  void SetPlatform(std::unique_ptr<Platform> p);
  Platform& platform() { return *platform_; }
  void SetScript(std::unique_ptr<InputScript> script);

  template <class T, class... A>
  T& AddSystem(A&&... args) {
    auto s = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *s;
    InsertSystem(typeid(T), std::move(s));
    return ref;
  }
  // Run state of a subsystem that is not a frame system (the lists of renderers, cameras and
  // lights, the screen, the game's content tables): made on first use, destroyed with this
  // Engine once its objects and systems are gone, so nothing carries into the next run or test.
  template <class T>
  T& State() {
    const size_t slot = StateSlot<T>();
    if (slot < stateSlots_.size() && stateSlots_[slot]) return *static_cast<T*>(stateSlots_[slot]);
    auto made = std::make_shared<T>();
    T& ref = *made;
    // T's constructor may have made other states: the slot list is sized only now.
    if (stateSlots_.size() <= slot) stateSlots_.resize(slot + 1, nullptr);
    stateSlots_[slot] = made.get();
    states_.push_back(StateEntry{slot, std::move(made)});
    return ref;
  }
  // The state when it was made already, else nullptr.
  template <class T>
  T* FindState() const {
    const size_t slot = StateSlot<T>();
    return slot < stateSlots_.size() ? static_cast<T*>(stateSlots_[slot]) : nullptr;
  }

  template <class T>
  T* GetSystem() const {
    for (auto& e : systems_)
      if (e.type == typeid(T)) return static_cast<T*>(e.system.get());
    return nullptr;
  }

  // One frame: input, fixed steps, Update, routines, animation, LateUpdate, render, end of frame.
  void Frame();
  void RunFrames(int64_t n);
  // Per-phase wall time of the frames (benchmarks); off unless asked for.
  void EnableProfile(bool on) { profileOn_ = on; }
  const FrameProfile& profile() const { return profile_; }
  // Each frame's wall and main-thread CPU time go into these stats (nullptr: none); not owned.
  void SetFrameStats(FrameStats* stats) { frameStats_ = stats; }
  // Runs until quit, or until maxFrames frames when maxFrames >= 0. Returns the exit code.
  int Run(int64_t maxFrames = -1);
  void RequestQuit(int exitCode = 0);
  // The screen changed size: input converts window positions with the new height.
  void OnScreenResized(int width, int height);
  bool quitRequested() const { return quit_; }
  int exitCode() const { return exitCode_; }
  int64_t fixedStepCount() const { return fixedSteps_; }
  // One fixed step's engine side, for a system that runs the steps itself (see
  // EngineSystem::RunFixedSteps): Begin advances the fixed clock and runs the components'
  // FixedUpdate and the systems' FixedStep; End closes the step once the system's work is done.
  void BeginFixedStep();
  void EndFixedStep();

  // Object store (used by GameObject and Component).
  GameObject* NewGameObject(std::string name);
  void RegisterComponent(Component* c);
  void UnregisterComponent(Component* c);
  void ScheduleDestroy(Object* o, float delay);
  void DestroyNow(Object* o);
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  LiveCounts liveCounts() const;
  void AddPendingStart(Component* c);

 private:
  struct SystemEntry {
    std::type_index type;
    std::unique_ptr<EngineSystem> system;
  };
  struct StateEntry {
    size_t slot;
    std::shared_ptr<void> state;
  };
  // Each state type gets a slot number on its first use in the process, so a lookup is one index.
  static size_t NextStateSlot();
  template <class T>
  static size_t StateSlot() {
    static const size_t slot = NextStateSlot();
    return slot;
  }
  void InsertSystem(std::type_index t, std::unique_ptr<EngineSystem> s);
  void RunStarts();
  void FixedSteps();
  void ProcessDestroys();
  void FreeObject(GameObject* go);
  void Compact();
  template <class F>
  void ForEachRunning(int step, F&& f);
  template <class F>
  void ForEachSystem(F&& f);

  EngineConfig cfg_;
  std::filesystem::path dataDir_;
  Engine* previous_ = nullptr;
  TimeState time_;
  RoutineRunner routines_;
  std::unique_ptr<SceneSystem> scenes_;
  std::unique_ptr<InputState> input_;
  std::unique_ptr<Prefs> prefs_;
  std::unique_ptr<RandomGen> random_;
  std::unique_ptr<Trace> trace_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<InputScript> script_;
  int scriptObserver_ = 0;
  std::vector<SystemEntry> systems_;
  std::vector<StateEntry> states_;  // in the order they were made
  std::vector<void*> stateSlots_;   // by slot number; null where not made
  // Snapshots of the system list, one per nesting depth of ForEachSystem, kept between phases.
  std::vector<std::vector<EngineSystem*>> systemSnapshots_;
  size_t systemWalkDepth_ = 0;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;
  // The components of each frame step (fixed, update, late), in the order they were added.
  std::vector<Component*> stepLists_[3];
  std::vector<Ref<Component>> pendingStart_;
  struct PendingDestroy {
    std::shared_ptr<LifeToken> life;
    double atTime;
  };
  std::vector<PendingDestroy> pendingDestroy_;
  double fixedAccumulator_ = 0.0;
  float fixedStepSize_ = 0.0133f;  // the step of the frame's fixed steps
  int64_t fixedSteps_ = 0;
  bool quit_ = false;
  bool profileOn_ = false;
  FrameProfile profile_;
  FrameStats* frameStats_ = nullptr;
  int exitCode_ = 0;
  bool tearingDown_ = false;
  bool objectsDirty_ = false;
  double rootCounter_ = 0.0;
  friend class GameObject;
};

}  // namespace pw
