/*
 * Steps coroutines through the frame. A co_await on a wait stores its condition on the routine's
 * task and hands control back to the runner, which tests that condition in later phases and
 * resumes the task's innermost coroutine once it holds. Nested routines share one task, whose leaf
 * moves down to a child when it is awaited and back up when it finishes. Stopping only marks a
 * task; a sweep destroys it once no phase is walking the list and its body is off the stack.
 */
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"

namespace pw {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  auto& p = h.promise();
  if (p.continuation) {
    // The leaf moves up before the parent runs, so a wait the parent starts next is resumed in the
    // parent and not in the finished child.
    if (p.task) p.task->leaf = p.continuation;
    return p.continuation;
  }
  // A root has no parent; the no-op handle returns control to Resume, which then sees done().
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  auto& cp = h_.promise();
  cp.continuation = parent;
  cp.task = parent.promise().task;
  if (cp.task) cp.task->leaf = h_;
  return h_;
}

void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
  if (RoutineTask* t = h.promise().task) t->wait = std::move(wait);
}

static uint64_t CurrentPhase() { return Engine::Current().routines().PhaseMarker(); }

WaitAwaiter NextFrame() {
  RoutineWait w;
  w.kind = RoutineWait::Kind::NextFrame;
  w.frame = Time::frameCount();
  return {w};
}

WaitAwaiter EndOfFrame() {
  RoutineWait w;
  w.kind = RoutineWait::Kind::EndOfFrame;
  // The stamp keeps a wait begun inside an end-of-frame phase from ending in that same phase:
  // stamped 6 during phase 6, it fails 6 < 6, and passes in phase 8 if frame phase 7 comes
  // between.
  w.phase = CurrentPhase();
  return {w};
}

WaitAwaiter Seconds(float seconds) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::Seconds;
  w.until = Time::timeAsDouble() + seconds;
  w.frame = Time::frameCount();
  return {w};
}

WaitAwaiter RealSeconds(float seconds) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::RealSeconds;
  w.until = Time::realtimeAsDouble() + seconds;
  w.frame = Time::frameCount();
  return {w};
}

WaitAwaiter Until(std::function<bool()> pred) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::Until;
  w.pred = std::move(pred);
  w.frame = Time::frameCount();
  return {w};
}

// ---- runner ----

RoutineRunner::~RoutineRunner() { Clear(); }

void RoutineRunner::Clear() {
  // The list is moved out first, so destructors in the coroutine frames that call back into the
  // runner find it empty.
  auto tasks = std::move(tasks_);
  tasks_.clear();
  for (auto& t : tasks)
    if (t->root) t->root.destroy();
}

RoutineId RoutineRunner::Start(Component* owner, Routine r) {
  if (!r.Valid()) return {};
  auto task = std::make_unique<RoutineTask>();
  task->root = r.Release();
  task->root.promise().task = task.get();
  task->leaf = task->root;
  task->owner = owner;
  task->id = nextId_++;
  // The task itself is on the heap, so this pointer holds even if the body starts more routines
  // and tasks_ reallocates.
  RoutineTask* raw = task.get();
  tasks_.push_back(std::move(task));
  Resume(*raw);
  return {raw->id};
}

void RoutineRunner::Resume(RoutineTask& t) {
  // Cleared before resuming, because the body stores its next wait during resume().
  t.wait = {};
  t.running = true;
  t.leaf.resume();
  t.running = false;
  if (t.root.done()) t.done = true;
  if (t.done || t.stopped) sweepNeeded_ = true;
}

void RoutineRunner::Stop(RoutineId id) {
  for (auto& t : tasks_)
    if (t->id == id.value) {
      t->stopped = true;
      sweepNeeded_ = true;
    }
  Sweep();
}

void RoutineRunner::StopAll(Component* owner) {
  for (auto& t : tasks_)
    if (t->owner == owner) {
      t->stopped = true;
      sweepNeeded_ = true;
    }
  Sweep();
}

bool RoutineRunner::IsRunning(RoutineId id) const {
  for (auto& t : tasks_)
    if (t->id == id.value) return !t->stopped && !t->done;
  return false;
}

bool RoutineRunner::Ready(const RoutineTask& t, bool endOfFrame) const {
  const RoutineWait& w = t.wait;
  if (endOfFrame) return w.kind == RoutineWait::Kind::EndOfFrame && w.phase < phase_;
  switch (w.kind) {
    case RoutineWait::Kind::NextFrame:
      return Time::frameCount() > w.frame;
    case RoutineWait::Kind::Seconds:
      return Time::frameCount() > w.frame && Time::timeAsDouble() >= w.until - 1e-9;
    case RoutineWait::Kind::RealSeconds:
      return Time::frameCount() > w.frame && Time::realtimeAsDouble() >= w.until - 1e-9;
    case RoutineWait::Kind::Until:
      return Time::frameCount() > w.frame && w.pred && w.pred();
    default:
      return false;
  }
}

void RoutineRunner::RunFramePhase() { RunPhase(false); }
void RoutineRunner::RunEndOfFramePhase() { RunPhase(true); }

void RoutineRunner::RunPhase(bool endOfFrame) {
  ++phase_;
  inPhase_ = true;
  // Routines started during the phase already ran their first step; they wait for the next one.
  size_t n = tasks_.size();
  // An index survives the reallocation that a resumed body causes by starting routines, where an
  // iterator would not.
  for (size_t i = 0; i < n && i < tasks_.size(); ++i) {
    RoutineTask* t = tasks_[i].get();
    if (t->stopped || t->done || t->running) continue;
    if (Ready(*t, endOfFrame)) Resume(*t);
  }
  inPhase_ = false;
  Sweep();
}

size_t RoutineRunner::LiveCount() const {
  size_t n = 0;
  for (const auto& t : tasks_) n += !t->stopped && !t->done ? 1 : 0;
  return n;
}

void RoutineRunner::Sweep() {
  if (!sweepNeeded_ || inPhase_) return;
  // A task still on the stack (it stopped its own owner) is destroyed on a later sweep.
  bool anyRunning = false;
  std::vector<std::unique_ptr<RoutineTask>> dead;
  for (auto& t : tasks_) {
    if ((t->stopped || t->done) && !t->running) dead.push_back(std::move(t));
    else if (t->stopped || t->done) anyRunning = true;
  }
  // The list is made whole before any coroutine frame is destroyed, since destructors there may
  // call Stop and sweep again.
  std::erase_if(tasks_, [](const auto& p) { return !p; });
  sweepNeeded_ = anyRunning;
  for (auto& t : dead)
    if (t->root) t->root.destroy();
}

}  // namespace pw
