/*
 * Plays free-kick levels through the rig's stick and button input in four phases: wait until a
 * kick is possible, aim, hold Shoot, then watch the ball leave. While aiming, each frame asks the
 * picker for a point, and Solve turns it into arrow angles and a hold by simulating launches with
 * Fly. The delay from release to movement, measured on a shot, goes into the lead for the next
 * one. Step runs exactly one engine frame whichever way it returns.
 */
#include "support/FreeKickBot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/match/Ball.h"
#include "game/match/BallBody.h"
#include "game/match/FootballMath.h"
#include "game/match/PhysicsBallMovement.h"
#include "game/minigames/challenge/FreeKickChallenge.h"
#include "game/practice/PratciseBubble.h"
#include "game/practice/PratciseGame.h"

namespace pwtest {
namespace {
constexpr float FrameDt = 1.0f / 60.0f;
constexpr float ArrowSpeed = 75.0f;  // degrees a second at full stick
// The range of holds Solve tries: PowerFor turns 2 frames into 0.025 and 40 into 0.975, just below
// the cap of 1 that 41 frames reach.
constexpr int MinHold = 2, MaxHold = 40;

float Round2(float v) { return std::round(std::clamp(v, -1.0f, 1.0f) * 100.0f) / 100.0f; }

// The horizontal arrow angle that sends the ball along the world direction (x, z).
float YawFor(const pw::Vector3& d) {
  // Turning +x by a quarter shows which way positive yaw runs, so the angle's sign follows the
  // engine's quaternions instead of assuming a direction.
  const pw::Vector3 quarter = pw::Quat::AngleAxis(90.0f, pw::Vec3::Up) * pw::Vector3(1, 0, 0);
  const float sign = quarter.z < 0.0f ? -1.0f : 1.0f;
  return std::atan2(sign * d.z, d.x) * pw::Mathf::Rad2Deg;
}

struct Flight {
  float height = 0.0f;
  float time = 0.0f;
  bool reached = false;
};

// The ball's own flight model stepped to the horizontal distance `dist` along the launch.
Flight Fly(const pw::Vector3& from, float yaw, float elevation, float power, float dist) {
  const Ball* ball = Ball::Instance();
  const PhysicsBallMovement* m = ball ? dynamic_cast<const PhysicsBallMovement*>(ball->Movement()) : nullptr;
  const BallBody* body = m ? m->Body() : nullptr;
  Flight f;
  if (!m || !body) return f;
  FootballMath::FlightModel model = FootballMath::CurrentModel();
  model.gravity = model.gravity * body->Mass();
  const float s = pw::Mathf::Lerp(m->minAnglePower, m->maxAnglePower, power) * m->freeKickMultiplier;
  const float e = elevation * pw::Mathf::Deg2Rad;
  pw::Vector3 v = pw::Quat::AngleAxis(yaw, pw::Vec3::Up) * pw::Vector3(s * std::cos(e), s * std::sin(e), 0.0f);
  pw::Vector3 p = from;
  const pw::Vector3 flat = pw::Vec3::Normalized(pw::Vector3(v.x, 0.0f, v.z));
  for (int i = 0; i < 2000; ++i) {
    const pw::Vector3 before = p;
    FootballMath::Step(model, p, v, body->Drag());
    f.time += model.step;
    const float d0 = glm::dot(before - from, flat), d1 = glm::dot(p - from, flat);
    if (d1 >= dist) {
      // The distance is crossed inside a step, so the height is interpolated: going from 9.8 to
      // 10.2 with dist 10, t is 0.5. The time is not interpolated and counts the whole step.
      const float t = d1 > d0 ? (dist - d0) / (d1 - d0) : 1.0f;
      f.height = before.y + (p.y - before.y) * t;
      f.reached = f.height > 0.0f;
      return f;
    }
    if (p.y < 0.0f && v.y < 0.0f) return f;
  }
  return f;
}
}  // namespace

float FreeKickBot::PowerFor(int frames) { return std::min(1.0f, static_cast<float>(frames - 1) * FrameDt * 1.5f); }

std::optional<FreeKickBot::Plan> FreeKickBot::Solve(MiniGameRig& rig, const pw::Vector3& from, const pw::Vector3& to,
                                                    std::optional<float> elevation, std::optional<pw::Vector3> over) {
  PratciseGame* g = rig.Game();
  if (!g) return std::nullopt;
  const pw::Vector3 d(to.x - from.x, 0.0f, to.z - from.z);
  const float dist = pw::Vec3::Magnitude(d);
  if (dist < 1.0f) return std::nullopt;
  // The arrow's angle and the world yaw that Fly needs differ by this offset. With a world yaw of
  // 170 and an offset of -30, the difference of 200 wraps to an arrow yaw of -160.
  const float offset = g->ShootingAngle().x - g->ShootingArrowX();
  Plan plan;
  // Within a half turn of the arrow's zero, so kicks facing down the pitch turn the short way.
  plan.yaw = std::remainder(YawFor(d) - offset, 360.0f);
  const float worldYaw = plan.yaw + offset;
  if (elevation) {
    // Along the ground: the arrow's lowest elevation and a firm but not wild strike.
    plan.elevation = *elevation;
    plan.hold = 16;
    plan.flight = Fly(from, worldYaw, plan.elevation, PowerFor(plan.hold), dist).time;
    return plan;
  }
  // The strongest strike that still reaches the point at an elevation the arrow allows; a low
  // point the flattest strike passes over is taken when it passes close enough.
  for (int hold = MaxHold; hold >= MinHold; --hold) {
    const float power = PowerFor(hold);
    float lo = 5.0f, hi = 40.0f;
    const Flight low = Fly(from, worldYaw, lo, power, dist);
    if (low.reached && low.height > to.y) {
      // Too strong even at the flattest angle, so a weaker hold is tried; only the weakest may
      // pass over the point, by at most 0.45.
      if (hold > MinHold || low.height > to.y + 0.45f) continue;
      plan.elevation = lo;
      plan.hold = hold;
      plan.flight = low.time;
      return plan;
    }
    const Flight high = Fly(from, worldYaw, hi, power, dist);
    if (!high.reached || high.height < to.y) continue;
    // The arc at lo is too low or falls short, and the one at hi gets at least as high as the
    // point. Each halving keeps that true, and 30 of them shrink the 35 degree range to almost
    // nothing.
    for (int i = 0; i < 30; ++i) {
      const float mid = 0.5f * (lo + hi);
      const Flight f = Fly(from, worldYaw, mid, power, dist);
      if (f.reached && f.height > to.y) hi = mid;
      else lo = mid;
    }
    plan.elevation = 0.5f * (lo + hi);
    plan.hold = hold;
    plan.flight = Fly(from, worldYaw, plan.elevation, power, dist).time;
    if (over) {
      // A weaker, higher strike until it clears the point in the way.
      const float d = pw::Vec3::Magnitude(pw::Vector3(over->x - from.x, 0.0f, over->z - from.z));
      if (Fly(from, worldYaw, plan.elevation, power, d).height < over->y) continue;
    }
    return plan;
  }
  return std::nullopt;
}

bool FreeKickBot::Play(MiniGameRig& rig, int maxFrames) {
  for (int i = 0; i < maxFrames && !rig.End(); ++i) Step(rig);
  return rig.End().has_value();
}

void FreeKickBot::Step(MiniGameRig& rig) {
  PratciseGame* g = rig.Game();
  auto* fk = dynamic_cast<FreeKickChallenge*>(rig.MiniGame());
  const SetPieceKick* kick = fk ? &fk->kick : kickOf ? kickOf(rig.MiniGame()) : nullptr;
  Ball* b = Ball::Instance();
  if (!g || !kick || !b || rig.End()) {
    rig.Frame();
    return;
  }
  const bool hint = g->hintBubble && g->hintBubble->gameObject()->activeInHierarchy() && !g->hintBubble->IsHidden();
  if ((g->WaitForTap() || hint) && !g->PratciseIsOver()) {
    rig.Stick(0.0f, 0.0f);
    // A pause during Hold must let go of Shoot, or it would stay pressed into the next Wait.
    if (_phase == Phase::Hold) rig.Button("Shoot", false);
    _phase = Phase::Wait;
    _frames = 0;
    if (++_sinceTap > 20) {
      rig.Tap();
      _sinceTap = 0;
    }
    rig.Frame();
    return;
  }
  _sinceTap = 0;
  const bool ready = !kick->Blocked() && g->Mode() == PratciseGameMode::FreeKick && g->CanShoot() && kick->CanSwitch() &&
                     !b->IsMoving();
  switch (_phase) {
    case Phase::Wait:
      rig.Stick(0.0f, 0.0f);
      if (!ready) _frames = 0;
      else if (++_frames > waitBeforeAim) {
        _phase = Phase::Aim;
        _frames = 0;
      }
      break;
    case Phase::Aim: {
      if (!ready) {
        rig.Stick(0.0f, 0.0f);
        _phase = Phase::Wait;
        break;
      }
      const pw::Vector3 from = b->transform().position();
      // The lead is needed before the new plan exists, so it is worked out from the last plan
      // made. A 15 degree turn, a 16 frame hold, the initial 30 frame delay and a 0.6 second
      // flight give 0.2 + 48/60 + 0.6 = 1.6 seconds.
      const float turn = std::max(std::fabs(_plan.yaw - g->ShootingArrowX()), std::fabs(_plan.elevation - g->ShootingArrowY()));
      const float lead = (turn / ArrowSpeed) + static_cast<float>(_plan.hold + _strikeDelay + 2) * FrameDt + _plan.flight;
      std::optional<pw::Vector3> to = _picker(rig, lead);
      const std::optional<pw::Vector3> over = to && obstacle ? obstacle(rig, *to) : std::nullopt;
      std::optional<Plan> plan = to ? Solve(rig, from, *to, elevation, over) : std::nullopt;
      if (!plan) {
        rig.Stick(0.0f, 0.0f);
        break;
      }
      _plan = *plan;
      const float step = FrameDt * ArrowSpeed;
      const float dx = _plan.yaw - g->ShootingArrowX(), dy = _plan.elevation - g->ShootingArrowY();
      // Full stick turns the arrow 1.25 degrees a frame, so the remaining angle sets the
      // deflection: 0.5 degrees gives 0.4, and anything past 1.25 gives full stick.
      const float sx = Round2(dx / step), sy = Round2(dy / step);
      // Close enough (a moving point never holds still for the arrow): strike.
      if (std::fabs(dx) < 0.25f && std::fabs(dy) < 0.25f) {
        rig.Stick(0.0f, 0.0f);
        rig.Button("Shoot", true);
        _phase = Phase::Hold;
        _frames = 0;
      } else {
        rig.Stick(sx, sy);
      }
      break;
    }
    case Phase::Hold:
      // The frame of the press already counts as held, so with a hold of 16 the button goes up
      // before the seventeenth.
      if (++_frames >= _plan.hold) {
        rig.Button("Shoot", false);
        _phase = Phase::Flight;
        _frames = 0;
        _releasedAt = rig.engine().time().frameCount;
        ++shots;
      }
      break;
    case Phase::Flight:
      // Only the first moving frame is measured. The large negative count marks that, and keeps
      // the 600 frame timeout, meant for a ball that never moves, away from a shot that did leave.
      if (b->IsMoving() && _frames >= 0) {
        _strikeDelay = static_cast<int>(rig.engine().time().frameCount - _releasedAt);
        _frames = -1000000;  // measured; now wait for the next start
      }
      if (_frames < 0 && ready) {
        _phase = Phase::Wait;
        _frames = 0;
      } else if (++_frames > 600) {
        _phase = Phase::Wait;
        _frames = 0;
      }
      break;
  }
  rig.Frame();
}

}  // namespace pwtest
