#pragma once
// A single-pass sequence computed while the caller pulls it: the progress chains open nodes only
// as each element is asked for, so a caller that stops early leaves the rest closed. Every caller
// that changes progress pulls to the end (Drain) before saving.
#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

template <class T>
class LazySequence {
 public:
  // Returns the next element, or nothing at the end (and keeps returning nothing after it).
  using Next = std::function<std::optional<T>()>;

  explicit LazySequence(Next next) : next_(std::move(next)) {}

  class iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    iterator() = default;
    explicit iterator(LazySequence* s) : seq_(s) { Pull(); }
    const T& operator*() const { return *current_; }
    iterator& operator++() {
      Pull();
      return *this;
    }
    void operator++(int) { Pull(); }
    bool operator==(std::default_sentinel_t) const { return !current_; }

   private:
    void Pull() { current_ = seq_ && !seq_->done_ ? seq_->Advance() : std::nullopt; }
    LazySequence* seq_ = nullptr;
    std::optional<T> current_;
  };

  iterator begin() { return iterator(this); }
  std::default_sentinel_t end() const { return {}; }

  // Pulls every remaining element.
  std::vector<T> Drain() {
    std::vector<T> out;
    for (const T& v : *this) out.push_back(v);
    return out;
  }

 private:
  std::optional<T> Advance() {
    std::optional<T> v = next_ ? next_() : std::nullopt;
    if (!v) done_ = true;
    return v;
  }
  Next next_;
  bool done_ = false;
};
