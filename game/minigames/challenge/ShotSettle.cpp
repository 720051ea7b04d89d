/*
 * Decides from the time since the ball moved and the props' motion whether a shot has ended.
 */
#include "game/minigames/challenge/ShotSettle.h"

#include "engine/core/GameObject.h"
#include "game/practice/Target.h"

namespace ShotSettle {

bool Over(float sinceShot, float after, float atLatest, const std::vector<pw::Ref<Target>>& props) {
  if (sinceShot <= after) return false;
  // Tested before the props, so one that keeps moving cannot hold the shot open.
  if (sinceShot > atLatest) return true;
  for (const auto& t : props)
    if (t && t->gameObject()->activeInHierarchy() && t->IsMoving()) return false;
  return true;
}

}  // namespace ShotSettle
