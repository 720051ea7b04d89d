#pragma once
// A qualification practice of the VuD map: locked, open (its icon turns now and then) or
// completed with 0 to 3 stars, the done mark at 3 stars and the replay mark below; after a
// result its new stars fly in one by one, then the mark.
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/ui/maps/VuDBaseNode.h"

namespace pw::ui {
class RectTransform;
}

class VuDNode : public VuDBaseNode {
 public:
  void Setup(LoCUI* screen, VuDProgressNode* item, bool forceLock) override;
  void StarsAnimation() override;
  void SetupStarsAnimation(int oldStars, int newStars) override;
  void SetupStars(int n);
  void Update() override;

  pw::Ref<pw::GameObject> completed;
  std::vector<pw::Ref<pw::ui::Image>> stars;
  pw::ui::SpritePtr activeIcon, lockIcon, inactiveBg, activeBg, completedBg;
  pw::Ref<pw::ui::RectTransform> glow;
  bool canRotate = false;
  float rotateTimer = 0.0f;
  int starsAnimTo = 0, starsAnimFrom = 0, animCounter = 0;

 private:
  void CountDown();
};
