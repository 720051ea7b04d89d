/*
 * Runs the frame loop and owns the objects, systems, states and clocks it drives. Frame takes a
 * time step from the platform, feeds the input, then walks starts, fixed steps, updates, routines,
 * animation, late updates and rendering before it carries out queued destroys and scene work. Code
 * called in those phases may add or remove components, so unregistering leaves null holes in the
 * lists and Compact closes them at the end of the frame. Construction makes an engine the current
 * one and destruction restores its predecessor, so nested engines must be torn down in reverse
 * order.
 */
#include "engine/core/Engine.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>

#include "engine/core/Event.h"
#include "engine/core/FrameStats.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"

namespace pw {

namespace {
Engine* g_current = nullptr;

// A function-local static is built on first use, so a static initializer in another source file
// can register a hook at any point of program startup.
std::vector<std::function<void()>>& ResetHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}

// Headless runs advance a fixed 1/60 s per frame as fast as the CPU allows.
class HeadlessPlatform : public Platform {
 public:
  bool PumpEvents(InputState&) override { return true; }
  double WaitForNextFrame() override { return 1.0 / 60.0; }
};

}  // namespace

// Dereferences without a check: where no engine may be alive, test HasCurrent first.
Engine& Engine::Current() { return *g_current; }
bool Engine::HasCurrent() { return g_current != nullptr; }
size_t Engine::NextStateSlot() {
  static std::atomic<size_t> next{0};
  return next++;
}
// Hooks stay registered for the life of the process and run again at each engine's teardown.
void Engine::AddResetHook(std::function<void()> hook) { ResetHooks().push_back(std::move(hook)); }

Engine::Engine(EngineConfig cfg) : cfg_(std::move(cfg)) {
  previous_ = g_current;
  // Set before the subsystems are built, so their constructors can already call Current(); members
  // not yet made are still null at that point.
  g_current = this;
  dataDir_ = ResolveDataFolder(cfg_.dataDir, cfg_.appName);
  std::error_code ec;
  std::filesystem::create_directories(dataDir_, ec);
  // The test is on the optional, not its value: a configured seed of 0 is used as given.
  uint64_t seed = cfg_.seed ? *cfg_.seed
                            : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  random_ = std::make_unique<RandomGen>(seed);
  trace_ = std::make_unique<Trace>(cfg_.tracePath);
  input_ = std::make_unique<InputState>();
  scenes_ = std::make_unique<SceneSystem>();
  platform_ = std::make_unique<HeadlessPlatform>();
  Screen::SetSize(cfg_.screenWidth, cfg_.screenHeight);
  Screen::SetDpi(cfg_.screenDpi);
}

Engine::~Engine() {
  // Makes ProcessDestroys treat delayed destroys as due, whatever time is left on them.
  tearingDown_ = true;
  routines_.Clear();
  scenes_->UnloadAll();
  ProcessDestroys();
  // Cleared again because destroy handlers run just above may have started new routines.
  routines_.Clear();
  objects_.clear();
  components_.clear();
  for (auto& l : stepLists_) l.clear();
  while (!systems_.empty()) systems_.pop_back();
  // Must run while trace_ is alive, since it removes the script's observer from it.
  SetScript(nullptr);
  platform_.reset();
  // Newest first: a state made from another one's constructor may still read it.
  while (!states_.empty()) {
    StateEntry last = std::move(states_.back());
    states_.pop_back();
    // The slot is nulled before the state is destroyed, so FindState returns nullptr for it
    // instead of an object halfway through its destructor.
    stateSlots_[last.slot] = nullptr;
    last.state.reset();
  }
  for (auto& h : ResetHooks()) h();
  g_current = previous_;
}

Prefs& Engine::prefs() {
  if (!prefs_) prefs_ = std::make_unique<Prefs>(dataDir_ / "prefs.json");
  return *prefs_;
}

void Engine::SetPlatform(std::unique_ptr<Platform> p) {
  if (p) platform_ = std::move(p);
}

// The observer holds a raw pointer to the script, so it is removed before the old script is freed.
// An id of 0 means no observer.
void Engine::SetScript(std::unique_ptr<InputScript> script) {
  if (scriptObserver_) trace_->RemoveObserver(scriptObserver_);
  scriptObserver_ = 0;
  script_ = std::move(script);
  // A script's waits follow the trace stream, written to a file or not.
  if (InputScript* s = script_.get())
    scriptObserver_ = trace_->AddObserver([s](const std::string& e, const nlohmann::json& f) { s->OnTraceEvent(e, f); });
}

void Engine::InsertSystem(std::type_index t, std::unique_ptr<EngineSystem> s) {
  int prio = s->Priority();
  // Stops at the first greater priority, so equal ones keep the order they were added in: with 0,
  // 0, 10 present, a new 0 goes to index 2.
  auto it = std::find_if(systems_.begin(), systems_.end(), [&](const SystemEntry& e) { return e.system->Priority() > prio; });
  systems_.insert(it, SystemEntry{t, std::move(s)});
}

