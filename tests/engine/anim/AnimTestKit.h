#pragma once
// Small controllers and recording components shared by the animation tests.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace animtest {

using nlohmann::json;

// A clip without bones: `length` seconds, optional root travel along z at `speed` m/s.
inline json Clip(float length, bool loop, std::vector<std::pair<float, std::string>> events = {}, float speed = 0) {
  json c{{"length", length}, {"loop", loop}};
  if (speed != 0) c["root"] = {{"z", json::array({json::array({0, 0}), json::array({length, speed * length})})}};
  json ev = json::array();
  for (auto& [t, n] : events) ev.push_back({{"time", t}, {"function", n}});
  if (!ev.empty()) c["events"] = ev;
  return c;
}

// Two states A and B on one layer, clips "a" and "b" (1 s each), the given transitions.
inline json TwoStates(json transitions, json parameters = json::array(), bool loopA = true, bool loopB = true) {
  return json{{"parameters", parameters},
              {"clips", {{"a", Clip(1, loopA)}, {"b", Clip(1, loopB)}}},
              {"layers", json::array({{{"name", "Base"},
                                       {"states", json::array({{{"name", "A"}, {"motion", "a"}}, {{"name", "B"}, {"motion", "b"}}})},
                                       {"transitions", transitions}}})}};
}

// Logs every animation event and the animator hooks it sees.
class Recorder : public pw::Component {
 public:
  struct Call {
    std::string name;
    int64_t frame;
    float f;
  };
  std::vector<Call> calls;
  int moves = 0;
  bool takeRootMotion = false;
  pw::Vector3 taken{0, 0, 0};
  bool ReceiveMessage(std::string_view name, const pw::MessageArg& arg) override {
    calls.push_back({std::string(name), pw::Time::frameCount(), arg.f});
    return true;
  }
  void OnAnimatorMove() override {
    ++moves;
    if (takeRootMotion) taken += GetComponent<pw::Animator>()->deltaPosition();
  }
  int Count(std::string_view n) const {
    int k = 0;
    for (auto& c : calls) k += c.name == n;
    return k;
  }
};

// Records state hooks as "enter A", "update A", "exit A".
class HookLog : public pw::StateMachineBehaviour {
 public:
  HookLog(std::string state, std::vector<std::string>* log) : state_(std::move(state)), log_(log) {}
  void OnStateEnter(pw::Animator&, const pw::AnimatorStateInfo& i, int) override { Add("enter", i); }
  void OnStateUpdate(pw::Animator&, const pw::AnimatorStateInfo& i, int) override { Add("update", i); }
  void OnStateExit(pw::Animator&, const pw::AnimatorStateInfo& i, int) override { Add("exit", i); }

 private:
  void Add(const char* what, const pw::AnimatorStateInfo& i) {
    // The info must name the state the hook is attached to.
    log_->push_back(std::string(what) + " " + state_ + (i.IsName(state_) ? "" : " (wrong info)"));
  }
  std::string state_;
  std::vector<std::string>* log_;
};

inline pw::Animator* MakeAnimated(const json& controller, const char* name = "Animated") {
  auto* go = pw::GameObject::Create(name);
  auto* a = go->AddComponent<pw::Animator>(pw::AnimatorController::FromJson(controller));
  return a;
}

inline bool InState(const pw::Animator* a, std::string_view s, int layer = 0) {
  return a->GetCurrentAnimatorStateInfo(layer).IsName(s);
}

}  // namespace animtest
