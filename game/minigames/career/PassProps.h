#pragma once
// Template pieces of the passing games: dummy walls whose zone is exactly the dummies they show,
// groups of posts on a kinematic body that the ball bounces off, and plain shapes for looks.
#include <string>

#include "engine/core/Math.h"

namespace pw {
class GameObject;
}
class PratciseCheckpoint;
class PratciseData;

namespace PassProps {
// A wall zone (tag 1) at a local position under `parent`: no trigger of its own; each dummy of
// its row has a solid body and a slightly larger trigger reporting to the zone.
PratciseCheckpoint* DummyWall(const std::string& name, pw::GameObject* parent, pw::Vector3 localPos, PratciseData* game);
// A group on a kinematic body with `count` posts (solid, 2 m tall) at `radius` round its centre.
pw::GameObject* PostCross(const std::string& name, pw::GameObject* parent, pw::Vector3 pos, int count, float radius);
// A shape with no collider, for looks only.
pw::GameObject* Shape(const std::string& name, pw::GameObject* parent, pw::Vector3 localPos, pw::Vector3 size,
                      pw::Color color, bool cone = false);
}  // namespace PassProps
