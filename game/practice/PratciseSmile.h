#pragma once
// A smiley floating up over a spot: fades in, rises, fades out and removes itself.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace pw {
class SpriteRenderer;
}
class IPracticeController;

class PratciseSmile : public pw::Component {
 public:
  void SetSmile(IPracticeController* game, const pw::Vector3& position, bool success, float duration);
  void DestroySelf();
  void Update() override;

  std::shared_ptr<pw::Texture> successSprite, failSprite;
  pw::Ref<pw::SpriteRenderer> img;

 private:
  pw::Color _c;
  float _timer = 0.0f;
  float _timerTo = 0.0f;
};
