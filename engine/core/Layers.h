#pragma once
// Layer names (0 to 31) shared by physics queries, cameras and raycasters.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace pw {

class LayerMask {
 public:
  static int NameToLayer(std::string_view name);  // -1 when unnamed
  static std::string LayerToName(int layer);
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
  // Names a layer; the game defines its own layers at start-up.
  static void Define(int layer, std::string name);
  static constexpr uint32_t Everything = 0xFFFFFFFFu;
};

}  // namespace pw
