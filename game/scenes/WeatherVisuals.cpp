/*
 * Creates the stadium's main light, its sky and the effects for rain, snow and night, and hands
 * them to a Weather component on the stadium root. Textures are computed pixel by pixel from a
 * seeded hash, so they look the same on every run. The three skies and the light exist as soon as
 * BuildStadiumWeather returns, whereas rain, snow and floodlights are passed as functions that
 * build their objects when called. The rain and snow builders share one emitter setup and differ
 * in texture, box and motion.
 */
#include "game/scenes/WeatherVisuals.h"

#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/match/Weather.h"

using pw::Color;
using pw::Vector3;

namespace {
// A small hash for repeatable procedural detail.
float Noise(int x, int y, uint32_t seed) {
  // Unsigned arithmetic wraps by definition, so large or negative coordinates are fine. The low 16
  // bits are divided by 65535, giving 0 to 1 with both ends included.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Blends the hash values of the four surrounding grid points. Using floor instead of a plain cast
// keeps the fractions between 0 and 1 for negative input too, and the eased weights u and v hide
// the grid lines.
float SmoothNoise(float x, float y, uint32_t seed) {
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  const float fx = x - ix, fy = y - iy;
  const float a = Noise(ix, iy, seed), b = Noise(ix + 1, iy, seed), c = Noise(ix, iy + 1, seed), d = Noise(ix + 1, iy + 1, seed);
  const float u = fx * fx * (3 - 2 * fx), v = fy * fy * (3 - 2 * fy);
  return (a * (1 - u) + b * u) * (1 - v) + (c * (1 - u) + d * u) * v;
}

// A sky sphere's texture: v = 0 at the bottom pole, the horizon at the middle row.
std::shared_ptr<pw::Texture2D> Sky(Color zenith, Color horizon, Color cloud, float cloudCover, bool stars, uint32_t seed) {
  const int w = 256, h = 128;
  auto t = pw::Texture2D::Create(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float up = (static_cast<float>(y) / (h - 1)) * 2.0f - 1.0f;  // -1 bottom, 1 top
      // The blend stays at the horizon colour for the whole lower half and reaches the full zenith
      // colour at up = 0.625.
      const float k = pw::Mathf::Clamp01(up * 1.6f);
      Color c = Color(horizon.r + (zenith.r - horizon.r) * k, horizon.g + (zenith.g - horizon.g) * k,
                      horizon.b + (zenith.b - horizon.b) * k);
      if (up > 0.0f && cloudCover > 0.0f) {
        const float n = SmoothNoise(x / 24.0f, y / 9.0f, seed) * 0.65f + SmoothNoise(x / 9.0f, y / 4.0f, seed + 7) * 0.35f;
        // Cloud begins where the noise exceeds 1 - cloudCover: a cover of 0.25 needs more than
        // 0.75, while 0.9 needs only 0.1 and is solid from about 0.43. The last factor thins
        // clouds to half at the top.
        const float a = pw::Mathf::Clamp01((n - (1.0f - cloudCover)) * 3.0f) * (1.0f - up * 0.5f);
        c = Color(c.r + (cloud.r - c.r) * a, c.g + (cloud.g - c.g) * a, c.b + (cloud.b - c.b) * a);
      }
      // About 0.8 percent of the pixels pass this threshold. Stars are drawn after the clouds and
      // replace them.
      if (stars && up > 0.15f && Noise(x, y, seed + 3) > 0.992f) c = Color(0.9f, 0.92f, 1.0f);
      t->SetPixel(x, y, c);
    }
  t->wrapMode = pw::WrapMode::Repeat;
  t->Apply();
  return t;
}

std::shared_ptr<pw::Texture2D> Streak() {
  auto t = pw::Texture2D::Create(8, 32, Color::Clear());
  // Only the two middle columns are painted. Opacity peaks at 0.9 in row 16 and falls to about 0.2
  // at the ends.
  for (int y = 2; y < 30; ++y)
    for (int x = 3; x <= 4; ++x) t->SetPixel(x, y, Color(1, 1, 1, 0.9f - std::fabs(y - 16) / 20.0f));
  t->Apply();
  return t;
}

std::shared_ptr<pw::Texture2D> Flake() {
  auto t = pw::Texture2D::Create(16, 16, Color::Clear());
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // 7.5 is the exact centre of pixels 0 to 15. The flake is solid up to d = 0.2 and fades to
      // 0.2 at the rim, and the corners stay clear.
      const float d = std::hypot(x - 7.5f, y - 7.5f) / 7.5f;
      if (d < 1.0f) t->SetPixel(x, y, Color(1, 1, 1, pw::Mathf::Clamp01(1.2f - d)));
    }
  t->Apply();
  return t;
}

pw::ParticleSystem* Emitter(const char* name, pw::Transform* parent, const Vector3& localPos,
                            std::shared_ptr<pw::Texture2D> tex, Color color) {
  auto* go = pw::GameObject::Create(name, parent);
  go->transform().SetLocalPosition(localPos);
  auto* ps = go->AddComponent<pw::ParticleSystem>();
  ps->shape = pw::ParticleShape::Box;
  // World space leaves particles already in the air where they are when the parent moves, which
  // matters for rain attached to the camera.
  ps->simulationSpace = pw::SimulationSpace::World;
  ps->cullingMode = pw::ParticleCullingMode::PauseWhereNothingDraws;  // no rule reads the weather
  auto mat = pw::Material::Create(pw::ShaderKind::UnlitTransparent, color);
  mat->SetMainTexture(std::move(tex));
  ps->SetMaterial(mat);
  return ps;
}

// Rain falls in a box in front of the camera; it is its child, so it follows every view.
pw::GameObject* BuildRain(pw::Transform* camera) {
  auto* ps = Emitter("Rain", camera, {0, 4, 18}, Streak(), Color(0.78f, 0.84f, 0.95f, 0.55f));
  ps->shapeBox = {46, 16, 30};
  // Drops start at rest and only gravity moves them, so they fall straight down however the camera
  // is tilted.
  ps->startSpeed = pw::MinMax(0.0f);
  ps->gravityModifier = 2.6f;
  ps->startLifetime = pw::MinMax(0.9f, 1.2f);
  ps->startSize = pw::MinMax(0.45f, 0.6f);
  ps->rateOverTime = 900;
  // 900 per second for at most 1.2 seconds makes 1080 alive, below this cap. Raise both together.
  ps->maxParticles = 1200;
  return ps->gameObject();
}

// Snow drifts down over the whole pitch.
pw::GameObject* BuildSnow(pw::Transform* pitch) {
  auto* ps = Emitter("Snow", pitch, {0, 22, 0}, Flake(), Color(1, 1, 1, 0.9f));
  ps->transform().SetLocalRotation(pw::Quat::Euler(90, 0, 0));  // the box's depth points down
  ps->shapeBox = {120, 84, 1};
  ps->startSpeed = pw::MinMax(1.2f, 2.0f);
  ps->gravityModifier = 0.02f;
  ps->startLifetime = pw::MinMax(10.0f, 12.0f);
  ps->startSize = pw::MinMax(0.18f, 0.32f);
  ps->rateOverTime = 160;
  ps->maxParticles = 2000;
  // Lifetimes are 10 to 12 seconds, so 11 seconds in advance fills the air almost completely; at
  // most 160 x 12 = 1920 flakes stay under the cap.
  ps->Simulate(11.0f);  // already falling when the match starts
  return ps->gameObject();
}

// Four floodlight masts at the corners, each with a point light and a glowing head.
pw::GameObject* BuildNightLights(pw::Transform* parent) {
  // Everything hangs under this one root, so removing it takes all four masts away.
  auto* root = pw::GameObject::Create("NightLights", parent);
  auto mast = pw::Material::Create(pw::ShaderKind::Lit, Color(0.45f, 0.46f, 0.5f));
  auto lamp = pw::Material::Create(pw::ShaderKind::Unlit, Color(1.0f, 0.97f, 0.85f));
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f}) {
      auto* m = pw::GameObject::Create("Mast", &root->transform());
      m->transform().SetLocalPosition({sx * 66.0f, 0, sz * 48.0f});
      auto* pole = pw::GameObject::Create("Pole", &m->transform());
      pole->transform().SetLocalPosition({0, 14, 0});
      pole->AddComponent<pw::MeshRenderer>(pw::Mesh::Box({0.8f, 28, 0.8f}), mast);
      auto* head = pw::GameObject::Create("Head", &m->transform());
      head->transform().SetLocalPosition({0, 28.5f, 0});
      // Turns the head towards the pitch centre: the corner at sx = 1, sz = 1 gives -135 degrees,
      // which points along negative x and z.
      head->transform().SetLocalRotation(pw::Quat::Euler(0, std::atan2(-sx, -sz) * pw::Mathf::Rad2Deg, 0));
      head->AddComponent<pw::MeshRenderer>(pw::Mesh::Box({6, 2.2f, 0.6f}), lamp);
      auto* halo = pw::GameObject::Create("Glow", &head->transform());
      halo->transform().SetLocalPosition({0, 0, -0.5f});
      auto* sprite = halo->AddComponent<pw::SpriteRenderer>();
      sprite->size = {12, 8};
      sprite->sprite = pw::BlobShadow::SoftDiscTexture();
      sprite->color = Color(1.0f, 0.9f, 0.6f, 0.7f);
      auto* light = head->AddComponent<pw::Light>();
      light->type = pw::LightType::Point;
      light->color = Color(1.0f, 0.95f, 0.85f);
      light->intensity = 0.55f;
      light->range = 130.0f;
    }
  return root;
}
}  // namespace