GameObject* Engine::NewGameObject(std::string name) {
  std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
  GameObject* raw = go.get();
  raw->scene_ = scenes_->Target();
  raw->rootOrder_ = ++rootCounter_;
  // Lets FreeObject find the object without a search; Compact renumbers it when entries move.
  raw->storeIndex_ = objects_.size();
  objects_.push_back(std::move(go));
  return raw;
}

// steps_ is a bit mask over the three step lists: a value of 5 puts the component in list 0
// (fixed) and list 2 (late). The stored indexes let UnregisterComponent find its entries directly.
void Engine::RegisterComponent(Component* c) {
  c->registryIndex_ = components_.size();
  components_.push_back(c);
  for (int s = 0; s < 3; ++s)
    if (c->steps_ & (1u << s)) {
      c->stepIndex_[s] = stepLists_[s].size();
      stepLists_[s].push_back(c);
    }
}

// Nulls the entries instead of erasing them, so a ForEachRunning walk in progress keeps its
// indexes. Each entry is cleared only if it still holds c, and the -1 left behind is past the end
// of any list, so a second call changes nothing.
void Engine::UnregisterComponent(Component* c) {
  if (c->registryIndex_ < components_.size() && components_[c->registryIndex_] == c) {
    components_[c->registryIndex_] = nullptr;
    objectsDirty_ = true;
  }
  c->registryIndex_ = static_cast<size_t>(-1);
  for (int s = 0; s < 3; ++s) {
    size_t& i = c->stepIndex_[s];
    if (i < stepLists_[s].size() && stepLists_[s][i] == c) stepLists_[s][i] = nullptr;
    i = static_cast<size_t>(-1);
  }
}

LiveCounts Engine::liveCounts() const {
  LiveCounts c;
  for (const auto& o : objects_) c.objects += o ? 1 : 0;
  for (const Component* k : components_) c.components += k ? 1 : 0;
  c.routines = routines_.LiveCount();
  c.subscriptions = Subscription::LiveCount();
  return c;
}

void Engine::AddPendingStart(Component* c) { pendingStart_.emplace_back(c); }

// The delay runs on the game clock: a delay of 2 requested at time 10 is due at 12, and a
// timeScale of 0 holds it back. An immediate request marks the object at once, though it is
// removed only in ProcessDestroys, and repeated immediate requests are dropped.
void Engine::ScheduleDestroy(Object* o, float delay) {
  if (o->destroying_ && delay <= 0.0f) return;
  if (delay <= 0.0f) o->destroying_ = true;
  pendingDestroy_.push_back({o->Life(), time_.time + std::max(0.0f, delay)});
}

// OnDestroy is free to destroy the same object again, so the code looks at alive after running
// handlers and before it touches the object further.
void Engine::DestroyNow(Object* o) {
  if (!o) return;
  Ref<Object> alive(o);
  o->destroying_ = true;
  if (auto* c = dynamic_cast<Component*>(o)) {
    GameObject* go = c->gameObject_;
    if (c->running_) go->DisableComponent(c);
    if (c->awoken_) c->OnDestroy();
    if (!alive) return;
    auto& v = go->components_;
    for (size_t i = 0; i < v.size(); ++i)
      if (v[i].get() == c) {
        // Moved out first, so the component's destructor runs after it has left the list and the
        // version has changed.
        std::unique_ptr<Component> dying = std::move(v[i]);
        v.erase(v.begin() + static_cast<long>(i));
        ++go->componentsVersion_;
        break;
      }
    return;
  }
  auto* go = dynamic_cast<GameObject*>(o);
  if (!go) return;
  // Children first, then this object's components, then the object itself.
  auto children = go->transform_.children();
  // Walks a copy of the child list, because FreeObject detaches each child from this parent.
  for (Transform* t : children) DestroyNow(t->gameObject());
  if (!alive) return;
  // Disabling is a pass of its own, so the first OnDestroy runs after all the components have been
  // through it.
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    c->destroying_ = true;
    if (c->running_) go->DisableComponent(c);
  }
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    if (c->awoken_) c->OnDestroy();
  }
  if (!alive) return;
  // Systems are told while the object and its components still exist.
  for (auto& e : systems_) e.system->OnObjectDestroyed(go);
  FreeObject(go);
}

void Engine::FreeObject(GameObject* go) {
  go->transform_.Detach();
  go->components_.clear();
  ++go->componentsVersion_;
  // Leaves a null hole, so the storeIndex_ of other objects stays right until Compact.
  size_t idx = go->storeIndex_;
  if (idx < objects_.size() && objects_[idx].get() == go) {
    objects_[idx].reset();
    objectsDirty_ = true;
  }
}

