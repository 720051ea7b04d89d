#pragma once
// A clip: bone tracks for the humanoid rig, root curves (position and yaw) for root motion,
// property curves for named component properties, and events that call operations by name.
//
// JSON shape (assets/Animations/Clips/<name>.json):
//   {"name", "length" (s), "loop", "fps" (bone sample rate),
//    "root": {"x", "y", "z", "yaw"}       keyed curves [[t, v], ...] or [[t, v, in, out], ...],
//                                         in the frame the clip starts in, yaw in degrees,
//    "bones": {"LeftUpperLeg": [[x, y, z], ...]}   euler degrees per sample, 0..length,
//    "hips": [[x, y, z], ...]             hips offset per sample,
//    "properties": [{"path": "Child/Name", "property": "alpha", "curves": [curve, ...]}],
//    "events": [{"time", "function", "float", "int", "string"}]}
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/HumanRig.h"
#include "engine/core/Component.h"

namespace pw {

struct AnimationEvent {
  float time = 0;            // seconds from the clip's start
  std::string functionName;  // the public operation called on the animated object's components
  MessageArg arg;            // float, int and string arguments (all optional)
};

// Root pose of a clip at a time, in the frame the clip started in: position, and yaw in degrees
// (positive turns +z toward +x).
struct RootPose {
  Vector3 position{0, 0, 0};
  float yaw = 0;
};
// Change from `a` to `b` in a's own frame.
RootPose RootDelta(const RootPose& a, const RootPose& b);
// `first` followed by `second` (second given in first's end frame).
RootPose RootCompose(const RootPose& first, const RootPose& second);

// A sampled rotation track: samples at the clip's frame rate from 0 to the length.
struct BoneTrack {
  HumanBone bone = HumanBone::Hips;
  std::vector<Quaternion> samples;
};

// Curves for one property of a component on the animated object or a child of it.
struct PropertyCurves {
  std::string path;      // child path below the animated object ("" for the object itself)
  std::string property;  // e.g. "alpha", "color", "localPosition"
  std::vector<AnimationCurve> channels;  // 1 to 4
};

class AnimationClip {
 public:
  std::string name;
  float length = 1.0f;  // seconds
  bool loop = false;
  float frameRate = 30.0f;

  bool hasRootMotion = false;
  AnimationCurve rootX, rootY, rootZ, rootYaw;
  std::vector<BoneTrack> bones;
  std::vector<Vector3> hipsOffset;  // sampled like the bone tracks; empty for none
  std::vector<PropertyCurves> properties;
  std::vector<AnimationEvent> events;  // sorted by time

  RootPose SampleRoot(float seconds) const;
  // Writes the tracks this clip has into `pose` (bones without a track are left alone).
  void SamplePose(float seconds, HumanPose& pose) const;
  float SampleHipsOffsetY(float seconds) const;

  // Parses the clip format. Throws std::runtime_error with a message naming the problem.
  static AnimationClip FromJson(const nlohmann::json& j);
  nlohmann::json ToJson() const;
  // A clip from assets ("Animations/Clips/run"), cached per engine; null with an error on failure.
  static std::shared_ptr<const AnimationClip> Load(std::string_view resourcePath, std::string* err = nullptr);

  void SortEvents();
  void AddEvent(float time, std::string function, MessageArg arg = {});
};

}  // namespace pw
