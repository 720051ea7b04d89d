#pragma once
// The game-side halves of the fuzz targets whose code this machine's clang cannot build (the
// content tables' ranges): built with the game, in the main build, and called from the targets.
#include <cstddef>
#include <cstdint>

namespace pwfuzz {

void SeedSaves();
void ProbeSave(const uint8_t* data, size_t size);
void LoadRealContent();
void ProbeContent(const uint8_t* data, size_t size);

}  // namespace pwfuzz
