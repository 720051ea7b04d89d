/*
 * Moves the component's object along the corner list that SetDestination gets from the mesh.
 * Update spends each frame's distance on those corners, dropping each one it reaches.
 */
#include "game/devtools/NavAgent.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/devtools/PitchNavMesh.h"

bool NavAgent::SetDestination(const pw::Vector3& d) {
  _destination = d;
  // Without a mesh the path is empty, so this returns false and Update leaves the object where it
  // is.
  _corners = mesh ? mesh->FindPath(transform().position(), d) : std::vector<pw::Vector3>{};
  if (!_corners.empty()) _corners.erase(_corners.begin());  // the first corner is where it stands
  return !_corners.empty();
}

float NavAgent::RemainingDistance() const {
  float d = 0.0f;
  pw::Vector3 at = transform().position();
  for (const pw::Vector3& c : _corners) {
    d += pw::Vec3::Distance(pw::Vector3(at.x, 0, at.z), pw::Vector3(c.x, 0, c.z));
    at = c;
  }
  return d;
}

void NavAgent::Update() {
  if (_stopped || _corners.empty()) return;
  float step = speed * pw::Time::deltaTime();
  pw::Vector3 at = transform().position();
  while (step > 0.0f && !_corners.empty()) {
    pw::Vector3 to(_corners.front().x, at.y, _corners.front().z);
    const float d = pw::Vec3::Distance(at, to);
    // At speed 4 over 0.1 s the step is 0.4: a corner 0.3 away is consumed and 0.1 goes on towards
    // the next. A corner at zero distance also ends here, so the division below never sees d = 0.
    if (d <= step) {
      at = to;
      step -= d;
      _corners.erase(_corners.begin());
    } else {
      const pw::Vector3 dir = (to - at) / d;
      at += dir * step;
      if (updateRotation) transform().SetRotation(pw::Quat::LookRotation(dir));
      step = 0.0f;
    }
  }
  transform().SetPosition(at);
}
