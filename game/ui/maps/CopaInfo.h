#pragma once
// The Zeri map's level panel: one of four layouts (a practice with its picture, challenge line
// and ranks; the team pick with the chosen nation's flag; a match with both flags; the trophy
// to claim) and the play button, plain or, for a replay, after a rewarded video. The play
// button shimmers now and then through its animator ("default", "gradient").
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/ui/modes/CareerModeInfoWindow.h"

namespace pw {
class Animator;
}
class CopaDefinition;
class CopaProgressNode;
class MapNode;

class CopaInfo : public CareerModeInfoWindow {
 public:
  static constexpr int PlayFontSize = 60, TeamPickFontSize = 44;

  // Nothing without a level or an item; a match without a slot, a match id or a match node
  // keeps the panel's previous content.
  void Setup(const CopaDefinition* baseItem, CopaProgressNode* progressNode, MapNode* node);
  void Update() override;

  bool Replay() const { return playAdButtonObj && playAdButtonObj->activeSelf(); }
  bool Shimmering() const { return playButtonAnimation; }

  pw::Ref<pw::GameObject> normalModeCanvas, teamModeCanvas, matchModeCanvas, rewardModeCanvas;
  pw::Ref<pw::ui::Image> teamLogo, homeFlag, awayFlag;
  pw::Ref<pw::ui::Text> matchDesc;
  pw::ui::SpritePtr emptyTeamIcon;
  pw::Ref<pw::Animator> playButtonAnimator;
  float gradientTimer = 0.0f;
  bool playButtonAnimation = false;

 private:
  void Layouts(bool normal, bool team, bool match, bool reward);
};
