/*
 * Keeps a two-point line at one height: Setup chooses the ends, Show switches drawing, and Update
 * rewrites both points from the live objects while shown.
 */
#include "game/players/TackleLine.h"

#include "game/match/Ball.h"
#include "game/match/PhysicsBallMovement.h"

using pw::Vector3;

void TackleLine::Awake() {
  if (!line) line = GetComponent<pw::LineRenderer>();
  if (pw::LineRenderer* l = line.Get()) {
    // Update writes points 0 and 1 without a size check, so exactly two must exist.
    if (l->positions.size() != 2) l->positions.assign(2, Vector3(0.0f));
    _show = l->enabled();
  }
}

void TackleLine::Start() {
  if (Ball* b = Ball::Instance())
    if (b->Movement()) defaultY = b->Movement()->DefaultY();
}

void TackleLine::Setup(pw::Transform* from, pw::Transform* to) {
  if (!from) return;
  start = from->gameObject();
  // With no end object, Update moves only point 1 and point 0 stays where it was.
  end = to ? to->gameObject() : nullptr;
  hasEndPos = false;
}

void TackleLine::Setup(pw::Transform* from, const Vector3& to) {
  if (!from) return;
  start = from->gameObject();
  hasEndPos = true;
  // The height is taken at this call, so a later change of defaultY does not move the fixed end.
  endPosition = Vector3(to.x, defaultY, to.z);
}

void TackleLine::Show(bool s) {
  _show = s;
  if (line) line->SetEnabled(s);
}

void TackleLine::Update() {
  pw::LineRenderer* l = line.Get();
  pw::GameObject* s = start.Get();
  if (!_show || !l || !s) return;
  Vector3 a = s->transform().position();
  l->positions[1] = Vector3(a.x, defaultY, a.z);
  if (hasEndPos) {
    l->positions[0] = endPosition;
  } else if (pw::GameObject* e = end.Get()) {
    Vector3 b = e->transform().position();
    l->positions[0] = Vector3(b.x, defaultY, b.z);
  }
}
