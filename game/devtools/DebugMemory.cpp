/*
 * Every update takes one set of counters and passes each through Refresh, which keeps the last raw
 * and shown values so that text is formatted only when needed. Draw just prints the stored
 * strings.
 */
#include "game/devtools/DebugMemory.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>

#include <imgui.h>

#include "game/core/StringFormat.h"

float DebugMemory::RoundSize(int64_t originalSize, int& size) {
  // For example, 1572864 bytes give 1.5 with label 2, shown as "1.50MB".
  if (originalSize >= 1048576) {
    size = 2;
    return static_cast<float>(static_cast<double>(originalSize) / 1048576.0);
  }
  size = 0;
  return 0.0f;
}

DebugMemory::Counters DebugMemory::Read() {
  Counters c;
  const struct mallinfo2 mi = mallinfo2();
  // Blocks mapped directly by the allocator are not part of the arena figure, so they are added to
  // both heap and used.
  c.heap = static_cast<int64_t>(mi.arena + mi.hblkhd);
  c.used = static_cast<int64_t>(mi.uordblks + mi.hblkhd);
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    long long size = 0, resident = 0;
    // statm counts in pages, so both figures are multiplied by the page size; if the read fails
    // they stay 0.
    if (std::fscanf(f, "%lld %lld", &size, &resident) == 2) {
      const int64_t page = sysconf(_SC_PAGESIZE);
      c.allocated = resident * page;
      c.reserved = size * page;
    }
    std::fclose(f);
  }
  return c;
}

void DebugMemory::Refresh(int64_t raw, int64_t& lastRaw, float& lastShown, std::string& text) {
  if (raw == lastRaw) return;
  int label = 0;
  const float shown = RoundSize(raw, label);
  if (shown != lastShown) {
    text = StringFormat("{0:0.00}{1}", shown, sizeToLabel[static_cast<size_t>(label)]);
    lastShown = shown;
  }
  lastRaw = raw;
}

void DebugMemory::Sample(const Counters& c) {
  Refresh(c.heap, _lastMonoHeapSize, _fLastMonoHeapSize, heapSize);
  Refresh(c.used, _lastMonoUsedSize, _fLastMonoUsedSize, usedSize);
  Refresh(c.allocated, _lastTotalAllocated, _fLastTotalAllocated, totalAllocated);
  Refresh(c.reserved, _lastTotalReserved, _fLastTotalReserved, totalReserved);
}

void DebugMemory::Update() { Sample(Read()); }

void DebugMemory::Draw() const {
  if (!ImGui::CollapsingHeader("Memory", ImGuiTreeNodeFlags_DefaultOpen)) return;
  ImGui::Text("Heap %s  used %s", heapSize.c_str(), usedSize.c_str());
  ImGui::Text("Resident %s  virtual %s", totalAllocated.c_str(), totalReserved.c_str());
}
