#pragma once
// Bots for the mini-game journeys: they steer footballer 0 by the stick as a player would and
// tap when the level waits for one.
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "game/practice/PratciseGame.h"
#include "support/MiniGameRig.h"

namespace pwtest {

// Follows points in order, each taken once within `reach`; none left: the stick is released.
class WaypointBot {
 public:
  explicit WaypointBot(std::vector<pw::Vector3> points = {}, float reach = 1.5f) : _points(std::move(points)), _reach(reach) {}
  void Reset(std::vector<pw::Vector3> points) {
    _points = std::move(points);
    _next = 0;
  }
  std::optional<pw::Vector3> Next(const pw::Vector3& at);
  bool Done() const { return _next >= _points.size(); }

 private:
  std::vector<pw::Vector3> _points;
  size_t _next = 0;
  float _reach;
};

// Runs frames until the level ends or maxFrames, tapping once whenever the level waits for a
// tap (and `tapOnResult` lets it tap over a result too), and giving `beforeFrame` (buttons
// and the like) its turn before each frame. True when it ended.
bool PlayToEnd(MiniGameRig& rig, int maxFrames, const std::function<void(MiniGameRig&)>& beforeFrame = {});

// The running mini-game of type G, while it plays and has its footballer; else null.
template <class G>
G* Running(MiniGameRig& r) {
  auto* g = r.As<G>();
  if (!g || g->Blocked() || !r.Game()->IsPlaying() || !g->Player()) return nullptr;
  return g;
}

// Something to keep clear of: a box on the ground (half sizes) moving at a velocity.
struct Hazard {
  pw::Vector3 at, half, velocity;
};

// Picks, among headings and standing still, the one that gains most towards `goal` over the
// next second without coming within `clearance` of a hazard's box on the way.
std::optional<pw::Vector3> Avoid(const pw::Vector3& at, const pw::Vector3& goal, const std::vector<Hazard>& hazards,
                                  float speed, float clearance);

// Tracks positions between frames so moving things get a velocity.
struct Velocities {
  std::map<const void*, pw::Vector3> last;
  pw::Vector3 Of(const void* key, const pw::Vector3& now) {
    auto it = last.find(key);
    const pw::Vector3 v = it == last.end() ? pw::Vector3(0.0f) : (now - it->second) * 60.0f;
    last[key] = now;
    return v;
  }
};

}  // namespace pwtest