void Engine::ProcessDestroys() {
  // Destroy handlers may destroy more; loop until nothing due is left.
  for (int round = 0; round < 16 && !pendingDestroy_.empty(); ++round) {
    // The queue is split before any handler runs, so requests made by handlers land in the new
    // queue and are looked at in the next round. After 16 rounds the remainder waits for a later
    // call.
    std::vector<PendingDestroy> due, later;
    for (auto& p : pendingDestroy_) (p.atTime <= time_.time + 1e-9 || tearingDown_ ? due : later).push_back(p);
    pendingDestroy_ = std::move(later);
    if (due.empty()) break;
    // The token outlives its object; a null target means the object is already gone, perhaps as a
    // child of an earlier entry.
    for (auto& p : due)
      if (p.life->target) DestroyNow(p.life->target);
  }
}

// Moves entries, so it must not run inside a walk of these lists. Every index is rewritten
// afterwards: in [a, null, c], c moves from 2 to 1, and with a stale 2 UnregisterComponent would
// miss it.
void Engine::Compact() {
  if (!objectsDirty_) return;
  objectsDirty_ = false;
  std::erase(components_, nullptr);
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
  for (int s = 0; s < 3; ++s) {
    std::erase(stepLists_[s], nullptr);
    for (size_t i = 0; i < stepLists_[s].size(); ++i) stepLists_[s][i]->stepIndex_[s] = i;
  }
  std::erase_if(objects_, [](const auto& p) { return !p; });
  for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->storeIndex_ = i;
}

template <class F>
void Engine::ForEachSystem(F&& f) {
  // A system added during a phase (first use from a component) joins from the next phase on;
  // iterating a snapshot keeps the others from running their hook twice. A hook may start
  // another walk, so each depth has its own snapshot.
  if (systemWalkDepth_ == systemSnapshots_.size()) systemSnapshots_.emplace_back();
  std::vector<EngineSystem*>& snapshot = systemSnapshots_[systemWalkDepth_];
  snapshot.clear();
  for (auto& e : systems_) snapshot.push_back(e.system.get());
  ++systemWalkDepth_;
  // Restores the depth even when a hook throws.
  struct Leave {
    size_t& depth;
    ~Leave() { --depth; }
  } leave{systemWalkDepth_};
  // Indexed afresh: a nested walk may grow the list of snapshots and move this one.
  const size_t depth = systemWalkDepth_ - 1;
  for (size_t i = 0; i < systemSnapshots_[depth].size(); ++i) f(*systemSnapshots_[depth][i]);
}

template <class F>
void Engine::ForEachRunning(int step, F&& f) {
  // Components added during the walk join from the next one, as before.
  std::vector<Component*>& list = stepLists_[step];
  size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    // Read by index each time, since f may add components and make the list reallocate.
    Component* c = list[i];
    if (c && c->running_) f(c);
  }
}

void Engine::RunStarts() {
  // A Start may queue further starts; they run in the next round of the same call, up to 8 rounds,
  // and the rest wait for the next call.
  for (int round = 0; round < 8 && !pendingStart_.empty(); ++round) {
    auto list = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& r : list) {
      Component* c = r.Get();
      if (c && c->running_ && !c->started_) {
        // Set before the call, so a component queued twice starts once and nothing is written to
        // it after Start.
        c->started_ = true;
        c->Start();
      }
    }
  }
}

void Engine::FixedSteps() {
  fixedAccumulator_ += time_.deltaTime;
  const float step = time_.fixedDeltaTime;
  int due = 0;
  // Time short of a full step carries over: 0.05 accumulated with a 0.02 step gives two steps and
  // leaves 0.01. The small tolerance counts a step that rounding left just short.
  while (fixedAccumulator_ + 1e-7 >= step) {
    fixedAccumulator_ -= step;
    ++due;
  }
  const int cap = std::max(1, time_.maxFixedStepsPerFrame);
  if (due > cap) {
    // A long frame (a hitch, a load) runs only the capped steps and the game clock gives up the
    // rest with them, so Update, routines and animation see the time the physics really moved.
    const double dropped = static_cast<double>(due - cap) * step;
    // With a 0.02 step, 10 steps due and a cap of 4, 0.12 s come off both values. The accumulator
    // has already paid for all 10, so the dropped steps are not owed next frame.
    time_.time -= dropped;
    time_.deltaTime = static_cast<float>(time_.deltaTime - dropped);
    due = cap;
  }
  fixedStepSize_ = step;
  while (due > 0) {
    // The physics world runs the steps from its own step callbacks when it can; the rest, or
    // all when there is no world, run here. Indexed: a step may add systems.
    int ran = 0;
    // The first system that runs any steps ends the search. It may run fewer than asked: with 3
    // due and 2 run, the outer loop asks again for 1.
    for (size_t i = 0; i < systems_.size() && ran == 0; ++i) ran = systems_[i].system->RunFixedSteps(due, step);
    if (ran == 0) {
      BeginFixedStep();
      EndFixedStep();
      ran = 1;
    }
    due -= ran;
  }
}

