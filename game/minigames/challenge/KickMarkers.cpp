/*
 * Hangs the kicker and camera markers under one ball marker, so moving or turning that marker
 * carries the whole opening along, and lists absent pieces as text for the caller.
 */
#include "game/minigames/challenge/KickMarkers.h"

#include "engine/core/GameObject.h"
#include "game/match/Team.h"
#include "game/minigames/career/CourseProps.h"
#include "game/minigames/career/SetPieceKick.h"

namespace KickMarkers {

void Need(Problems& out, bool ok, const std::string& what) {
  if (!ok) out.push_back(what + ": missing");
}

void Build(SetPieceKick& k, pw::GameObject* go, pw::Vector3 ballAt, float yaw, float cameraBehind) {
  k.attackingTeam = CourseProps::TeamObject("AttackingTeam", go, true);
  k.defendingTeam = CourseProps::TeamObject("DefendingTeam", go, false);
  pw::GameObject* b = CourseProps::Anchor("BallPosition", go, ballAt, yaw);
  k.ballPosition = b;
  pw::GameObject* p = CourseProps::Anchor("PlayerPosition", b, ballAt, yaw);
  // The local pose replaces the one given to Anchor, making the kicker's place relative to the
  // ball marker.
  p->transform().SetLocalPosition(SetPieceKick::KickerOffset);
  p->transform().SetLocalEulerAngles({0.0f, SetPieceKick::KickerYaw, 0.0f});
  k.playerPosition = p;
  pw::GameObject* c = CourseProps::Anchor("CameraPosition", b, ballAt, yaw);
  // Local -z is behind the kick: at yaw 90 with cameraBehind 14, the camera sits 14 lower in x
  // than the ball.
  c->transform().SetLocalPosition({0.0f, 0.0f, -cameraBehind});
  c->transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  k.cameraPosition = c;
}

void Check(const SetPieceKick& k, Problems& out) {
  Need(out, k.attackingTeam && k.defendingTeam, "attackingTeam, defendingTeam");
  Need(out, k.ballPosition != nullptr, "ballPosition");
  // Without a ball marker this fails too, so that one gap yields two entries.
  Need(out, k.playerPosition && k.ballPosition && k.playerPosition->transform().parent() == &k.ballPosition->transform(),
       "playerPosition (a child of ballPosition)");
  Need(out, k.cameraPosition != nullptr, "cameraPosition");
}

}  // namespace KickMarkers
