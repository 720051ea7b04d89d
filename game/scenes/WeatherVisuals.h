#pragma once
// The stadium's weather content: three procedural skies, the rain, snow and night-light
// templates, and the Weather component wired to the pitch material and the pitch light.
#include <memory>

namespace pw {
class Material;
class Transform;
}  // namespace pw
class Weather;

// Adds the light over the pitch, the sky and a Weather on the stadium's root object.
Weather* BuildStadiumWeather(pw::Transform* root, std::shared_ptr<pw::Material> pitchMaterial);
