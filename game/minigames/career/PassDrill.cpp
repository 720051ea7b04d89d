/*
 * Turns frame-by-frame looks at the ball into pass verdicts, and moves the footballers, walls and
 * posts of the passing games. The judge remembers the last owner while the ball is held; when the
 * ball first rolls free he becomes the passer, and whoever owns it at rest is compared with him.
 * The helpers in the namespace keep no state: they are stepped by dt, called once, or run as
 * routines that wait across frames.
 */
#include "game/minigames/career/PassDrill.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/Ball.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/players/AbstractController.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"

PassJudge::Verdict PassJudge::Step(const Ball* b) {
  if (!b) return Verdict::Pending;
  const bool moving = b->IsMoving(), owned = b->HasOwner();
  if (owned && !ballFree) holder = b->Owner();
  // A ball moving with an owner opens no pass. When A lets go, passer is A; at rest with B gives
  // Received, with A Returned. Resting with nobody gives Dead again on each call.
  if (moving && !owned && !ballFree) {
    ballFree = true;
    passer = holder;
  }
  if (moving || !ballFree) return Verdict::Pending;
  if (!owned) return Verdict::Dead;
  ballFree = false;
  const BallOwner* owner = b->Owner();
  holder = owner;
  return owner == passer ? Verdict::Returned : Verdict::Received;
}

void PassJudge::Reset() {
  ballFree = false;
  holder = passer = nullptr;
}

namespace PassDrill {

namespace {
bool Moving(const pw::Ref<SoccerPlayer>& p) {
  SoccerPlayer* s = p.Get();
  return s && s->Controller() && s->Controller()->IsMoving();
}
}  // namespace

pw::Routine RotatePlayer(pw::Ref<SoccerPlayer> p, pw::Ref<pw::GameObject> anchor) {
  while (Moving(p)) co_await pw::NextFrame();
  if (p && anchor) p->SetAngle(anchor->transform().eulerAngles().y);
}

pw::Routine ResetPlayer(pw::Ref<SoccerPlayer> p, pw::Ref<pw::GameObject> anchor) {
  while (Moving(p)) co_await pw::NextFrame();
  if (!p || !anchor) co_return;
  p->SetPosition(anchor->transform().position(), true);
  p->SetAngle(anchor->transform().eulerAngles().y);
}

void Face(SoccerPlayer* p, const pw::Vector3& at) {
  if (!p) return;
  const pw::Vector3 from = p->transform().position();
  const pw::Vector3 d(at.x - from.x, 0.0f, at.z - from.z);
  // Too close to give a direction. Otherwise yaw 0 is +z, so a point due +x gives 90 degrees.
  if (pw::Vec3::Magnitude(d) < 1e-4f) return;
  p->SetAngle(std::atan2(d.x, d.z) * pw::Mathf::Rad2Deg);
}

void NewRow(PratciseCheckpoint* wall, bool rotationDown) {
  if (wall) wall->SetPanaci(pw::Random::IntInclusive(RowMin, RowMax), rotationDown);
}

bool SlideWall(const char* game, PratciseCheckpoint* wall, float dt, float limit, bool rotationDown) {
  if (!wall) return false;
  pw::Transform& t = wall->transform();
  pw::Vector3 p = t.localPosition();
  p.x += WallSpeed * dt;
  const bool wrap = p.x > limit;
  if (wrap) {
    NewRow(wall, rotationDown);
    // Negating keeps the overshoot: with limit 50, x 49.95 and dt 0.02 reach 50.05, and the wall
    // comes back in at -50.05.
    p.x = -p.x;
    MiniGameTrace::Event(game, "wall_wrap", {{"wall", wall->gameObject()->name()}, {"x", p.x},
                                             {"count", wall->PanaciActive()}});
  }
  t.SetLocalPosition(p);
  return wrap;
}

bool CoversMiddle(float x, int shown) {
  // With 3 shown the half width is 2 spacings; an edge exactly on 0 does not count as covering.
  const float half = static_cast<float>(shown + 1) * PratciseCheckpoint::PanakSpacing * 0.5f;
  return x - half < 0.0f && x + half > 0.0f;
}

}  // namespace PassDrill

namespace PassDrill {
void TurnBody(pw::GameObject* group, float degreesPerSecond, float dt) {
  if (!group) return;
  pw::Transform& t = group->transform();
  if (auto* rb = group->GetComponent<pw::Rigidbody>(); rb && rb->isKinematic()) {
    rb->MoveRotation(pw::Quat::Euler(0.0f, degreesPerSecond * dt, 0.0f) * rb->rotation());
  } else {
    t.SetRotation(pw::Quat::Euler(0.0f, degreesPerSecond * dt, 0.0f) * t.rotation());
  }
}
}  // namespace PassDrill
