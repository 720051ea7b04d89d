#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace pw {

enum class LightType { Directional, Point };

// A directional light (shines along its transform's +z) or a point light (night lights).
class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color = Color::White();
  float intensity = 1.0f;
  float range = 30.0f;  // point lights fade to nothing at this distance

  static const std::vector<Light*>& allLights();
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pw
