#include "support/Bots.h"

#include <algorithm>
#include <cmath>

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

// Picks, among headings and standing still, the one that gains most towards `goal` over the
// next second without coming within `clearance` of a hazard's box on the way.
std::optional<pw::Vector3> Avoid(const pw::Vector3& at, const pw::Vector3& goal, const std::vector<Hazard>& hazards,
                                  float speed, float clearance) {
  auto gap = [&](const pw::Vector3& p, float t) {
    float best = 1e9f;
    for (const Hazard& h : hazards) {
      const pw::Vector3 c = h.at + h.velocity * t;
      const float dx = std::max(std::fabs(p.x - c.x) - h.half.x, 0.0f), dz = std::max(std::fabs(p.z - c.z) - h.half.z, 0.0f);
      best = std::min(best, std::sqrt(dx * dx + dz * dz));
    }
    return best;
  };
  const pw::Vector3 toGoal = goal - at;
  std::optional<pw::Vector3> choice;
  float bestScore = -1e9f;
  for (int k = -1; k < 16; ++k) {
    pw::Vector3 dir(0.0f);
    if (k >= 0) {
      const float a = std::atan2(toGoal.z, toGoal.x) + k * (2.0f * pw::Mathf::PI / 16.0f);
      dir = pw::Vector3(std::cos(a), 0.0f, std::sin(a));
    }
    float worst = 1e9f, closest = 1e9f;
    for (float t = 0.0f; t <= 1.2f; t += 0.1f) {
      const pw::Vector3 p = at + dir * (speed * t);
      worst = std::min(worst, gap(p, t));
      closest = std::min(closest, pw::Vec3::Distance(pw::Vector3(p.x, 0, p.z), pw::Vector3(goal.x, 0, goal.z)));
    }
    float score = -closest;
    if (worst < clearance) score -= 1000.0f + (clearance - worst) * 100.0f;
    if (score > bestScore) {
      bestScore = score;
      choice = k >= 0 ? std::optional<pw::Vector3>(at + dir * 4.0f) : std::optional<pw::Vector3>();
    }
  }
  return choice;
}

}  // namespace pwtest
