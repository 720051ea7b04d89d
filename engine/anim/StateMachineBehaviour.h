#pragma once
// Hooks attached to animator states. Each animator owns its own instances, so a hook that
// caches the component it reports to never reports to another object's.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace pw {

class Animator;
struct AnimatorStateInfo;

// Call order within one animator update, per layer in index order:
//   1. a pending Play/CrossFade is applied (OnStateEnter of the target, then OnStateExit of
//      the states it replaces);
//   2. states advance and their animation events fire (current state, then the next one);
//   3. OnStateUpdate of the current state, then of the next state during a transition (a state
//      gets no update in the update that entered it);
//   4. a transition that has run its course: OnStateExit of its source;
//   5. a transition that starts: OnStateEnter of its destination; when it is instant or
//      interrupts another transition, OnStateExit of the state it leaves follows.
// So every state sees enter, then updates, then exit, and a new state is entered before the
// one it replaces is left.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {}
};

// Behaviour types named in controller assets ("behaviours": [{"type": "AnimatorDispatcher",
// "keepRootMotion": true}]). The factory receives the whole entry to read its fields.
class StateBehaviourRegistry {
 public:
  using Factory = std::function<std::unique_ptr<StateMachineBehaviour>(const nlohmann::json& fields)>;
  static void Register(std::string type, Factory f);
  static std::unique_ptr<StateMachineBehaviour> Create(std::string_view type, const nlohmann::json& fields);
  static bool Has(std::string_view type);
};

}  // namespace pw
