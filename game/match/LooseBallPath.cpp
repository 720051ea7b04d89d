/*
 * Steps a free ball ahead in time and finds where a runner can meet it. PathOf reads the ground
 * through GroundUnder, lets Predict sample flight, bounces and roll, and has CutAtLines end the
 * result at the pitch margin. Meet then walks such a path in time order, so its first reachable
 * sample is also the earliest.
 */
#include "game/match/LooseBallPath.h"

#include <algorithm>
#include <cmath>

#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/match/BallBody.h"
#include "game/match/Stadium.h"

namespace LooseBallPath {

namespace {
float Flat(const pw::Vector3& v) { return std::hypot(v.x, v.z); }
}  // namespace

Ground GroundUnder(const Ball& b) {
  Ground g;
  if (!b.body) return g;
  g.gravity = std::fabs(b.body->WorldGravity().y);
  g.drag = b.body->Drag();
  g.restHeight = Core::BallZeroY;
  float bounce = 0.0f, friction = 0.0f;
  // Bounce and friction replace the defaults only when the contact query finds ground; gravity and
  // drag come from the body either way.
  if (b.body->GroundContact(b.Position(), b.inAirRaycastMask, bounce, friction)) {
    g.restitution = bounce;
    g.friction = friction;
  }
  return g;
}

std::vector<Sample> Predict(const pw::Vector3& at, const pw::Vector3& velocity, const Ground& g, float horizon,
                            float step) {
  std::vector<Sample> path;
  path.push_back({at, 0.0f});
  pw::Vector3 p = at, v = velocity;
  bool rolling = p.y <= g.restHeight + 0.05f && std::fabs(v.y) < g.rollFrom;
  if (rolling) {
    p.y = g.restHeight;
    v.y = 0.0f;
  }
  // Finer steps than the samples, so that a bounce falls where the physics puts it.
  constexpr int Sub = 4;
  const float dt = step / Sub;
  // The small tolerance keeps the last sample when repeated float additions land just above the
  // horizon.
  for (float t = step; t <= horizon + 1e-4f; t += step) {
    for (int i = 0; i < Sub; ++i) {
      if (!rolling) {
        v *= 1.0f - dt * g.drag;
        v.y -= g.gravity * dt;
        p += v * dt;
        if (p.y <= g.restHeight && v.y < 0.0f) {
          p.y = g.restHeight;
          const float down = -v.y, along = Flat(v);
          v.y = down * g.restitution;
          if (along > 0.0f) {
            // The loss is the smaller of the spin-up share and the friction limit. With the
            // defaults, landing at 5 m/s down and 10 along loses min(2.8, 0.55 * 8.5 = 4.675) =
            // 2.8; at 1 down and 20 along it loses min(5.6, 0.55 * 1.7 = 0.935) = 0.935.
            const float lost = std::min(along * (1.0f - g.bounceKeep), g.friction * (down + v.y));
            v.x *= (along - lost) / along;
            v.z *= (along - lost) / along;
          }
          if (v.y < g.rollFrom) {
            rolling = true;
            v.y = 0.0f;
          }
        }
      } else {
        const float speed = Flat(v);
        if (speed <= 0.0f) break;
        // With the defaults the brake is constant above 6.2 / 2.5 = 2.48 m/s and proportional to
        // speed below it.
        const float slowed = std::max(0.0f, speed - std::min(g.rollBrake, g.rollRate * speed) * dt);
        v *= slowed / speed;
        p += v * dt;
      }
    }
    path.push_back({p, t});
    // Proportional braking only creeps towards zero, so a slow enough roll counts as rest.
    if (rolling && Flat(v) < 0.05f) break;
  }
  return path;
}

void CutAtLines(std::vector<Sample>& path, float halfLength, float halfWidth) {
  if (halfLength <= 0.0f || halfWidth <= 0.0f) return;
  for (size_t i = 0; i < path.size(); ++i) {
    pw::Vector3& p = path[i].at;
    if (std::fabs(p.x) <= halfLength && std::fabs(p.z) <= halfWidth) continue;
    p.x = std::clamp(p.x, -halfLength, halfLength);
    p.z = std::clamp(p.z, -halfWidth, halfWidth);
    // The first sample outside stays, moved onto the line, as the new end of the path.
    path.resize(i + 1);
    return;
  }
}

std::vector<Sample> PathOf(const Ball& b, const Stadium* stadium) {
  if (!b.IsMoving() || !b.body) return {{b.Position(), 0.0f}};
  std::vector<Sample> path = Predict(b.Position(), b.body->Velocity(), GroundUnder(b));
  if (stadium && stadium->Field())
    CutAtLines(path, stadium->Field()->Width() - LineMargin, stadium->Field()->Height() - LineMargin);
  return path;
}

Meeting Meet(const pw::Vector3& from, float runSpeed, float reaction, float reach, const std::vector<Sample>& path) {
  const pw::Vector3 me(from.x, 0.0f, from.z);
  auto arrival = [&](const pw::Vector3& p) { return reaction + std::hypot(p.x - me.x, p.z - me.z) / runSpeed; };
  for (const Sample& s : path) {
    if (s.at.y > reach) continue;
    const float mine = arrival(s.at);
    if (mine <= s.time) return {pw::Vector3(s.at.x, 0.0f, s.at.z), s.time};
  }
  const pw::Vector3 rest = path.empty() ? me : pw::Vector3(path.back().at.x, 0.0f, path.back().at.z);
  // A runner who arrives before the ball waits for it, hence the later of the two times. An empty
  // path yields his own spot after his reaction time.
  return {rest, std::max(arrival(rest), path.empty() ? 0.0f : path.back().time)};
}

}  // namespace LooseBallPath
