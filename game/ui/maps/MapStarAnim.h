#pragma once
// The star and badge animations of a map's practice node after a result, one code for every
// map: a won star flies in large and fades up, settles, bursts, and a glow swells and turns
// behind it; the done or replay badge then pops in. Each routine runs on the node and calls
// `done` when it ends (the node counts its running animations down).
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"

namespace pw {
class GameObject;
}
namespace pw::ui {
class Image;
class RectTransform;
}  // namespace pw::ui
class MapScreen;

// How a node draws a star: won (`on`) and the empty one left under a star being won (`off`,
// at `offAlpha`); a missing sprite keeps the star's own.
struct MapStarLook {
  pw::ui::SpritePtr on, off;
  float offAlpha = 1.0f;
};

namespace MapStarAnim {
constexpr float DelayStep = 0.3f;  // between two stars, and from the last star to the badge
// A star being won under `holder` (the node's completed group), its glow copied from `glow`,
// the screen's star burst (StarsPrefab under the particle parent) at its place.
pw::Routine Star(pw::Ref<pw::ui::Image> star, float delay, pw::Ref<pw::GameObject> holder, pw::Ref<pw::ui::RectTransform> glow,
                 pw::Ref<MapScreen> screen, MapStarLook look, std::function<void()> done);
// The done or replay badge popping in.
pw::Routine State(pw::Ref<pw::GameObject> obj, float delay, std::function<void()> done);
}  // namespace MapStarAnim
