#pragma once
// Bots for the mini-game journeys: they steer footballer 0 by the stick as a player would and
// tap when the level waits for one.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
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

}  // namespace pwtest
