#pragma once
// A qualifying practice of the Zeri map: locked, open (its icon turns now and then) or
// completed with 0 to 3 stars, the done badge at 3 stars and the replay icon below; after a
// result its new stars fly in one by one, then the badge.
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/ui/maps/CopaBaseNode.h"

namespace pw::ui {
class RectTransform;
}

class CopaNode : public CopaBaseNode {
 public:
  void Setup(CopaUI* screen, CopaProgressNode* item, bool forceLock) override;
  void StarsAnimation() override;
  void SetupStarsAnimation(int oldStars, int newStars) override;
  void SetupStars(int num);
  void Update() override;
  int AnimCounter() const { return animCounter; }

  pw::Ref<pw::GameObject> completed;
  std::vector<pw::Ref<pw::ui::Image>> stars;
  pw::ui::SpritePtr starSpriteOn, starSpriteOff;
  pw::ui::SpritePtr activeIcon, lockIcon, inactiveBg, activeBg, completedBg;
  pw::Ref<pw::ui::RectTransform> glow;
  bool canRotate = false;
  float rotateTimer = 0.0f;
  int starsAnimTo = 0, starsAnimFrom = 0, animCounter = 0;

 private:
  void CountDown();
};
