#pragma once
// An advertising board: its texture is a strip of banners; one shows for a while, then the strip
// scrolls on by one banner, forward to the last and back again.
#include <memory>

#include "engine/core/Component.h"

namespace pw {
class Material;
}

class BannerScript : public pw::Component {
 public:
  void Start() override;
  void Update() override;
  float BasePos() const { return basePos; }
  float Offset() const { return offset; }

  float scrollSpeed = 1.0f;  // scroll progress per second
  int timeCycle = 5;          // seconds a banner stays
  int numberOfBanners = 8;
  float maxValueBeforeRewind = 0.0f;
  float minValueBeforeRewind = 0.0f;
  float basePos = 0.0f;  // texture offset of the banner shown

 private:
  float offset = 0.0f;
  float timer = 0.0f;
  float progress = 0.0f;
  pw::Material* material = nullptr;
};
