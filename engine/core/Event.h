#pragma once
// Multicast delegates. Subscribe returns an RAII Subscription that unsubscribes when dropped;
// handlers may unsubscribe or subscribe others while the event is being raised.
#include <functional>
#include <memory>
#include <vector>

namespace pw {

class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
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
      c();
    }
  }
  bool Active() const { return static_cast<bool>(cancel_); }

 private:
  std::function<void()> cancel_;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : slots_(std::make_shared<std::vector<std::shared_ptr<Slot>>>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Subscription Subscribe(Handler h) {
    auto slot = std::make_shared<Slot>(Slot{std::move(h), true});
    slots_->push_back(slot);
    std::weak_ptr<std::vector<std::shared_ptr<Slot>>> weakList = slots_;
    std::weak_ptr<Slot> weakSlot = slot;
    return Subscription([weakList, weakSlot] {
      auto s = weakSlot.lock();
      if (!s) return;
      s->live = false;
      if (auto list = weakList.lock()) std::erase(*list, s);
    });
  }

  void Invoke(Args... args) const {
    auto snapshot = *slots_;  // handlers may change the list
    for (auto& s : snapshot)
      if (s->live) s->fn(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }
  size_t Count() const { return slots_->size(); }
  void Clear() {
    for (auto& s : *slots_) s->live = false;
    slots_->clear();
  }

 private:
  struct Slot {
    Handler fn;
    bool live;
  };
  std::shared_ptr<std::vector<std::shared_ptr<Slot>>> slots_;
};

}  // namespace pw
