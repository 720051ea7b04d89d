#pragma once
// Base of the Zeri map's nodes: set up from the progress item of its level, it draws the item's
// state and forwards taps to the screen. The type is a CopaNodeType, fixed by the node's class
// (a match node's by its slot's stage).
#include "engine/core/Ref.h"
#include "game/content/LevelEnums.h"
#include "game/ui/maps/MapNode.h"

namespace pw::ui {
class Image;
}
class Effects;
class CopaUI;
class CopaProgressNode;

class CopaBaseNode : public MapNode {
 public:
  CopaNodeType NodeType() const { return static_cast<CopaNodeType>(type); }
  // Keeps the screen and the item's level id (0 without an item).
  virtual void Setup(CopaUI* screen, CopaProgressNode* item, bool forceLock);
  virtual void UpdateProgress(CopaProgressNode* /*item*/, bool /*forceLock*/) {}
  virtual void SetupStarsAnimation(int /*oldStars*/, int /*newStars*/) {}
  // One turn and two pulses of the replay icon while the replay mark shows.
  void RepeatAnimation() override;
  CopaUI* Screen() const;

  pw::Ref<pw::ui::Image> bg, icon;
  pw::Ref<pw::GameObject> done, repeatable;
  pw::Ref<Effects> repeatIconEffects;
};
