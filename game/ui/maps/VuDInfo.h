#pragma once
// The VuD map's level panel: one of four layouts (a qualification practice with its challenge
// line, ranks and picture; the team pick; a knock-out match with both flags, round, scripted
// start minute and score; the trophy) and the play button, plain or, for a replay, after a
// rewarded video. The play button shimmers now and then through its animator ("default",
// "gradient").
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/ui/modes/CareerModeInfoWindow.h"

namespace pw {
class Animator;
class AnimatorController;
}  // namespace pw
namespace pw::ui {
class Canvas;
}
class MapNode;
class VuDDefinition;
class VuDProgressNode;

class VuDInfo : public CareerModeInfoWindow {
 public:
  // The play button's controller: "Default" at rest, "Gradient" a light sweep; triggers
  // "default" and "gradient". Its clips move the button's "Shine" child.
  static std::shared_ptr<const pw::AnimatorController> PlayButtonController();

  void Setup(const VuDDefinition* level, VuDProgressNode* item, MapNode* node);
  void Update() override;

  bool Replay() const { return playAdButtonObj && playAdButtonObj->activeSelf(); }
  bool Shimmering() const { return playButtonAnimation; }

  pw::Ref<pw::GameObject> normalModeCanvas, teamModeCanvas, matchModeCanvas, rewardModeCanvas;
  pw::Ref<pw::ui::Image> teamLogo, homeFlag, awayFlag;
  pw::Ref<pw::ui::Text> matchDesc, matchTime, matchScore;
  pw::ui::SpritePtr emptyTeamIcon;
  pw::Ref<pw::Animator> playButtonAnimator;
  float gradientTimer = 0.0f;
  bool playButtonAnimation = false;

 private:
  void Layouts(bool normal, bool team, bool match, bool reward);
};
