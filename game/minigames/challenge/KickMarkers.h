#pragma once
// The opening every kick template shares: both team objects, the ball marker on its spot facing
// along the kick, and the kicker and camera markers as its children (the kicker where the kick
// puts him back each attempt, the camera straight behind the ball). Its check names what a
// template lacks of them.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace pw {
class GameObject;
}
class SetPieceKick;

namespace KickMarkers {
using Problems = std::vector<std::string>;

// `yaw` turns the ball marker (90 faces the Right goal, -90 the Left one).
void Build(SetPieceKick& k, pw::GameObject* go, pw::Vector3 ballAt, float yaw, float cameraBehind);
void Check(const SetPieceKick& k, Problems& out);
// `what: missing` unless ok.
void Need(Problems& out, bool ok, const std::string& what);
}  // namespace KickMarkers
