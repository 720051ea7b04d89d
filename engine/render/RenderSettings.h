#pragma once
#include <memory>

#include "engine/core/Math.h"

namespace pw {

class Material;

// Scene-wide lighting settings; back to defaults when an Engine is torn down.
class RenderSettings {
 public:
  static Color ambientLight();
  static void SetAmbientLight(Color c);
  // Drawn behind everything by cameras that clear to the skybox (its "_MainTex" and "_Color").
  static std::shared_ptr<Material> skybox();
  static void SetSkybox(std::shared_ptr<Material> m);
};

}  // namespace pw