// The root must not be null, as its game object receives the Weather component.
Weather* BuildStadiumWeather(pw::Transform* root, std::shared_ptr<pw::Material> pitchMaterial) {
  auto* lightGo = pw::GameObject::Create("PitchLight", root);
  lightGo->transform().SetRotation(pw::Quat::Euler(52.0f, -28.0f, 0.0f));
  auto* light = lightGo->AddComponent<pw::Light>();

  auto sky = pw::Material::Create(pw::ShaderKind::Skybox);
  // The render settings and the Weather component get the same material, so setting its main
  // texture changes the visible sky.
  pw::RenderSettings::SetSkybox(sky);

  auto* weather = root->gameObject()->AddComponent<Weather>();
  weather->hriskoMat = std::move(pitchMaterial);
  weather->hriskoLight = pw::Ref<pw::Light>(light);
  weather->skyboxMat = sky;
  weather->skyboxTextures = {
      Sky(Color(0.22f, 0.45f, 0.85f), Color(0.72f, 0.84f, 0.96f), Color(1, 1, 1), 0.25f, false, 11),
      Sky(Color(0.36f, 0.39f, 0.44f), Color(0.6f, 0.63f, 0.67f), Color(0.42f, 0.44f, 0.48f), 0.9f, false, 23),
      Sky(Color(0.03f, 0.05f, 0.12f), Color(0.2f, 0.22f, 0.3f), Color(0.3f, 0.32f, 0.38f), 0.2f, true, 37)};
  // Must be set before the starting intensity below is computed from it: 2.0 x 0.45 = 0.9.
  weather->lightIntensityScale = 0.45f;
  weather->rainTemplate = BuildRain;
  weather->snowTemplate = BuildSnow;
  weather->nightLightsTemplate = BuildNightLights;
  // Sunny until the scene controller chooses.
  light->intensity = 2.0f * weather->lightIntensityScale;
  light->color = Color::FromBytes(255, 255, 205);
  sky->SetMainTexture(weather->skyboxTextures[0]);
  return weather;
}
