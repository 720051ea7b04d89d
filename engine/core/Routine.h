#pragma once
// Stepwise routines on C++20 coroutines, resumed once per frame by their owner component.
//   Routine Blink() { for (;;) { Toggle(); co_await Seconds(0.5f); } }
//   StartRoutine(Blink());
// Starting runs the body synchronously up to its first wait; disabling or destroying the owner
// stops it. Awaiting another Routine runs it to completion first.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace pw {

class Component;
struct RoutineTask;

struct RoutineWait {
  enum class Kind { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until };
  Kind kind = Kind::None;
  double until = 0.0;
  int64_t frame = 0;
  uint64_t phase = 0;
  std::function<bool()> pred;
};

class Routine {
 public:
  struct promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<promise_type> continuation;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = o.h_;
      o.h_ = nullptr;
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle Release() {
    Handle h = h_;
    h_ = nullptr;
    return h;
  }
  bool Valid() const { return static_cast<bool>(h_); }

  // Awaiting a routine from another runs the child now, in the parent's task.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() noexcept {}

 private:
  Handle h_;
};

// One running top-level routine and the innermost coroutine it currently waits in.
struct RoutineTask {
  Routine::Handle root;
  std::coroutine_handle<> leaf;
  RoutineWait wait;
  Component* owner = nullptr;
  uint64_t id = 0;
  bool stopped = false;
  bool running = false;
  bool done = false;
};

// Awaitables.
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() noexcept {}
};
WaitAwaiter NextFrame();
WaitAwaiter EndOfFrame();
WaitAwaiter Seconds(float seconds);      // scaled game time
WaitAwaiter RealSeconds(float seconds);  // real time, runs while paused
WaitAwaiter Until(std::function<bool()> pred);
inline WaitAwaiter While(std::function<bool()> pred) {
  return Until([p = std::move(pred)] { return !p(); });
}

// Handle returned by StartRoutine; lets the owner stop one routine.
struct RoutineId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
};

}  // namespace pw
