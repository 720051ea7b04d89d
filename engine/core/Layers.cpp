/*
 * Keeps one table of 32 layer names and turns names into indexes or bit masks.
 */
#include "engine/core/Layers.h"

namespace pw {

namespace {
// Built on first use, so it is ready even for calls made during static initialisation.
std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
  return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  auto& n = Names();
  // Unnamed slots are skipped, so an empty name gives -1.
  for (int i = 0; i < 32; ++i)
    if (!n[static_cast<size_t>(i)].empty() && n[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= 32) return {};
  return Names()[static_cast<size_t>(layer)];
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t m = 0;
  for (auto n : names) {
    int l = NameToLayer(n);
    // Unknown names add no bit. "Water" and "UI" are layers 4 and 5, giving 16 | 32 = 48.
    if (l >= 0) m |= 1u << l;
  }
  return m;
}

void LayerMask::Define(int layer, std::string name) {
  if (layer >= 0 && layer < 32) Names()[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace pw
