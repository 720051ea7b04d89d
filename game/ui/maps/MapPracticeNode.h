#pragma once
// A cup map's qualifying practice node, one code for every map over the map's node base
// (`Base`, with its screen and progress item types): locked, open (its icon turns now and
// then) or completed with 0 to 3 stars, the done badge at 3 stars and the replay badge below;
// after a result its new stars fly in one by one, then the badge. Each map gives its look.
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace pw {
class GameObject;
}
namespace pw::ui {
class Image;
class RectTransform;
}  // namespace pw::ui

// How a map draws its practice node's states: the icon's size and colour, locked and open (and
// where it sits, unchanged without), and the disc's tint by state (its own colour without). Stars are
// the node's sprites when it has them (on and off), else its star dimmed to `starOffAlpha`.
struct MapPracticeLook {
  float lockedIconSize = 200.0f, openIconSize = 280.0f;
  pw::Color lockedIcon{1, 1, 1, 0.5f}, openIcon{1, 1, 1, 1};
  std::optional<pw::Vector3> lockedIconAt, openIconAt;
  std::optional<pw::Color> lockedBg, openBg, doneBg;
  float starOffAlpha = 0.4f;
};

// One step of a node's idle icon turn: a full turn eased over the last second of a 3 to 6 s
// wait, then a new wait.
void MapIconTurn(pw::ui::Image* icon, float& timer);

template <class Base, class Screen, class Item>
class MapPracticeNode : public Base {
 public:
  void Setup(Screen* screen, Item* item, bool forceLock) override;
  void StarsAnimation() override;
  void SetupStarsAnimation(int oldStars, int newStars) override;
  void SetupStars(int num);
  void Update() override;
  int AnimCounter() const { return animCounter; }

  MapPracticeLook look;
  pw::Ref<pw::GameObject> completed;
  std::vector<pw::Ref<pw::ui::Image>> stars;
  pw::ui::SpritePtr starSpriteOn, starSpriteOff;
  pw::ui::SpritePtr activeIcon, lockIcon, inactiveBg, activeBg, completedBg;
  pw::Ref<pw::ui::RectTransform> glow;
  bool canRotate = false;
  float rotateTimer = 0.0f;
  int starsAnimTo = 0, starsAnimFrom = 0, animCounter = 0;

 private:
  void Star(pw::ui::Image* s, bool on) const;
  void CountDown();
};