void Engine::BeginFixedStep() {
  time_.inFixedStep = true;
  // Advanced before the callbacks, so FixedUpdate reads the time at the end of its step.
  time_.fixedTime += fixedStepSize_;
  ForEachRunning(0, [](Component* c) { c->FixedUpdate(); });
  ForEachSystem([&](EngineSystem& s) { s.FixedStep(fixedStepSize_); });
}

void Engine::EndFixedStep() {
  time_.inFixedStep = false;
  ++fixedSteps_;
}

void Engine::Frame() {
  double real = platform_->WaitForNextFrame();
  if (frameStats_) frameStats_->BeginFrame();
  TimeState& t = time_;
  ++t.frameCount;
  t.unscaledDeltaTime = static_cast<float>(real);
  t.unscaledTime += real;
  t.realtime += real;
  // Clamped first, then scaled: 0.5 s real with a maximum of 0.1 and a timeScale of 0.5 gives
  // 0.05, while the unscaled clocks take the full 0.5.
  t.deltaTime = std::min(static_cast<float>(real), t.maximumDeltaTime) * t.timeScale;
  t.time += t.deltaTime;

  if (!platform_->PumpEvents(*input_)) RequestQuit();
  if (script_) {
    script_->Apply(*input_, t.frameCount, t.unscaledTime, static_cast<float>(Screen::width()),
                   static_cast<float>(Screen::height()));
    // As a window close: this frame still runs, then the run ends.
    if (script_->quitRequested()) RequestQuit();
    // The quit_ test keeps the exit code of an earlier request and stops the failure from being
    // logged again in later frames.
    if (script_->failed() && !quit_) {
      Log::Error(script_->failure());
      RequestQuit(3);
    }
    // A finished script waits for nothing more: it stops following the trace.
    if (script_->finished() && scriptObserver_) {
      trace_->RemoveObserver(scriptObserver_);
      scriptObserver_ = 0;
    }
  }
  using Clock = std::chrono::steady_clock;
  const bool prof = profileOn_;
  Clock::time_point mark = prof ? Clock::now() : Clock::time_point();
  // Charges the time since the previous lap to one phase. The profiling flag is read once per
  // frame, so switching it midway cannot mix in an unset mark.
  auto lap = [&](double& into) {
    if (!prof) return;
    const Clock::time_point now = Clock::now();
    into += std::chrono::duration<double>(now - mark).count();
    mark = now;
  };
  input_->BeginFrame();
  ForEachSystem([&](EngineSystem& s) { s.BeginFrame(); });

  RunStarts();
  lap(profile_.rest);
  FixedSteps();
  lap(profile_.fixedSteps);
  // Catches components made during the fixed steps, so their Start comes before their first
  // Update.
  RunStarts();
  ForEachRunning(1, [](Component* c) { c->Update(); });
  lap(profile_.update);
  routines_.RunFramePhase();
  lap(profile_.routines);
  ForEachSystem([&](EngineSystem& s) { s.Animate(t.deltaTime); });
  lap(profile_.animate);
  ForEachRunning(2, [](Component* c) { c->LateUpdate(); });
  lap(profile_.lateUpdate);
  ForEachSystem([&](EngineSystem& s) { s.LateFrame(); });
  ForEachSystem([&](EngineSystem& s) { s.Render(); });
  platform_->Present();
  routines_.RunEndOfFramePhase();
  ForEachSystem([&](EngineSystem& s) { s.EndFrame(); });
  ProcessDestroys();
  scenes_->Process();
  // Scene work may queue destroys of its own; they are handled before Compact closes the holes.
  ProcessDestroys();
  Compact();
  lap(profile_.rest);
  if (prof) ++profile_.frames;
  if (frameStats_) frameStats_->EndFrame();
}

void Engine::RunFrames(int64_t n) {
  for (int64_t i = 0; i < n && !quit_; ++i) Frame();
}

// maxFrames is compared with the engine's total frame count, not with frames run by this call:
// after RunFrames(10), Run(15) runs 5 more.
int Engine::Run(int64_t maxFrames) {
  while (!quit_ && (maxFrames < 0 || time_.frameCount < maxFrames)) Frame();
  return exitCode_;
}

void Engine::OnScreenResized(int, int height) { input_->SetScreenHeight(static_cast<float>(height)); }

// The first request decides the exit code. The current frame still finishes, as the flag is tested
// between frames.
void Engine::RequestQuit(int exitCode) {
  if (!quit_) exitCode_ = exitCode;
  quit_ = true;
}

}  // namespace pw
