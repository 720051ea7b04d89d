/*
 * Ties the hook names used in controller assets to factories. Each factory builds a fresh hook
 * and, where the hook has settings, fills them from the asset's JSON, so a missing key leaves the
 * default written here. ReadEnum serves the two hooks that have an enum setting.
 */
#include "game/players/PlayerStateBehaviours.h"

#include <memory>

#include "engine/anim/StateMachineBehaviour.h"
#include "game/players/AnimatorDispatcher.h"
#include "game/players/CameraAnimatorDispatcher.h"
#include "game/players/SimpleAnimatorDispatcher.h"
#include "game/players/StateLength.h"
#include "game/players/UpdatePosition.h"

namespace {
// An enum field given by its number or its name.
template <class E>
E ReadEnum(const nlohmann::json& j, const char* key, std::initializer_list<const char*> names) {
  // The order of names must match the enum's values, since the index found is cast. Names compare
  // exactly: "KickOff" gives 1 for UpdatePosition, "Kickoff" gives 1 for the camera hook, and
  // swapped they give 0, as do a missing key, a number out of range and other JSON types.
  if (!j.contains(key)) return static_cast<E>(0);
  const auto& v = j.at(key);
  if (v.is_number_integer()) {
    int i = v.get<int>();
    return i >= 0 && i < static_cast<int>(names.size()) ? static_cast<E>(i) : static_cast<E>(0);
  }
  if (v.is_string()) {
    int i = 0;
    for (const char* n : names) {
      if (v.get<std::string>() == n) return static_cast<E>(i);
      ++i;
    }
  }
  return static_cast<E>(0);
}
}  // namespace

void RegisterPlayerStateBehaviours() {
  using Json = nlohmann::json;
  pw::StateBehaviourRegistry::Register("AnimatorDispatcher", [](const Json& j) {
    auto d = std::make_unique<AnimatorDispatcher>();
    d->keepRootMotion = j.value("keepRootMotion", false);
    d->blockInput = j.value("blockInput", false);
    d->pauseMovementUpdate = j.value("pauseMovementUpdate", false);
    d->proceduralUpdate = j.value("proceduralUpdate", false);
    d->goalkeeperMode = j.value("goalkeeperMode", false);
    return d;
  });
  pw::StateBehaviourRegistry::Register("SimpleAnimatorDispatcher",
                                       [](const Json&) { return std::make_unique<SimpleAnimatorDispatcher>(); });
  pw::StateBehaviourRegistry::Register("CameraAnimatorDispatcher", [](const Json& j) {
    auto d = std::make_unique<CameraAnimatorDispatcher>();
    d->animationType = ReadEnum<CameraAnimationType>(j, "animationType", {"Unknown", "Kickoff"});
    return d;
  });
  pw::StateBehaviourRegistry::Register("StateLength", [](const Json&) { return std::make_unique<StateLength>(); });
  pw::StateBehaviourRegistry::Register("UpdatePosition", [](const Json& j) {
    auto d = std::make_unique<UpdatePosition>();
    // Root motion is kept by default here, unlike in AnimatorDispatcher.
    d->keepRootMotion = j.value("keepRootMotion", true);
    d->animationType = ReadEnum<AnimationType>(j, "animationType", {"Unknown", "KickOff", "Dive", "Catch"});
    return d;
  });
}
