/*
 * Start rewinds a single timer to -1 and Step advances it, deriving scale and position afresh from
 * its value on each frame.
 */
#include "game/practice/ChallengeIconPulse.h"

#include "engine/core/GameObject.h"

float ChallengeIconPulse::ScaleAt(float t) {
  using pw::Mathf::Lerp;
  if (t <= 0.5f) return Lerp(3, 4, 2 * t);
  if (t <= 1.0f) return Lerp(4, 3, 2 * (t - 0.5f));
  if (t <= 1.5f) return Lerp(3, 4, 2 * (t - 1.0f));
  if (t <= 2.0f) return Lerp(4, 3, 2 * (t - 1.5f));
  // At t = 3.0 the scale is Lerp(3, 1, 0.5) = 2, while FlightAt gives 0.5, half the way.
  if (t <= 3.5f) return Lerp(3, 1, t - 2.5f);
  return 1.0f;
}

float ChallengeIconPulse::FlightAt(float t) { return t > 3.5f ? 1.0f : (t <= 2.0f ? 0.0f : pw::Mathf::Clamp01(t - 2.5f)); }

void ChallengeIconPulse::Start(pw::GameObject* icon, pw::GameObject* from) {
  timer = -1.0f;
  playing = true;
  if (!icon) return;
  if (from) icon->transform().SetPosition(from->transform().position());
  icon->transform().SetLocalScale({3, 3, 1});
}

void ChallengeIconPulse::Step(float dt, float rate, pw::GameObject* icon, pw::GameObject* from, pw::GameObject* to) {
  if (!playing) return;
  timer += rate * dt;
  // Cleared before the pose is written, so the frame that passes 3.5 still sets scale 1 and the
  // end position.
  if (timer > 3.5f) playing = false;
  if (!icon) return;
  const float s = ScaleAt(timer);
  icon->transform().SetLocalScale({s, s, 1});
  if (from && to)
    icon->transform().SetPosition(pw::Vec3::Lerp(from->transform().position(), to->transform().position(), FlightAt(timer)));
}
