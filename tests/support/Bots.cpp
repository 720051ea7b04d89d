#include "support/Bots.h"

#include "engine/core/GameObject.h"
#include "game/practice/PratciseBubble.h"
#include "game/practice/PratciseGame.h"

namespace pwtest {

std::optional<pw::Vector3> WaypointBot::Next(const pw::Vector3& at) {
  while (_next < _points.size()) {
    pw::Vector3 d = _points[_next] - at;
    d.y = 0.0f;
    if (pw::Vec3::Magnitude(d) > _reach && at.x < _points[_next].x + _reach) return _points[_next];
    ++_next;
  }
  return std::nullopt;
}

bool PlayToEnd(MiniGameRig& rig, int maxFrames, const std::function<void(MiniGameRig&)>& beforeFrame) {
  int sinceTap = 0;
  for (int i = 0; i < maxFrames; ++i) {
    PratciseGame* g = rig.Game();
    if (rig.End()) return true;
    // One tap a little after the level starts waiting, as a player reads the panel first.
    // The hint that opens by itself after failures holds the game until it is tapped away.
    const bool hint = g && g->hintBubble && g->hintBubble->gameObject()->activeInHierarchy() && !g->hintBubble->IsHidden();
    if (g && (g->WaitForTap() || hint) && !g->PratciseIsOver() && ++sinceTap > 20) {
      rig.Tap();
      sinceTap = 0;
    }
    if (beforeFrame) beforeFrame(rig);
    rig.Frame();
  }
  return rig.End().has_value();
}

}  // namespace pwtest
