// Every save class as the game loads it: the first byte picks the class, the rest is the file
// (tests/fuzz/probes/SaveProbe.cpp). With PW_FUZZ_SAVES (a data folder the game filled) and
// PW_FUZZ_CORPUS set, each save found there first becomes a seed.
#include <cstddef>
#include <cstdint>

#include "probes/Probes.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  pwfuzz::SeedSaves();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pwfuzz::ProbeSave(data, size);
  return 0;
}
