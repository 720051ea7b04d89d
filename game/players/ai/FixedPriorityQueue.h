#pragma once
// A binary heap of caller-owned nodes with room for a fixed number of them. The heap keeps each
// node's priority and slot in the node itself (PriorityQueueNode), so queueing allocates nothing.
// `Order` decides which of two nodes comes out first (a plain call, not a virtual one: a full
// grid's cells go through it every turn); by default the greater priority does.
#include <vector>

template <class T>
struct GreaterPriority {
  bool operator()(const T* first, const T* second) const { return first->Priority > second->Priority; }
};

template <class T, class Order = GreaterPriority<T>>
class FixedPriorityQueue {
 public:
  explicit FixedPriorityQueue(int maxNodes = 0) { Resize(maxNodes); }

  // Empties the queue and makes room for maxNodes nodes (the only call that allocates).
  void Resize(int maxNodes) {
    nodes_.assign(static_cast<size_t>(maxNodes < 0 ? 0 : maxNodes) + 1, nullptr);
    numNodes_ = 0;
  }
  int Count() const { return numNodes_; }
  int MaxSize() const { return static_cast<int>(nodes_.size()) - 1; }
  void Clear() {
    for (int i = 1; i <= numNodes_; ++i) nodes_[static_cast<size_t>(i)] = nullptr;
    numNodes_ = 0;
  }
  T* First() const { return numNodes_ > 0 ? nodes_[1] : nullptr; }

  // False (and nothing queued) when the queue is full or the node is missing.
  bool Enqueue(T* node, float priority) {
    if (!node || numNodes_ >= MaxSize()) return false;
    node->Priority = priority;
    ++numNodes_;
    Put(numNodes_, node);
    CascadeUp(node);
    return true;
  }
  // The first node in the queue's order, or nullptr when empty.
  T* Dequeue() {
    if (numNodes_ == 0) return nullptr;
    T* ret = nodes_[1];
    T* last = nodes_[static_cast<size_t>(numNodes_)];
    nodes_[static_cast<size_t>(numNodes_)] = nullptr;
    --numNodes_;
    if (numNodes_ > 0) {
      Put(1, last);
      CascadeDown(last);
    }
    return ret;
  }

 protected:
  Order order_;

 private:
  bool HasHigherPriority(const T* first, const T* second) const { return order_(first, second); }
  void Put(int slot, T* node) {
    nodes_[static_cast<size_t>(slot)] = node;
    node->QueueIndex = slot;
  }
  void CascadeUp(T* node) {
    int slot = node->QueueIndex;
    while (slot > 1) {
      T* parent = nodes_[static_cast<size_t>(slot / 2)];
      if (!HasHigherPriority(node, parent)) break;
      Put(slot, parent);
      slot /= 2;
    }
    Put(slot, node);
  }
  void CascadeDown(T* node) {
    int slot = node->QueueIndex;
    for (;;) {
      int best = slot;
      T* bestNode = node;
      for (int child = 2 * slot; child <= 2 * slot + 1 && child <= numNodes_; ++child) {
        T* c = nodes_[static_cast<size_t>(child)];
        if (HasHigherPriority(c, bestNode)) {
          best = child;
          bestNode = c;
        }
      }
      if (best == slot) break;
      Put(slot, bestNode);
      slot = best;
    }
    Put(slot, node);
  }

  std::vector<T*> nodes_;  // slot 0 unused
  int numNodes_ = 0;
};
