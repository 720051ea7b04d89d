#include "game/players/Footballer2Clips.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/anim/ClipGenerator.h"

using pw::AnimationClip;
using pw::AnimationCurve;
namespace CG = pw::ClipGen;

namespace {
struct Ev {
  float fraction;  // of the clip's length
  const char* name;
};

// Replaces the shape's own events by this footballer's.
AnimationClip Named(AnimationClip c, std::string name, std::initializer_list<Ev> events = {}) {
  c.name = std::move(name);
  c.events.clear();
  for (const Ev& e : events) c.AddEvent(e.fraction * c.length, e.name);
  c.SortEvents();
  return c;
}

// A looping cycle that also turns at `rate` degrees per second: root along the arc.
AnimationClip TurningCycle(AnimationClip c, float speed, float rate) {
  const int keys = 16;
  const float w = rate * pw::Mathf::Deg2Rad;
  c.rootX = AnimationCurve();
  c.rootZ = AnimationCurve();
  c.rootYaw = AnimationCurve();
  c.rootY = AnimationCurve::Constant(0.0f);
  for (int i = 0; i < keys; ++i) {
    const float t = c.length * static_cast<float>(i) / (keys - 1);
    const float a = w * t;
    // Positive yaw turns +z toward +x: the arc bends to +x.
    c.rootX.AddKey(t, std::fabs(w) > 1e-6f ? speed / w * (1.0f - std::cos(a)) : 0.0f);
    c.rootZ.AddKey(t, std::fabs(w) > 1e-6f ? speed / w * std::sin(a) : speed * t);
    c.rootYaw.AddKey(t, rate * t);
  }
  c.hasRootMotion = true;
  return c;
}

// The same cycle travelling along `heading` degrees off its forward (90: to its right).
AnimationClip Heading(AnimationClip c, float speed, float heading) {
  const float h = heading * pw::Mathf::Deg2Rad;
  c.rootX = AnimationCurve::Linear(0, 0, c.length, std::sin(h) * speed * c.length);
  c.rootZ = AnimationCurve::Linear(0, 0, c.length, std::cos(h) * speed * c.length);
  c.rootY = AnimationCurve::Constant(0.0f);
  c.rootYaw = AnimationCurve::Constant(0.0f);
  c.hasRootMotion = true;
  return c;
}

// Adds a steady turn of `yaw` degrees over the first `fraction` of a one-shot clip.
AnimationClip WithYaw(AnimationClip c, float yaw, float fraction = 0.6f) {
  if (!c.hasRootMotion) {
    c.rootX = c.rootY = c.rootZ = AnimationCurve::Constant(0.0f);
    c.hasRootMotion = true;
  }
  c.rootYaw = AnimationCurve({{0, 0}, {fraction * c.length, yaw}, {c.length, yaw}});
  return c;
}

CG::StrikeParams Strike(const char* name, bool right, float duration, float contact, float step, float power) {
  CG::StrikeParams p;
  p.name = name;
  p.rightFoot = right;
  p.duration = duration;
  p.contact = contact;
  p.step = step;
  p.backSwing = 40.0f * power;
  p.followThrough = 70.0f * power;
  return p;
}

CG::DiveParams DiveOf(const char* name, float lateral, float height, float duration, float catchTime) {
  CG::DiveParams p;
  p.name = name;
  p.lateral = lateral;
  p.height = height;
  p.duration = duration;
  p.catchTime = catchTime;
  return p;
}

CG::CycleParams Jog(const char* name, float speed) {
  CG::CycleParams p;
  p.name = name;
  p.speed = speed;
  p.cycleLength = 0.8f;
  p.legSwing = 25;
  p.kneeBend = 40;
  p.armSwing = 18;
  p.bob = 0.03f;
  p.lean = 3;
  return p;
}
}  // namespace

