#pragma once
// The controller asset: parameters, layers, per-layer state machines with blend trees,
// transitions and state behaviours. Immutable once loaded and shared by every animator using it.
//
// JSON shape (assets/Animations/<Name>.json):
//   "parameters": [{"name": "speed", "type": "float"|"int"|"bool"|"trigger", "default": 0}],
//   "clips": {"name": {clip}}            optional inline clips; others load from Animations/Clips/<name>
//   "layers": [{"name", "weight", "blending": "override"|"additive", "ikPass",
//               "mask": ["LeftUpperArm", ..., "Root"]   (no mask: every bone and the root motion),
//               "defaultState": "Idle",
//               "states": [{"name", "tag", "motion", "speed", "speedParameter", "mirror",
//                           "mirrorParameter", "cycleOffset", "cycleOffsetParameter",
//                           "behaviours": [{"type": "AnimatorDispatcher", ...fields}]}],
//               "transitions": [{"name": "Source -> Target" (or "from"/"to"; "Any State" as source),
//                                "conditions": [{"parameter", "mode": "greater"|"less"|"equals"|
//                                                "notEqual"|"if"|"ifNot", "threshold"}],
//                                "hasExitTime", "exitTime", "fixedDuration", "duration", "offset",
//                                "interruption": "none"|"source"|"destination"|
//                                                "sourceThenDestination"|"destinationThenSource",
//                                "orderedInterruption", "canTransitionToSelf"}]}]
//   A motion is a clip name, {"clip": name}, {"blend": "1D", "parameter", "children":
//   [{"motion", "threshold"}]} or {"blend": "2D", "parameters": [x, y], "children":
//   [{"motion", "position": [x, y]}]}; children may be blend trees again. A state without a
//   motion is empty (no pose, no root motion, 1 s long).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/HumanRig.h"

namespace pw {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  int32_t hash = 0;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class ConditionMode { Greater, Less, Equals, NotEqual, If, IfNot };

struct AnimatorCondition {
  int parameter = -1;  // index into the controller's parameters
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
  bool intParameter = false;  // compares the parameter's int (resolved once, at load)
};

enum class InterruptionSource { None, Source, Destination, SourceThenDestination, DestinationThenSource };

struct AnimatorTransition {
  std::string name;  // "Source -> Target"
  int32_t nameHash = 0;
  int source = -1;  // state index, -1 for Any State
  int destination = -1;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;       // normalised time of the source
  bool fixedDuration = true;   // duration in seconds, else as a fraction of the source's length
  float duration = 0.25f;
  float offset = 0;            // normalised start time of the destination
  InterruptionSource interruption = InterruptionSource::None;
  bool orderedInterruption = true;
  bool canTransitionToSelf = true;  // Any State transitions only
};

// A motion: a clip, or a blend tree over one or two parameters whose children are motions.
struct Motion {
  enum class Kind { None, Clip, Blend1D, Blend2D };
  Kind kind = Kind::None;
  std::shared_ptr<const AnimationClip> clip;
  int paramX = -1, paramY = -1;
  struct Child {
    std::shared_ptr<Motion> motion;
    float threshold = 0;         // 1D
    Vector2 position{0, 0};      // 2D
  };
  std::vector<Child> children;  // 1D: sorted by threshold
};

struct StateBehaviourDesc {
  std::string type;
  nlohmann::json fields;
};

struct AnimatorState {
  std::string name;
  int32_t nameHash = 0, fullPathHash = 0, tagHash = 0;
  std::string tag;
  Motion motion;
  float speed = 1;
  int speedParameter = -1;   // float parameter multiplying the speed
  bool mirror = false;
  int mirrorParameter = -1;  // bool parameter
  float cycleOffset = 0;
  int cycleOffsetParameter = -1;  // float parameter
  bool loop = false;              // from the motion
  std::vector<int> transitions;   // indices into the layer's transitions, in priority order
  std::vector<StateBehaviourDesc> behaviours;
};

enum class LayerBlending { Override, Additive };

struct AnimatorLayer {
  std::string name;
  float weight = 1;
  LayerBlending blending = LayerBlending::Override;
  uint32_t boneMask = 0x1FFFFu;  // bit per HumanBone
  bool maskRoot = true;          // the layer contributes root motion
  bool ikPass = false;
  int defaultState = 0;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::vector<int> anyStateTransitions;
};

class AnimatorController {
 public:
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  int FindParameter(int32_t hash) const;
  int FindLayer(std::string_view name) const;
  int FindState(int layer, int32_t hash) const;  // short name or full path hash
  const std::vector<std::shared_ptr<const AnimationClip>>& clips() const { return clips_; }

  // Parses a controller. Clips named by a motion come from the controller's own "clips"
  // object first, then from "Animations/Clips/<name>". Throws std::runtime_error naming the
  // problem, including two names that share one hash.
  static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& j);
  // From assets ("Animations/SampleCharacter"), cached per engine; null with an error message.
  static std::shared_ptr<const AnimatorController> Load(std::string_view resourcePath, std::string* err = nullptr);

 private:
  std::vector<std::shared_ptr<const AnimationClip>> clips_;
  std::vector<std::pair<int32_t, int>> paramIndex_;  // sorted by hash
  friend class ControllerParser;
};

}  // namespace pw
