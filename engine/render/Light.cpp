#include "engine/render/Light.h"

#include <algorithm>

namespace pw {

namespace {
std::vector<Light*>& Lights() {
  static std::vector<Light*> list;
  return list;
}
}  // namespace

const std::vector<Light*>& Light::allLights() { return Lights(); }
void Light::OnEnable() { Lights().push_back(this); }
void Light::OnDisable() { std::erase(Lights(), this); }

}  // namespace pw
