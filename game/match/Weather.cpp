/*
 * Applies one weather to the scene by switching effect objects and writing the pitch material, the
 * light and the skybox. SetWeather does nothing until the materials, light and sky textures are
 * assigned; after that it remembers the type, which SetNightLights consults later. Effect objects
 * are built from their templates on first use and afterwards only switched on or off.
 */
#include "game/match/Weather.h"

#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "game/match/Stadium.h"

namespace {
struct Look {
  double shininess, intensity;  // double so the trace reads 0.7, not 0.699999988
  int r, g, b;
  int sky;
};
Look LookOf(WeatherType t) {
  switch (t) {
    case WeatherType::Snow: return {0.7, 1.5, 255, 241, 223, 2};
    case WeatherType::Rain: return {0.3, 1.5, 255, 255, 255, 1};
    // Sunny and None share this look.
    default: return {1.0, 2.0, 255, 255, 205, 0};
  }
}

void SetActive(const pw::Ref<pw::GameObject>& go, bool on) {
  if (pw::GameObject* g = go.Get()) g->SetActive(on);
}
}  // namespace

WeatherType Weather::GetWeatherTypeByID(int type) {
  // These ids are not the enum's values: id 1 is Rain, while the enum's 1 is Sunny, so a cast
  // would pick the wrong weather.
  if (type == 1) return WeatherType::Rain;
  if (type == 2) return WeatherType::Snow;
  return WeatherType::Sunny;
}

const char* Weather::TypeName(WeatherType t) {
  // Indexed by the enum's value, so the order must follow WeatherType.
  static const char* const names[] = {"None", "Sunny", "Rain", "Snow"};
  return names[static_cast<int>(t)];
}

bool Weather::Ready() const { return hriskoMat && hriskoLight && skyboxMat && !skyboxTextures.empty(); }

void Weather::SetWeather(WeatherType type, bool pratcise) {
  if (!Ready()) return;
  _currentWeather = type;
  if (type == WeatherType::Snow) {
    if (!snow && snowTemplate) {
      Stadium* stadium = Stadium::Instance();
      // Snow hangs under the field and rain under the main camera; without that parent the
      // template receives null.
      pw::Transform* parent = stadium && stadium->Field() ? &stadium->Field()->transform() : nullptr;
      snow = pw::Ref<pw::GameObject>(snowTemplate(parent));
    }
    if (!nightLights && nightLightsTemplate) nightLights = pw::Ref<pw::GameObject>(nightLightsTemplate(&transform()));
    SetActive(rain, false);
    SetActive(snow, true);
    SetActive(nightLights, !pratcise);
  } else if (type == WeatherType::Rain) {
    if (!rain && rainTemplate) {
      pw::Camera* cam = pw::Camera::main();
      rain = pw::Ref<pw::GameObject>(rainTemplate(cam ? &cam->transform() : nullptr));
    }
    SetActive(rain, true);
    SetActive(snow, false);
    SetActive(nightLights, false);
  } else {
    SetActive(rain, false);
    SetActive(snow, false);
    SetActive(nightLights, false);
  }
  const Look look = LookOf(type);
  hriskoMat->SetFloat("_Shininess", static_cast<float>(look.shininess));
  pw::Light* light = hriskoLight.Get();
  light->intensity = static_cast<float>(look.intensity) * lightIntensityScale;
  light->color = pw::Color::FromBytes(look.r, look.g, look.b, 255);
  // With fewer textures than looks, the last one is used. Ready has ruled out an empty list, so
  // size() - 1 cannot wrap around.
  const size_t sky = std::min(static_cast<size_t>(look.sky), skyboxTextures.size() - 1);
  skyboxMat->SetMainTexture(skyboxTextures[sky]);
  // The trace records the table's intensity, before lightIntensityScale is applied.
  pw::Trace::Write("weather_set", {{"type", TypeName(type)},
                                   {"shininess", look.shininess},
                                   {"intensity", look.intensity},
                                   {"colour", {look.r, look.g, look.b}},
                                   {"sky", look.sky}});
}

void Weather::SetNightLights(bool active) {
  SetActive(nightLights, active && _currentWeather == WeatherType::Snow);
}

void Weather::OnDestroy() {
  // The shared materials leave the scene in their sunny state.
  if (!Ready()) return;
  hriskoMat->SetFloat("_Shininess", 1.0f);
  skyboxMat->SetMainTexture(skyboxTextures[0]);
}
