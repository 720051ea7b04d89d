/*
 * Feeds the net's shader with a ball position relative to the goal and, once the ball is inside,
 * plays a ripple. Update follows the ball until Vlnenie takes over, and the ripple ends in
 * Default, which blocks the net until AfterGoal releases it.
 */
#include "game/match/ZadnaSiet.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "game/match/Ball.h"

using pw::Vector3;

void ZadnaSiet::Start() {
  if (Ball* b = Ball::Instance()) ball = b->gameObject();
  Default();
}

void ZadnaSiet::AfterGoal() {
  // The stadium may have started before the match scene made its ball.
  if (!ball)
    if (Ball* b = Ball::Instance()) ball = b->gameObject();
  // Default blocks the net, so the release has to come after it.
  Default();
  vlnenieTag = false;
  block = false;
}

void ZadnaSiet::Default() {
  block = true;
  vlnenieTag = false;
  actualPos = Vector3(0.0f);
  SetBallPosition(Vector3(0.0f));
  SetMoveNet(0.0f);
}

void ZadnaSiet::SetBallPosition(const Vector3& p) {
  _ballPosition = pw::Vector4(p, 0.0f);
  if (_mat) _mat->SetVector("_BallPosition", _ballPosition);
}

void ZadnaSiet::SetMoveNet(float v) {
  _moveNet = v;
  if (_mat) _mat->SetFloat("_MoveNet", v);
}

void ZadnaSiet::Update() {
  if (block || !ball || !goal) return;
  actualPos = ball->transform().position() - goal->transform().position() + offSet;
  // In front of the goal the position counts as zero. Inside is a strict test, so zero cannot
  // start a ripple.
  if (Outside(actualPos.x)) actualPos = Vector3(0.0f);
  if (!vlnenieTag && Inside(actualPos.x)) {
    vlnenieTag = true;
    StartRoutine(Vlnenie());
  }
}

pw::Routine ZadnaSiet::Vlnenie() {
  // Update keeps tracking during this wait, so the ball gets deeper before block freezes its
  // position.
  co_await pw::Seconds(0.05f);
  block = true;
  // Limits the depth to 1.5 on the net's own side: -2.3 on a left net becomes -1.5.
  if (std::fabs(actualPos.x) > 1.5f) actualPos.x = leftSide ? -1.5f : 1.5f;
  SetMoveNet(1.0f);
  timer = 0.0f;
  // Push out to the ball.
  while (timer < 1.0f) {
    // The rate sets the length: 6 per second takes about 1/6 s, and the later phases about 1/5,
    // 1/4 and 1/3 s.
    timer += pw::Time::deltaTime() * 6.0f;
    SetBallPosition(pw::Vec3::Lerp(Vector3(0.0f), actualPos, timer));
    co_await pw::NextFrame();
  }
  // Two rebounds, each a quarter of the last in the other direction.
  const float rates[2] = {5.0f, 4.0f};
  for (float rate : rates) {
    timer = 0.0f;
    const Vector3 from = actualPos;
    // Only x swings: a depth of 1.2 goes to -0.3, then to 0.075.
    const Vector3 to(-0.25f * from.x, from.y, from.z);
    while (timer < 1.0f) {
      timer += pw::Time::deltaTime() * rate;
      SetBallPosition(pw::Vec3::Lerp(from, to, timer));
      co_await pw::NextFrame();
    }
    // Read back from the material, as the shader sees it.
    actualPos = Vector3(_mat ? _mat->GetVector("_BallPosition", _ballPosition) : _ballPosition);
  }
  // Settle.
  timer = 0.0f;
  const Vector3 from = actualPos;
  while (timer < 1.0f) {
    timer += pw::Time::deltaTime() * 3.0f;
    SetBallPosition(pw::Vec3::Lerp(from, Vector3(0.0f), timer));
    co_await pw::NextFrame();
  }
  Default();
}
