/*
 * Builds humanoid animation clips from formulas instead of recorded data. Each generator sets up a
 * Builder, describes bone angles, hip offset and root travel as functions of time, adds named
 * events and takes the finished clip. The functions are sampled as soon as they are passed in,
 * which is why the lambdas can safely refer to local variables. Angles are in degrees, while times
 * are in seconds from the start of the clip.
 */
#include "engine/anim/ClipGenerator.h"

#include <cmath>
#include <functional>

namespace pw::ClipGen {

namespace {
constexpr float kTau = 6.28318530718f;
using EulerFn = std::function<Vector3(float)>;  // time in seconds -> euler degrees

// Samples bone functions at the clip's frame rate from 0 to its length.
class Builder {
 public:
  Builder(std::string name, float length, bool loop) {
    clip_.name = std::move(name);
    clip_.length = length;
    clip_.loop = loop;
    clip_.frameRate = 30.0f;
  }
  // One sample per frame plus the one at time 0, so 1.1 s at 30 frames per second gives 34.
  int count() const { return static_cast<int>(std::round(clip_.length * clip_.frameRate)) + 1; }
  // Rounding can put the last frame past the end: a 0.99 s clip has 31 samples and the last would
  // fall at 1.0 s, so it is held to 0.99.
  float timeAt(int i) const { return std::min(clip_.length, static_cast<float>(i) / clip_.frameRate); }
  void Bone(HumanBone b, const EulerFn& f) {
    BoneTrack t;
    t.bone = b;
    for (int i = 0; i < count(); ++i) {
      // Store what the JSON keeps (hundredths of a degree) so generated and loaded clips agree.
      Vector3 e = f(timeAt(i));
      e = glm::round(e * 100.0f) / 100.0f;
      t.samples.push_back(Quat::Euler(e));
    }
    // Appends without looking for an earlier track, so describe each bone once per clip.
    clip_.bones.push_back(std::move(t));
  }
  void Hips(const std::function<Vector3(float)>& f) {
    // Offsets are rounded to thousandths.
    for (int i = 0; i < count(); ++i) clip_.hipsOffset.push_back(glm::round(f(timeAt(i)) * 1000.0f) / 1000.0f);
  }
  // Root travel sampled from a function of time (position, yaw).
  void Root(const std::function<Vector3(float)>& pos, const std::function<float(float)>& yaw, int keys = 0) {
    clip_.hasRootMotion = true;
    // Without a key count there is one key per frame. Fewer keys suit simple paths; they are
    // spread evenly and include both ends.
    const int n = keys > 1 ? keys : count();
    for (int i = 0; i < n; ++i) {
      float t = clip_.length * static_cast<float>(i) / static_cast<float>(n - 1);
      Vector3 p = pos(t);
      clip_.rootX.AddKey(t, p.x);
      clip_.rootY.AddKey(t, p.y);
      clip_.rootZ.AddKey(t, p.z);
      clip_.rootYaw.AddKey(t, yaw(t));
    }
  }
  void Event(float time, std::string fn) {
    // An empty name means the caller wants no event.
    if (!fn.empty()) clip_.AddEvent(time, std::move(fn));
  }
  // Moves the clip out, so the builder is finished after this.
  AnimationClip Take() { return std::move(clip_); }

