/*
 * Only fills in the look of the inherited practice node: a locked one gets a smaller, dimmed icon
 * (180 against 220).
 */
#include "game/ui/maps/VuDNode.h"

#include "game/core/Core.h"

VuDNode::VuDNode() {
  const pw::Color dim = pw::Color::FromBytes(255, 255, 255, 100);
  look.lockedIconSize = 180.0f;
  look.openIconSize = 220.0f;
  look.lockedIcon = dim;
  look.openIcon = Core::CareerColor;
  look.lockedIconAt = pw::Vector3(0, 30, 0);
  look.openIconAt = pw::Vector3(0, 20, 0);
  look.lockedBg = dim;
  look.openBg = look.doneBg = pw::Color::White();
}