namespace Footballer2Clips {

std::vector<AnimationClip> Set() {
  std::vector<AnimationClip> out;
  auto add = [&](AnimationClip c) { out.push_back(std::move(c)); };

  // Locomotion on "speed" (rest 0, run 1, sprint 2) and "direction" (turning left -1, right 1).
  add(Named(CG::Idle(), "fb_idle"));
  add(Named(TurningCycle(CG::Idle(0.8f), 0.0f, -IdleTurnRate), "fb_idle_turn_left"));
  add(Named(TurningCycle(CG::Idle(0.8f), 0.0f, IdleTurnRate), "fb_idle_turn_right"));
  add(Named(CG::Run(RunSpeed), "fb_run"));
  add(Named(CG::Sprint(SprintSpeed), "fb_sprint"));
  add(Named(TurningCycle(CG::Run(RunSpeed), RunSpeed, -RunTurnRate), "fb_run_left"));
  add(Named(TurningCycle(CG::Run(RunSpeed), RunSpeed, RunTurnRate), "fb_run_right"));
  add(Named(TurningCycle(CG::Sprint(SprintSpeed), SprintSpeed, -SprintTurnRate), "fb_sprint_left"));
  add(Named(TurningCycle(CG::Sprint(SprintSpeed), SprintSpeed, SprintTurnRate), "fb_sprint_right"));
  // Pivots of a ball carrier: half turns running and from a stand.
  add(Named(CG::Turn("x", -180, 0.55f, 2.0f), "fb_pivot_left"));
  add(Named(CG::Turn("x", 180, 0.55f, 2.0f), "fb_pivot_right"));
  add(Named(CG::Turn("x", -180, 0.6f, 0.0f), "fb_idle_pivot_left"));
  add(Named(CG::Turn("x", 180, 0.6f, 0.0f), "fb_idle_pivot_right"));
  add(Named(CG::Stop("x", RunSpeed, 0.5f), "fb_stopping", {{1.0f, "StoppingDone"}}));
  // Defending (facing the carrier) and strafing on "xDot" (forward) and "zDot" (sideways).
  add(Named(Heading(CG::Cycle(Jog("x", 3.0f)), 3.0f, 0), "fb_def_forward"));
  add(Named(Heading(CG::Cycle(Jog("x", 2.0f)), 2.0f, 180), "fb_def_back"));
  add(Named(Heading(CG::Cycle(Jog("x", 2.5f)), 2.5f, 90), "fb_strafe_right"));
  add(Named(Heading(CG::Cycle(Jog("x", 2.5f)), 2.5f, -90), "fb_strafe_left"));

  // Set-piece run-ups: a few steps and the strike; "rohspeed" falls to 0 at the end.
  add(Named(CG::Kick(Strike("x", false, 1.6f, 0.7f, 2.2f, 1.2f)), "fb_roh_L",
            {{0.7f, "PenaltyDoneEvent"}, {1.0f, "RohDone"}}));
  add(Named(CG::Kick(Strike("x", true, 1.6f, 0.7f, 2.2f, 1.2f)), "fb_roh_R",
            {{0.7f, "PenaltyDoneEvent"}, {1.0f, "RohDone"}}));
  // Throw-in: ball held overhead, then the throw ("throwspeed" plays it).
  add(Named(CG::Throw("x", 0.4f, 0.95f), "fb_throw_wait"));
  add(Named(CG::Throw("x", 1.2f, 0.5f), "fb_throwin",
            {{0.5f, "Throw"}, {0.98f, "ThrowinDoneEvent"}, {1.0f, "ThrowinDone"}}));

  // Six passes by angle, each turning the body toward the pass.
  struct PassDef {
    const char* name;
    bool right;
    float yaw;
  };
  for (PassDef p : {PassDef{"fb_pass_180_left", false, -160}, PassDef{"fb_pass_90_left", false, -80},
                    PassDef{"fb_pass", true, 0}, PassDef{"fb_pass_rf_r", true, 30},
                    PassDef{"fb_pass_90_right", true, 80}, PassDef{"fb_pass_180_right", true, 160}}) {
    add(Named(WithYaw(CG::Kick(Strike("x", p.right, 0.7f, 0.45f, 0.15f, 0.6f)), p.yaw, 0.45f), p.name,
              {{0.45f, "Pass"}, {1.0f, "PassingBall"}}));
  }
  // Five shots by the target's side.
  struct KickDef {
    const char* name;
    bool right;
    float yaw;
  };
  for (KickDef k : {KickDef{"fb_kick_left_foot", false, 0}, KickDef{"fb_kick_right_foot", true, 0},
                    KickDef{"fb_kick_90", false, -90}, KickDef{"fb_kick_90_r", true, 90},
                    KickDef{"fb_kick_180_r", true, 175}}) {
    add(Named(WithYaw(CG::Kick(Strike("x", k.right, 0.9f, 0.4f, 0.4f, 1.0f)), k.yaw, 0.4f), k.name,
              {{0.4f, "Shoot"}, {1.0f, "ShootingDoneEvent"}}));
  }
  // Six tricks: each reports mid-way and ends with "TrickDoneEvent".
  struct TrickDef {
    const char* name;
    float yaw;
    float lateral;
  };
  for (TrickDef t : {TrickDef{"fb_trick_jump", 0, 0}, TrickDef{"fb_trick_feint_r", 40, 0.6f},
                     TrickDef{"fb_trick_feint_l", -40, -0.6f}, TrickDef{"fb_trick_drag_180", 180, 0},
                     TrickDef{"fb_trick_flick", 0, 0}, TrickDef{"fb_trick_roulette", 360, 0.3f}}) {
    AnimationClip c = CG::Turn("x", t.yaw, 0.8f, 1.5f);
    add(Named(std::move(c), t.name, {{0.5f, "Trick"}, {1.0f, "TrickDoneEvent"}}));
  }
  // Tackles, slide, stagger and fall.
  add(Named(CG::Tackle("x", false, 1.0f, 0.8f), "fb_tackle_l", {{0.35f, "Tackle"}, {1.0f, "TackleDoneEvent"}}));
  add(Named(CG::Tackle("x", false, 1.0f, 0.8f), "fb_tackle_r", {{0.35f, "Tackle"}, {1.0f, "TackleDoneEvent"}}));
  add(Named(CG::Tackle("x", true, 3.5f, 1.2f), "fb_slide", {{0.35f, "SlideTackle"}, {1.0f, "SlideDoneEvent"}}));
  add(Named(CG::Stop("x", 2.0f, 0.7f), "fb_stagger"));
  add(Named(CG::Tackle("x", true, 1.0f, 1.6f), "fb_fall"));
  // "other": stretches 0-2, cries 3-4, holding the trophy 5.
  add(Named(CG::Celebration("x", 2, 2.0f), "fb_stretch_0"));
  add(Named(CG::Idle(1.6f), "fb_stretch_1"));
  add(Named(CG::Celebration("x", 0, 2.4f), "fb_stretch_2"));
  add(Named(CG::Stop("x", 0.0f, 1.5f), "fb_cry_0"));
  add(Named(CG::Idle(2.5f), "fb_cry_1"));
  add(Named(CG::Celebration("x", 0, 1.5f), "fb_trophy"));
  // Celebrations (started at "animationOffset").
  add(Named(CG::Celebration("x", 0, 1.2f), "fb_celebrate"));
  add(Named(CG::Celebration("x", 1, 2.0f), "fb_celebrate_run"));

  // Goalkeeper: saves with the catching moment "Dummy", authored diving to his right.
  add(Named(CG::Dive(DiveOf("x", 2.5f, 0.6f, 1.4f, 0.35f)), "gk_dive_full", {{0.35f, "Dummy"}}));
  add(Named(CG::Dive(DiveOf("x", 1.5f, 0.15f, 1.2f, 0.3f)), "gk_dive_low", {{0.3f, "Dummy"}}));
  add(Named(CG::Dive(DiveOf("x", 2.0f, 0.35f, 1.0f, 0.35f)), "gk_dive_medium", {{0.35f, "Dummy"}}));
  add(Named(CG::Dive(DiveOf("x", 0.05f, 0.5f, 0.9f, 0.4f)), "gk_jump_catch", {{0.4f, "Dummy"}}));
  add(Named(CG::Dive(DiveOf("x", 1.8f, 0.3f, 1.3f, 0.35f)), "gk_jump_fail"));
  add(Named(CG::Dive(DiveOf("x", 0.2f, 0.0f, 0.7f, 0.35f)), "gk_body_catch", {{0.35f, "Dummy"}}));
  add(Named(CG::Tackle("x", false, 0.1f, 0.7f), "gk_pick_up", {{0.35f, "Dummy"}}));
  add(Named(CG::Idle(0.8f), "gk_stand_with_ball"));
  add(Named(CG::Turn("x", 30, 1.0f, 0.0f), "gk_look_round"));
  // Run-outs: the claim lunge calls "Zakrok" when the hands reach the ball.
  add(Named(CG::Tackle("x", true, 2.5f, 1.1f), "gk_run_out_catch", {{0.45f, "Zakrok"}}));
  add(Named(CG::Tackle("x", true, 2.0f, 1.0f), "gk_run_out_fail"));
  add(Named(CG::Stop("x", 0.0f, 0.6f), "gk_run_out_standup"));
  // Kick and throw from the hands.
  add(Named(CG::Kick(Strike("x", true, 1.1f, 0.55f, 0.8f, 1.3f)), "gk_kick_hands", {{0.55f, "ShootHands"}}));
  add(Named(CG::Throw("x", 1.0f, 0.55f), "gk_throw_hands", {{0.55f, "PassHands"}}));
  return out;
}

}  // namespace Footballer2Clips
