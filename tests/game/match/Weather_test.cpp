/*
 * Drives the stadium weather through a component wired to a real light, two materials and three
 * small sky textures. SetWeather pushes one choice into the pitch shine, the light, the sky and
 * the effect objects, and the tests read those targets back. The effect objects come from counting
 * factories, which shows when one is made and when it is reused. No reset happens between the
 * calls of a test, so each change must also undo the one before it.
 */
#include "game/match/Weather.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Trace.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "support/TestEngine.h"

namespace {
struct WeatherFixture : ::testing::Test {
  pwtest::TestEngine engine;
  Weather* weather = nullptr;
  pw::Light* light = nullptr;
  std::vector<std::shared_ptr<pw::Texture>> skies;
  int made[3] = {0, 0, 0};  // rain, snow, night lights

  void SetUp() override {
    // Switched on before any weather is set, so that the first event is still there when the table
    // test reads the trace.
    engine->trace().KeepInMemory(true);
    auto* go = pw::GameObject::Create("Stadium");
    weather = go->AddComponent<Weather>();
    light = pw::GameObject::Create("Light")->AddComponent<pw::Light>();
    for (int i = 0; i < 3; ++i) skies.push_back(pw::Texture2D::Create(2, 2));
    weather->hriskoMat = pw::Material::Create();
    weather->hriskoLight = pw::Ref<pw::Light>(light);
    weather->skyboxMat = pw::Material::Create(pw::ShaderKind::Skybox);
    weather->skyboxTextures = skies;
    // Builds a factory for one effect: the index selects the counter in made, and the returned
    // function raises it each time the weather asks for an object.
    auto make = [this](int i, const char* name) {
      return [this, i, name](pw::Transform* parent) {
        ++made[i];
        return pw::GameObject::Create(name, parent);
      };
    };
    weather->rainTemplate = make(0, "Rain");
    weather->snowTemplate = make(1, "Snow");
    weather->nightLightsTemplate = make(2, "NightLights");
  }
  // An effect that was not made yet has no object behind its Ref and counts as off, just like an
  // inactive one.
  bool On(const pw::Ref<pw::GameObject>& g) const { return g.Get() && g->activeSelf(); }
  // Gives the index of the sky now on the material, or -1 when it holds none of the three.
  int Sky() const {
    for (int i = 0; i < 3; ++i)
      if (weather->skyboxMat->mainTexture() == skies[static_cast<size_t>(i)]) return i;
    return -1;
  }
};
}  // namespace

TEST(WeatherIds, SettingsMapToTypes) {
  EXPECT_EQ(Weather::GetWeatherTypeByID(0), WeatherType::Sunny);
  EXPECT_EQ(Weather::GetWeatherTypeByID(1), WeatherType::Rain);
  EXPECT_EQ(Weather::GetWeatherTypeByID(2), WeatherType::Snow);
  // Ids outside 0 to 2, negative ones included, fall back to Sunny.
  EXPECT_EQ(Weather::GetWeatherTypeByID(5), WeatherType::Sunny);
  EXPECT_EQ(Weather::GetWeatherTypeByID(-1), WeatherType::Sunny);
}