 private:
  AnimationClip clip_;
};

// Ease in and out: 0.25 gives about 0.16 and 0.5 gives 0.5. Input outside 0 to 1 is clamped, so a
// motion that ends early holds its final value.
float Smooth(float x) {
  x = Mathf::Clamp01(x);
  return x * x * (3 - 2 * x);
}

// 0 -> 1 -> 0 bell over [a, b].
float Bell(float x, float a, float b) {
  // Exactly zero at both ends and beyond, so bells can be added up without disturbing each other
  // outside their windows.
  if (x <= a || x >= b) return 0;
  float u = (x - a) / (b - a);
  return std::sin(u * Mathf::PI);
}

// The arms hang at mirrored angles, hence the opposite signs, with a slight constant bend at the
// elbows.
void StandingArms(Builder& b, float spread = 8.0f) {
  b.Bone(HumanBone::LeftUpperArm, [=](float) { return Vector3(0, 0, -spread); });
  b.Bone(HumanBone::RightUpperArm, [=](float) { return Vector3(0, 0, spread); });
  b.Bone(HumanBone::LeftLowerArm, [](float) { return Vector3(-15, 0, 0); });
  b.Bone(HumanBone::RightLowerArm, [](float) { return Vector3(-15, 0, 0); });
}
}  // namespace

AnimationClip Cycle(const CycleParams& p) {
  Builder b(p.name, p.cycleLength, true);
  const float T = p.cycleLength;
  // One full turn per cycle. Everything below repeats a whole number of times in it, so the last
  // sample matches the first and the loop has no jump.
  auto phase = [T](float t) { return kTau * t / T; };
  // Left leg leads at phase 0; the right one is half a cycle behind.
  auto hip = [&](float t, float shift) { return Vector3(-p.legSwing * std::sin(phase(t) + shift), 0, 0); };
  auto knee = [&](float t, float shift) {
    // The knee runs 0.9 radians ahead of the hip and bends for only half the cycle. The floor of 5
    // degrees keeps it from locking: with kneeBend 30 it moves between 5 and 35.
    float s = std::sin(phase(t) + shift + 0.9f);
    return Vector3(p.kneeBend * std::max(s, 0.0f) + 5.0f, 0, 0);
  };
  b.Bone(HumanBone::Hips, [&](float t) { return Vector3(0, 6.0f * std::sin(phase(t)), 0); });
  b.Bone(HumanBone::Spine, [&](float t) { return Vector3(-p.lean, -4.0f * std::sin(phase(t)), 0); });
  b.Bone(HumanBone::Chest, [&](float t) { return Vector3(-p.lean * 0.5f, -8.0f * std::sin(phase(t)), 0); });
  b.Bone(HumanBone::LeftUpperLeg, [&](float t) { return hip(t, 0); });
  b.Bone(HumanBone::RightUpperLeg, [&](float t) { return hip(t, Mathf::PI); });
  b.Bone(HumanBone::LeftLowerLeg, [&](float t) { return knee(t, 0); });
  b.Bone(HumanBone::RightLowerLeg, [&](float t) { return knee(t, Mathf::PI); });
  b.Bone(HumanBone::LeftFoot, [&](float t) { return Vector3(-10.0f * std::sin(phase(t) + 0.5f), 0, 0); });
  b.Bone(HumanBone::RightFoot, [&](float t) { return Vector3(-10.0f * std::sin(phase(t) + 0.5f + Mathf::PI), 0, 0); });
  // Arms swing against the legs.
  b.Bone(HumanBone::LeftUpperArm, [&](float t) { return Vector3(p.armSwing * std::sin(phase(t)), 0, -8); });
  b.Bone(HumanBone::RightUpperArm, [&](float t) { return Vector3(-p.armSwing * std::sin(phase(t)), 0, 8); });
  b.Bone(HumanBone::LeftLowerArm, [&](float) { return Vector3(-60, 0, 0); });
  b.Bone(HumanBone::RightLowerArm, [&](float) { return Vector3(-60, 0, 0); });
  // Doubling the phase dips the hips twice per cycle, once for each step. The offset runs from 0
  // down to -bob and never rises above the rest height.
  b.Hips([&](float t) { return Vector3(0, -p.bob * 0.5f + p.bob * 0.5f * std::cos(2 * phase(t)), 0); });
  // Constant speed: two keys give an exact straight line.
  b.Root([&](float t) { return Vector3(0, 0, p.speed * t); }, [](float) { return 0.0f; }, 2);
  return b.Take();
}

AnimationClip Idle(float length) {
  Builder b("idle", length, true);
  auto breathe = [length](float t) { return std::sin(kTau * t / length); };
  b.Bone(HumanBone::Spine, [&](float t) { return Vector3(1.5f * breathe(t), 0, 0); });
  b.Bone(HumanBone::Chest, [&](float t) { return Vector3(1.5f * breathe(t), 0, 0); });
  // Shifted by one radian so that the head doesn't turn in time with the breathing.
  b.Bone(HumanBone::Head, [&](float t) { return Vector3(0, 5.0f * std::sin(kTau * t / length + 1.0f), 0); });
  b.Bone(HumanBone::LeftUpperLeg, [](float) { return Vector3(-3, 0, -3); });
  b.Bone(HumanBone::RightUpperLeg, [](float) { return Vector3(-3, 0, 3); });
  b.Bone(HumanBone::LeftLowerLeg, [](float) { return Vector3(6, 0, 0); });
  b.Bone(HumanBone::RightLowerLeg, [](float) { return Vector3(6, 0, 0); });
  StandingArms(b);
  // Keeps the hips slightly low, between -0.015 and -0.005, to go with the bent knees.
  b.Hips([&](float t) { return Vector3(0, -0.01f + 0.005f * breathe(t), 0); });
  // Constant zero keys mark the clip as having root motion that goes nowhere.
  b.Root([](float) { return Vector3(0); }, [](float) { return 0.0f; }, 2);
  return b.Take();
}

AnimationClip Walk(float speed) {
  CycleParams p;
  p.name = "walk";
  // Speed changes only the root travel, not the leg timing. At speed 1.5 this 1.1 s cycle covers
  // 1.65 units, so a very different speed would make the feet slide.
  p.speed = speed;
  p.cycleLength = 1.1f;
  p.legSwing = 22;
  p.kneeBend = 30;
  p.armSwing = 15;
  p.bob = 0.02f;
  p.lean = 2;
  return Cycle(p);
}

AnimationClip Run(float speed) {
  // Name, timing and swing all come from the CycleParams defaults, so changing those changes this
  // clip.
  CycleParams p;
  p.speed = speed;
  return Cycle(p);
}

AnimationClip Sprint(float speed) {
  CycleParams p;
  p.name = "sprint";
  p.speed = speed;
  p.cycleLength = 0.6f;
  p.legSwing = 48;
  p.kneeBend = 80;
  p.armSwing = 45;
  p.bob = 0.05f;
  p.lean = 12;
  return Cycle(p);
}

AnimationClip Turn(std::string name, float angle, float duration, float speed) {
  Builder b(std::move(name), duration, false);
  auto u = [duration](float t) { return Smooth(t / duration); };
  // Spine and head lead into the turn and return to zero by the end, since the root yaw carries
  // the lasting change of direction.
  b.Bone(HumanBone::Spine, [&](float t) { return Vector3(-3, 0.25f * angle * Bell(t, 0, duration), 0); });
  b.Bone(HumanBone::Head, [&](float t) { return Vector3(0, 0.3f * angle * Bell(t, 0, duration * 0.7f), 0); });
  // The left leg steps in the first half and the right from 40% on, so the two steps overlap a
  // little.
  b.Bone(HumanBone::LeftUpperLeg, [&](float t) { return Vector3(-25 * Bell(t, 0, duration * 0.5f), 0, 0); });
  b.Bone(HumanBone::RightUpperLeg, [&](float t) { return Vector3(-25 * Bell(t, duration * 0.4f, duration), 0, 0); });
  b.Bone(HumanBone::LeftLowerLeg, [&](float t) { return Vector3(35 * Bell(t, 0, duration * 0.5f), 0, 0); });
  b.Bone(HumanBone::RightLowerLeg, [&](float t) { return Vector3(35 * Bell(t, duration * 0.4f, duration), 0, 0); });
  StandingArms(b, 12);
  // Forward travel follows the turning heading.
  const int keys = 16;
  std::vector<Vector3> path(keys);
  Vector3 pos(0);
  for (int i = 0; i < keys; ++i) {
    float t0 = duration * (i - 1) / (keys - 1), t1 = duration * i / (keys - 1);
    if (i > 0) {
      // Uses the heading at the middle of each interval, which follows the curve more closely than
      // the heading at either end. The root yaw below uses the same easing, so travel and facing
      // agree.
      float yaw = angle * u(0.5f * (t0 + t1)) * Mathf::Deg2Rad;
      pos += Vector3(std::sin(yaw), 0, std::cos(yaw)) * speed * (t1 - t0);
    }
    path[i] = pos;
  }
  // Root asks for exactly these 16 times, so rounding only removes float error and finds the
  // matching point. Both must use the same key count, or the path would be read at the wrong
  // places.
  b.Root([&](float t) { return path[static_cast<size_t>(std::lround(t / duration * (keys - 1)))]; },
         [&](float t) { return angle * u(t); }, keys);
  return b.Take();
}

AnimationClip Stop(std::string name, float fromSpeed, float duration, std::string doneEvent) {
  Builder b(std::move(name), duration, false);
  auto decel = [duration](float t) { return Mathf::Clamp01(t / duration); };
  b.Bone(HumanBone::Spine, [&](float t) { return Vector3(8.0f * Bell(t, 0, duration), 0, 0); });
  b.Bone(HumanBone::LeftUpperLeg, [&](float t) { return Vector3(-30 * Bell(t, 0, duration * 0.6f), 0, 0); });
  b.Bone(HumanBone::LeftLowerLeg, [&](float t) { return Vector3(20 * Bell(t, 0, duration * 0.6f), 0, 0); });
  b.Bone(HumanBone::RightUpperLeg, [&](float t) { return Vector3(15 * Bell(t, 0, duration), 0, 0); });
  b.Bone(HumanBone::RightLowerLeg, [&](float t) { return Vector3(40 * Bell(t, 0, duration), 0, 0); });
  StandingArms(b, 15);
  b.Hips([&](float t) { return Vector3(0, -0.08f * Bell(t, 0, duration), 0); });
  // Constant deceleration: z = v t - v t^2 / (2 d).
  b.Root([&](float t) { return Vector3(0, 0, fromSpeed * t * (1.0f - 0.5f * decel(t))); }, [](float) { return 0.0f; }, 12);
  // Sits on the very last moment, which still fires in forward play because the event window
  // includes its end.
  b.Event(duration, std::move(doneEvent));
  return b.Take();
}

AnimationClip Kick(const StrikeParams& p) {
  Builder b(p.name, p.duration, false);
  // Contact is given as a fraction of the duration, c in seconds.
  const float T = p.duration, c = p.contact * T;
  const HumanBone strikeHip = p.rightFoot ? HumanBone::RightUpperLeg : HumanBone::LeftUpperLeg;
  const HumanBone strikeKnee = p.rightFoot ? HumanBone::RightLowerLeg : HumanBone::LeftLowerLeg;
  const HumanBone plantHip = p.rightFoot ? HumanBone::LeftUpperLeg : HumanBone::RightUpperLeg;
  const HumanBone plantKnee = p.rightFoot ? HumanBone::LeftLowerLeg : HumanBone::RightLowerLeg;
  const float side = p.rightFoot ? 1.0f : -1.0f;
  // Draw back until just before contact, whip through, follow through, recover.
  b.Bone(strikeHip, [&](float t) {
    // The two swings overlap around contact so the leg doesn't pause between them. With T 1 and
    // contact 0.4, the draw back lasts until 0.44 and the swing through runs from 0.32 to 0.9.
    float back = p.backSwing * Bell(t, 0, c * 1.1f);
    float through = -p.followThrough * Bell(t, c * 0.8f, T * 0.9f);
    return Vector3(back + through, 0, 0);
  });
  // The bell is back at zero at contact, so the knee is nearly straight, at 10 degrees, when the
  // foot meets the ball.
  b.Bone(strikeKnee, [&](float t) { return Vector3(90 * Bell(t, 0, c) + 10, 0, 0); });
  b.Bone(plantHip, [&](float t) { return Vector3(-15 * Bell(t, 0, T), 0, 0); });
  b.Bone(plantKnee, [&](float t) { return Vector3(25 * Bell(t, 0, T), 0, 0); });
  // The spine twist changes sign with the kicking foot; the arms spread the same way for both.
  b.Bone(HumanBone::Spine, [&](float t) { return Vector3(8 * Bell(t, c * 0.5f, T), -15 * side * Bell(t, 0, T), 0); });
  b.Bone(HumanBone::LeftUpperArm, [&](float t) { return Vector3(0, 0, -10 - 45 * Bell(t, 0, T)); });
  b.Bone(HumanBone::RightUpperArm, [&](float t) { return Vector3(0, 0, 10 + 45 * Bell(t, 0, T)); });
  b.Hips([&](float t) { return Vector3(0, -0.05f * Bell(t, 0, T), 0); });
  b.Root([&](float t) { return Vector3(0, 0, p.step * Smooth(t / T)); }, [](float) { return 0.0f; }, 10);
  b.Event(c, p.contactEvent);
  b.Event(T, p.doneEvent);
  return b.Take();
}

AnimationClip Throw(std::string name, float duration, float release, std::string releaseEvent,
                    std::string doneEvent) {
  Builder b(std::move(name), duration, false);
  const float r = release * duration;
  // Two overlapping swings: the first spans the time up to just after release, the second begins
  // shortly before it and lasts to the end.
  auto arm = [&](float t) { return Vector3(-170 * Bell(t, 0, r * 1.05f) - 60 * Bell(t, r * 0.9f, duration), 0, 0); };
  b.Bone(HumanBone::LeftUpperArm, arm);
  b.Bone(HumanBone::RightUpperArm, arm);
  // The elbows are straight again exactly at release.
  b.Bone(HumanBone::LeftLowerArm, [&](float t) { return Vector3(-70 * Bell(t, 0, r), 0, 0); });
  b.Bone(HumanBone::RightLowerArm, [&](float t) { return Vector3(-70 * Bell(t, 0, r), 0, 0); });
  // The spine's lean changes sign at release, passing through zero there.
  b.Bone(HumanBone::Spine, [&](float t) { return Vector3(15 * Bell(t, 0, r) - 20 * Bell(t, r, duration), 0, 0); });
  b.Root([](float) { return Vector3(0); }, [](float) { return 0.0f; }, 2);
  b.Event(r, std::move(releaseEvent));
  b.Event(duration, std::move(doneEvent));
  return b.Take();
}

AnimationClip Dive(const DiveParams& p) {
  Builder b(p.name, p.duration, false);
  const float T = p.duration, c = p.catchTime * T;
  // A dive with no sideways travel counts as one to the positive side.
  const float side = p.lateral >= 0 ? 1.0f : -1.0f;
  // The body lays out sideways: roll about the forward axis.
  b.Bone(HumanBone::Hips, [&](float t) { return Vector3(0, 0, -side * 80 * Smooth(t / c) * (1 - Smooth((t - c * 2) / (T - c * 2)))); });
  // Both arms take the same angle, not mirrored ones, because they reach to one side together.
  auto reach = [&](float t) { return Vector3(0, 0, side * 150 * Bell(t, 0, T * 0.8f)); };
  b.Bone(HumanBone::LeftUpperArm, reach);
  b.Bone(HumanBone::RightUpperArm, reach);
  b.Bone(HumanBone::LeftUpperLeg, [&](float t) { return Vector3(0, 0, side * 20 * Bell(t, 0, T)); });
  b.Bone(HumanBone::RightUpperLeg, [&](float t) { return Vector3(0, 0, side * 20 * Bell(t, 0, T)); });
  // A leap followed by lying on the ground: the first part is over at 1.6 times the catch time,
  // the second sinks 0.6 from the catch on and comes back up during the last 30% of the clip.
  b.Hips([&](float t) { return Vector3(0, p.height * Bell(t, 0, c * 1.6f) - 0.6f * Smooth((t - c) / (T * 0.3f)) * (1 - Smooth((t - T * 0.7f) / (T * 0.3f))), 0); });
  // Sideways travel goes on past the catch and ends at 1.4 times the catch time.
  b.Root([&](float t) { return Vector3(p.lateral * Smooth(t / (c * 1.4f)), 0, 0); }, [](float) { return 0.0f; }, 16);
  b.Event(c, p.catchEvent);
  return b.Take();
}

AnimationClip Tackle(std::string name, bool slide, float distance, float duration, std::string contactEvent,
                     std::string doneEvent) {
  Builder b(std::move(name), duration, false);
  const float T = duration;
  if (slide) {
    // These bells reach past the end of the clip, so it finishes with the body still down: the
    // hips are still tilted by about 39 degrees. The standing version returns to zero.
    b.Bone(HumanBone::Hips, [&](float t) { return Vector3(-50 * Bell(t, 0, T * 1.4f), 0, 0); });
    b.Bone(HumanBone::RightUpperLeg, [&](float t) { return Vector3(-80 * Bell(t, 0, T * 1.2f), 0, 0); });
    b.Bone(HumanBone::LeftLowerLeg, [&](float t) { return Vector3(90 * Bell(t, 0, T * 1.2f), 0, 0); });
    b.Hips([&](float t) { return Vector3(0, -0.7f * Bell(t, 0, T * 1.3f), 0); });
  } else {
    b.Bone(HumanBone::RightUpperLeg, [&](float t) { return Vector3(-60 * Bell(t, 0, T), 0, -20 * Bell(t, 0, T)); });
    b.Bone(HumanBone::Spine, [&](float t) { return Vector3(15 * Bell(t, 0, T), 0, 0); });
    b.Hips([&](float t) { return Vector3(0, -0.15f * Bell(t, 0, T), 0); });
  }
  StandingArms(b, 25);
  // Travel is done at 70% of the clip. The contact event at 35% therefore falls when half the
  // distance is covered.
  b.Root([&](float t) { return Vector3(0, 0, distance * Smooth(t / (T * 0.7f))); }, [](float) { return 0.0f; }, 12);
  b.Event(T * 0.35f, std::move(contactEvent));
  b.Event(T, std::move(doneEvent));
  return b.Take();
}

AnimationClip Celebration(std::string name, int kind, float duration) {
  // The knee slide ends in a held pose, so it alone doesn't loop. The others use whole sine
  // periods and repeat without a jump.
  Builder b(std::move(name), duration, kind != 1);
  const float T = duration;
  switch (kind) {
    case 1:  // knee slide
      // Each part eases to its final value and stays there: legs and hips first, then arms, spine
      // and finally the slide itself at 60% of the clip.
      b.Bone(HumanBone::LeftUpperLeg, [&](float t) { return Vector3(-20 * Smooth(t / (T * 0.3f)), 0, 0); });
      b.Bone(HumanBone::RightUpperLeg, [&](float t) { return Vector3(-20 * Smooth(t / (T * 0.3f)), 0, 0); });
      b.Bone(HumanBone::LeftLowerLeg, [&](float t) { return Vector3(110 * Smooth(t / (T * 0.3f)), 0, 0); });
      b.Bone(HumanBone::RightLowerLeg, [&](float t) { return Vector3(110 * Smooth(t / (T * 0.3f)), 0, 0); });
      b.Bone(HumanBone::Spine, [&](float t) { return Vector3(-25 * Smooth(t / (T * 0.5f)), 0, 0); });
      b.Bone(HumanBone::LeftUpperArm, [&](float t) { return Vector3(0, 0, -120 * Smooth(t / (T * 0.4f))); });
      b.Bone(HumanBone::RightUpperArm, [&](float t) { return Vector3(0, 0, 120 * Smooth(t / (T * 0.4f))); });
      b.Hips([&](float t) { return Vector3(0, -0.45f * Smooth(t / (T * 0.3f)), 0); });
      b.Root([&](float t) { return Vector3(0, 0, 3.0f * Smooth(t / (T * 0.6f))); }, [](float) { return 0.0f; }, 12);
      break;
    case 2:  // fist pump
      // Two pumps per loop, the upper arm moving between -60 and -140 degrees.
      b.Bone(HumanBone::RightUpperArm, [&](float t) { return Vector3(-100 - 40 * std::sin(kTau * 2 * t / T), 0, 0); });
      b.Bone(HumanBone::RightLowerArm, [&](float) { return Vector3(-90, 0, 0); });
      b.Bone(HumanBone::LeftUpperArm, [](float) { return Vector3(0, 0, -10); });
      b.Bone(HumanBone::Spine, [&](float t) { return Vector3(-5 * std::sin(kTau * 2 * t / T), 0, 0); });
      b.Root([](float) { return Vector3(0); }, [](float) { return 0.0f; }, 2);
      break;
    default:  // arms up, jumping on the spot
      // Also taken for any kind other than 1 or 2.
      b.Bone(HumanBone::LeftUpperArm, [&](float t) { return Vector3(0, 0, -160 + 10 * std::sin(kTau * t / T)); });
      b.Bone(HumanBone::RightUpperArm, [&](float t) { return Vector3(0, 0, 160 - 10 * std::sin(kTau * t / T)); });
      // The knees bend at double rate, but only during the rising half of each hop.
      b.Bone(HumanBone::LeftLowerLeg, [&](float t) { return Vector3(40 * std::max(0.0f, std::sin(kTau * 2 * t / T)), 0, 0); });
      b.Bone(HumanBone::RightLowerLeg, [&](float t) { return Vector3(40 * std::max(0.0f, std::sin(kTau * 2 * t / T)), 0, 0); });
      // The absolute value turns one sine period into two hops, both starting and ending on the
      // ground.
      b.Hips([&](float t) { return Vector3(0, 0.25f * std::fabs(std::sin(kTau * t / T)), 0); });
      b.Root([](float) { return Vector3(0); }, [](float) { return 0.0f; }, 2);
      break;
  }
  return b.Take();
}

}  // namespace pw::ClipGen
