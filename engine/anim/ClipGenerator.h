#pragma once
// Parametric clip shapes for the humanoid rig: locomotion cycles with matching root motion,
// turns, stops, strikes, throws, dives, tackles and celebrations, so content is authored by
// parameters instead of by hand. Event names are the caller's: an empty name adds no event.
// Angles are degrees; a positive x turn swings a limb backwards, distances are metres.
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace pw::ClipGen {

struct CycleParams {
  std::string name = "run";
  float speed = 4.5f;         // metres per second of root motion along +z
  float cycleLength = 0.7f;   // seconds of one stride pair
  float legSwing = 35.0f;     // hip swing amplitude
  float kneeBend = 55.0f;     // peak knee bend in the swing
  float armSwing = 30.0f;
  float bob = 0.04f;          // hips rise and fall
  float lean = 6.0f;          // forward lean of the spine
};
AnimationClip Cycle(const CycleParams& p);
AnimationClip Idle(float length = 2.0f);
AnimationClip Walk(float speed = 1.6f);
AnimationClip Run(float speed = 4.5f);
AnimationClip Sprint(float speed = 7.5f);

// A turn of `angle` degrees (positive to the right) over `duration`, moving forward at `speed`.
AnimationClip Turn(std::string name, float angle, float duration, float speed = 0.0f);
// Slows from `fromSpeed` to a stand over `duration`, with the event `doneEvent` at the end.
AnimationClip Stop(std::string name, float fromSpeed, float duration, std::string doneEvent = {});

struct StrikeParams {
  std::string name = "strike";
  float duration = 0.9f;
  float contact = 0.4f;        // fraction of the clip at which the ball is struck
  bool rightFoot = true;
  float backSwing = 40.0f;     // how far the striking leg draws back
  float followThrough = 70.0f;
  float step = 0.4f;           // metres of forward root travel
  std::string contactEvent;    // at the contact
  std::string doneEvent;       // at the end
};
// A strike of the ball with one foot: draw back, whip through, follow through.
AnimationClip Kick(const StrikeParams& p);

// Both arms over the head and forward; `releaseEvent` at the fraction `release`.
AnimationClip Throw(std::string name, float duration, float release, std::string releaseEvent = {},
                    std::string doneEvent = {});

struct DiveParams {
  std::string name = "dive_catch";
  float lateral = 2.5f;   // metres to the right (negative: left)
  float height = 0.6f;    // peak rise of the hips
  float duration = 1.4f;
  float catchTime = 0.35f;  // fraction: the catching moment
  std::string catchEvent;   // at the catching moment
};
AnimationClip Dive(const DiveParams& p);

// A lunge (slide: a sliding lunge along the ground), `contactEvent` a third of the way in.
AnimationClip Tackle(std::string name, bool slide, float distance, float duration, std::string contactEvent = {},
                     std::string doneEvent = {});
// kind 0: arms raised and jump, 1: knee slide, 2: fist pump on the spot.
AnimationClip Celebration(std::string name, int kind, float duration);

}  // namespace pw::ClipGen