TEST_F(WeatherFixture, EachWeatherSetsPitchLightSkyAndEffects) {
  struct Case { WeatherType t; bool pratcise; float shininess, intensity; pw::Color colour; int sky; bool rain, snow, lights; };
  // The last row repeats the first with the practice flag set: only the night lights differ. None
  // looks like Sunny but is still reported as None.
  const Case cases[] = {
      {WeatherType::Snow, false, 0.7f, 1.5f, pw::Color::FromBytes(255, 241, 223), 2, false, true, true},
      {WeatherType::Rain, false, 0.3f, 1.5f, pw::Color::FromBytes(255, 255, 255), 1, true, false, false},
      {WeatherType::Sunny, false, 1.0f, 2.0f, pw::Color::FromBytes(255, 255, 205), 0, false, false, false},
      {WeatherType::None, false, 1.0f, 2.0f, pw::Color::FromBytes(255, 255, 205), 0, false, false, false},
      {WeatherType::Snow, true, 0.7f, 1.5f, pw::Color::FromBytes(255, 241, 223), 2, false, true, false},
  };
  for (const Case& c : cases) {
    weather->SetWeather(c.t, c.pratcise);
    const char* name = Weather::TypeName(c.t);
    EXPECT_EQ(weather->StadionWeather(), c.t) << name;
    EXPECT_FLOAT_EQ(weather->hriskoMat->GetFloat("_Shininess"), c.shininess) << name;
    EXPECT_FLOAT_EQ(light->intensity, c.intensity) << name;
    EXPECT_EQ(light->color, c.colour) << name;
    EXPECT_EQ(Sky(), c.sky) << name;
    EXPECT_EQ(On(weather->rain), c.rain) << name;
    EXPECT_EQ(On(weather->snow), c.snow) << name;
    EXPECT_EQ(On(weather->nightLights), c.lights) << name;
  }
  // Snow comes up twice in the table, yet its factory ran once.
  EXPECT_EQ(made[0], 1) << "each effect object is made once and reused";
  EXPECT_EQ(made[1], 1);
  EXPECT_EQ(made[2], 1);
  const auto& lines = engine->trace().lines();
  ASSERT_FALSE(lines.empty());
  const auto& first = lines.front();
  EXPECT_EQ(first["event"], "weather_set");
  EXPECT_EQ(first["type"], "Snow");
  // Compared with the double 0.7. A float 0.7f widened to double is about 0.69999999 and would not
  // be equal.
  EXPECT_EQ(first["shininess"], 0.7);
  EXPECT_EQ(first["intensity"], 1.5);
  EXPECT_EQ(first["colour"], nlohmann::json({255, 241, 223}));
  EXPECT_EQ(first["sky"], 2);
}

TEST_F(WeatherFixture, NightLightsOnlyInSnow) {
  weather->SetWeather(WeatherType::Snow, true);
  EXPECT_FALSE(On(weather->nightLights)) << "a practice level leaves them off";
  weather->SetNightLights(true);
  EXPECT_TRUE(On(weather->nightLights));
  weather->SetNightLights(false);
  EXPECT_FALSE(On(weather->nightLights));
  weather->SetWeather(WeatherType::Rain, false);
  // Asking for the lights in rain has no effect, although their object already exists from the
  // snow above.
  weather->SetNightLights(true);
  EXPECT_FALSE(On(weather->nightLights));
}

TEST_F(WeatherFixture, RainToSnowKeepsTheRainObjectOff) {
  weather->SetWeather(WeatherType::Rain, false);
  pw::GameObject* rain = weather->rain.Get();
  weather->SetWeather(WeatherType::Snow, false);
  // The same pointer shows that the object was kept and switched off, not destroyed, so reading it
  // on the next line is valid.
  EXPECT_EQ(weather->rain.Get(), rain);
  EXPECT_FALSE(rain->activeSelf());
}

TEST_F(WeatherFixture, WithoutItsReferencesNothingChanges) {
  weather->SetWeather(WeatherType::Rain, false);
  // With the skies gone the next call must stop before it changes anything: the type stays Rain
  // and no snow object is made.
  weather->skyboxTextures.clear();
  weather->SetWeather(WeatherType::Snow, false);
  EXPECT_EQ(weather->StadionWeather(), WeatherType::Rain);
  EXPECT_EQ(made[1], 0);
}

TEST_F(WeatherFixture, DestroyingPutsTheSharedMaterialsBackToSunny) {
  // Both materials are held here because the weather component must not be read once it has been
  // destroyed.
  auto pitch = weather->hriskoMat;
  auto sky = weather->skyboxMat;
  weather->SetWeather(WeatherType::Snow, false);
  pw::Destroy(weather->gameObject());
  engine.Frames(1);
  EXPECT_FLOAT_EQ(pitch->GetFloat("_Shininess"), 1.0f);
  EXPECT_EQ(sky->mainTexture(), skies[0]);
}
