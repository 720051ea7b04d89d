/*
 * Turns a list of clips into the JSON of a one-layer animator controller and loads it into the
 * animator on the given object. Each clip supplies a motion and a state under the same name; its
 * trigger opens a way in from any state, and its `next` a way out once the clip has played. A
 * `next` must name "Idle" or a state from the same list.
 */
#include "game/ui/screens/OverlayClips.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"

namespace OverlayClips {

using nlohmann::json;

pw::Animator* Attach(pw::GameObject* go, const std::vector<Clip>& clips) {
  json parameters = json::array(), clipsJson = json::object(), states = json::array(), transitions = json::array();
  states.push_back({{"name", "Idle"}});
  for (const Clip& c : clips) {
    json props = json::array();
    for (const Track& t : c.tracks) {
      json curve = json::array();
      for (const Key& k : t.keys) curve.push_back(json::array({k.time, k.value}));
      json p = {{"property", t.property}, {"curves", json::array({curve})}};
      if (!t.path.empty()) p["path"] = t.path;
      props.push_back(p);
    }
    json events = json::array();
    for (const Event& e : c.events) events.push_back({{"time", e.time}, {"function", e.function}});
    // State names must be unique in the list: a repeat overwrites the earlier clip here yet still
    // adds a second state.
    clipsJson[c.state] = {{"length", c.length}, {"loop", false}, {"properties", props}, {"events", events}};
    states.push_back({{"name", c.state}, {"motion", c.state}});
    if (!c.trigger.empty()) {
      parameters.push_back({{"name", c.trigger}, {"type", "trigger"}});
      // Firing the trigger again while its own state is playing restarts the clip.
      transitions.push_back({{"from", "Any State"},
                             {"to", c.state},
                             {"conditions", json::array({{{"parameter", c.trigger}, {"mode", "if"}}})},
                             {"duration", 0},
                             {"canTransitionToSelf", true}});
    }
    // Exit time is a fraction of the clip: 1.0 leaves a 0.35 s clip at 0.35 s, after an AtEnd
    // event at 0.33 s.
    if (!c.next.empty())
      transitions.push_back({{"from", c.state}, {"to", c.next}, {"conditions", json::array()}, {"duration", 0},
                             {"hasExitTime", true}, {"exitTime", 1.0}});
  }
  json controller = {{"parameters", parameters},
                     {"clips", clipsJson},
                     {"layers", json::array({{{"name", "Base"}, {"defaultState", "Idle"}, {"states", states},
                                              {"transitions", transitions}}})}};
  pw::Animator* a = go->GetComponent<pw::Animator>();
  if (!a) a = go->AddComponent<pw::Animator>();
  a->SetController(pw::AnimatorController::FromJson(controller));
  a->updateMode = pw::AnimatorUpdateMode::UnscaledTime;
  a->cullingMode = pw::AnimatorCullingMode::AlwaysAnimate;
  return a;
}

}  // namespace OverlayClips
