#pragma once
// Multicast delegates. Subscribe returns an RAII Subscription that unsubscribes when dropped;
// handlers may unsubscribe or subscribe others while the event is being raised.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace pw {

class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {
    if (cancel_) Live().fetch_add(1, std::memory_order_relaxed);
  }
  Subscription(Subscription&& o) noexcept : cancel_(std::move(o.cancel_)) { o.cancel_ = nullptr; }
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Reset();
      cancel_ = std::move(o.cancel_);
      o.cancel_ = nullptr;
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }
  void Reset() {
    if (cancel_) {
      auto c = std::move(cancel_);
      cancel_ = nullptr;
      Live().fetch_sub(1, std::memory_order_relaxed);
      c();
    }
  }
  bool Active() const { return static_cast<bool>(cancel_); }
  // Subscriptions not yet dropped, in the whole process: a count that grows from one match to
  // the next is a handler someone forgot to let go of.
  static int64_t LiveCount() { return Live().load(std::memory_order_relaxed); }

 private:
  static std::atomic<int64_t>& Live() {
    static std::atomic<int64_t> live{0};
    return live;
  }
  std::function<void()> cancel_;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : list_(std::make_shared<List>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Subscription Subscribe(Handler h) {
    auto slot = std::make_shared<Slot>(Slot{std::move(h), true});
    list_->slots.push_back(slot);
    std::weak_ptr<List> weakList = list_;
    std::weak_ptr<Slot> weakSlot = slot;
    return Subscription([weakList, weakSlot] {
      auto s = weakSlot.lock();
      if (!s) return;
      s->live = false;
      if (auto list = weakList.lock()) list->Remove(s);
    });
  }

  // Walks the slots in place: a slot added meanwhile waits for the next raise, one removed
  // meanwhile is skipped, and removals land once the outermost raise is done.
  void Invoke(Args... args) const {
    std::shared_ptr<List> list = list_;  // a handler may destroy the event
    ++list->invoking;
    const size_t n = list->slots.size();
    for (size_t i = 0; i < n; ++i) {
      Slot* s = list->slots[i].get();
      if (s->live) s->fn(args...);
    }
    if (--list->invoking == 0 && list->stale) list->Compact();
  }
  void operator()(Args... args) const { Invoke(args...); }
  size_t Count() const {
    size_t n = 0;
    for (auto& s : list_->slots) n += s->live ? 1 : 0;
    return n;
  }
  void Clear() {
    for (auto& s : list_->slots) s->live = false;
    if (list_->invoking) list_->stale = true;
    else list_->slots.clear();
  }

 private:
  struct Slot {
    Handler fn;
    bool live;
  };
  struct List {
    std::vector<std::shared_ptr<Slot>> slots;
    int invoking = 0;
    bool stale = false;  // dead slots left in place during a raise
    void Remove(const std::shared_ptr<Slot>& s) {
      if (invoking) stale = true;
      else std::erase(slots, s);
    }
    void Compact() {
      std::erase_if(slots, [](const std::shared_ptr<Slot>& s) { return !s->live; });
      stale = false;
    }
  };
  std::shared_ptr<List> list_;
};

}  // namespace pw
