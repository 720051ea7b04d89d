// The content loader pointed at a damaged copy: the first byte picks one table, the rest is its
// file, every other table is the real one (tests/fuzz/probes/ContentProbe.cpp).
#include <cstddef>
#include <cstdint>

#include "probes/Probes.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  pwfuzz::LoadRealContent();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pwfuzz::ProbeContent(data, size);
  return 0;
}
