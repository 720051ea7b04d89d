#pragma once
// The weather of a stadium scene: sunny, rain or snow, each with its effect objects, pitch
// shininess, light and sky; snow adds night lights, switched on for the kick-off flight.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace pw {
class Light;
class Material;
class Texture;
class Transform;
}  // namespace pw

enum class WeatherType { None = 0, Sunny = 1, Rain = 2, Snow = 3 };

class Weather : public pw::Component {
 public:
  // An object template: builds the object under the given parent and returns it.
  using Template = std::function<pw::GameObject*(pw::Transform* parent)>;

  static WeatherType GetWeatherTypeByID(int type);
  static const char* TypeName(WeatherType t);

  void SetWeather(WeatherType type, bool pratcise);
  void SetNightLights(bool active);
  WeatherType StadionWeather() const { return _currentWeather; }
  void OnDestroy() override;

  Template rainTemplate;
  Template snowTemplate;
  std::shared_ptr<pw::Material> hriskoMat;
  pw::Ref<pw::Light> hriskoLight;
  Template nightLightsTemplate;
  std::shared_ptr<pw::Material> skyboxMat;
  std::vector<std::shared_ptr<pw::Texture>> skyboxTextures;  // 0 sunny, 1 rain, 2 snow
  // The weather table's intensities are in the units the stadium's lights were tuned for; this
  // renderer's directional light shows them at this factor.
  float lightIntensityScale = 1.0f;
  pw::Ref<pw::GameObject> rain;
  pw::Ref<pw::GameObject> snow;
  pw::Ref<pw::GameObject> nightLights;

 private:
  bool Ready() const;
  WeatherType _currentWeather = WeatherType::None;
};
