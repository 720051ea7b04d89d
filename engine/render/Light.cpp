#include "engine/render/Light.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace pw {

namespace {
// The enabled lights of a run, in the order they were enabled (the first point lights are lit).
struct LightList {
  std::vector<Light*> items;
};
std::vector<Light*>& Lights() { return Engine::Current().State<LightList>().items; }
}  // namespace

const std::vector<Light*>& Light::allLights() { return Lights(); }
void Light::OnEnable() { Lights().push_back(this); }
void Light::OnDisable() { std::erase(Lights(), this); }

}  // namespace pw
