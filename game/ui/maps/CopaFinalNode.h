#pragma once
// The older form of the Zeri qualifying node (no scene places it now): the star total against
// the maximum, locked until the player can qualify, done once qualified.
#include "engine/ui/Sprite.h"
#include "game/ui/maps/CopaBaseNode.h"

namespace pw::ui {
class Text;
}

class CopaFinalNode : public CopaBaseNode {
 public:
  static constexpr const char* ProgressFormat = "{0}<b>/{1}</b>";

  void Setup(CopaUI* screen, CopaProgressNode* item, bool forceLock) override;

  pw::Ref<pw::ui::Text> progressText;
  pw::Ref<pw::GameObject> locked;
  pw::ui::SpritePtr notcompletedBg, completedBg;
};
