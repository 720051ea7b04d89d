/*
 * Keeps the ambient colour and the skybox in state held by the current Engine, so each getter and
 * setter here needs an engine to be current when called.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Engine.h"
#include "engine/render/Material.h"

namespace pw {

namespace {
struct State {
  Color ambient{0.35f, 0.37f, 0.42f, 1.0f};
  std::shared_ptr<Material> skybox;
};
State& S() { return Engine::Current().State<State>(); }
}  // namespace

Color RenderSettings::ambientLight() { return S().ambient; }
void RenderSettings::SetAmbientLight(Color c) { S().ambient = c; }
std::shared_ptr<Material> RenderSettings::skybox() { return S().skybox; }
void RenderSettings::SetSkybox(std::shared_ptr<Material> m) { S().skybox = std::move(m); }

}  // namespace pw
