#pragma once
// Developer readout of four memory figures: the allocator's heap and its used part (mallinfo2),
// and the process's resident and virtual sizes (/proc/self/statm) as allocated and reserved.
// A counter's text changes only when its shown value does.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

class DebugMemory : public pw::Component {
 public:
  static constexpr std::array<const char*, 3> sizeToLabel = {"B", "kB", "MB"};
  struct Counters {
    int64_t heap = 0, used = 0, allocated = 0, reserved = 0;
  };

  // A count of at least 1 MiB in megabytes (label 2); anything less gives 0 with label 0 ("B").
  static float RoundSize(int64_t originalSize, int& size);
  static Counters Read();
  void Sample(const Counters& c);
  void Update() override;
  void Draw() const;

  std::string heapSize, usedSize, totalAllocated, totalReserved;

 private:
  void Refresh(int64_t raw, int64_t& lastRaw, float& lastShown, std::string& text);
  int64_t _lastMonoHeapSize = 0, _lastMonoUsedSize = 0, _lastTotalAllocated = 0, _lastTotalReserved = 0;
  float _fLastMonoHeapSize = 0, _fLastMonoUsedSize = 0, _fLastTotalAllocated = 0, _fLastTotalReserved = 0;
};
