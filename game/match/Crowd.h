#pragma once
// The flat crowd: spectators painted on the stands, their texture flipping through frames.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/match/BaseCrowd.h"

namespace pw {
class Material;
class Texture;
}  // namespace pw

class Crowd : public BaseCrowd {
 public:
  void Update() override;
  void OnDisable() override;
  void Show() override;
  void Hide() override;
  int CurrentFrame() const { return currentFrame; }

  std::shared_ptr<pw::Material> crowdMaterial;
  std::vector<std::shared_ptr<pw::Texture>> crowdAnimation;
  pw::Ref<pw::GameObject> crowdRoot;
  float cheeringIntensity = 10.0f;  // frames per second

 private:
  int currentFrame = 0;
  float frameTimeout = 0.0f;
};
