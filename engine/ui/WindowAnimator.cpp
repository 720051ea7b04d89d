/*
 * Builds a four-state animator controller as JSON and drives it through parameters. Awake
 * completes the game object, installs the controller and hooks the two moving states; after that
 * Show, Hide and SetClosed only set parameters and the state graph does the rest. Until Awake has
 * stored the animator, those calls do nothing.
 */
#include "engine/ui/WindowAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace pw::ui {

using nlohmann::json;

namespace {
// Two [time, value] keys: a fade-in over 0.25 becomes [[0, 0], [0.25, 1]].
json Curve(float d, float from, float to) { return json::array({json::array({0, from}), json::array({d, to})}); }

json FadeClip(float d, float from, float to, float scaleFrom, float scaleTo) {
  return {{"length", d},
          {"loop", false},
          {"properties", json::array({{{"property", "groupAlpha"}, {"curves", json::array({Curve(d, from, to)})}},
                                      {{"property", "scale"}, {"curves", json::array({Curve(d, scaleFrom, scaleTo)})}}})}};
}

json Transition(const char* name, json conditions, bool exitTime) {
  json t = {{"name", name}, {"conditions", std::move(conditions)}, {"duration", 0}};
  if (exitTime) {
    t["hasExitTime"] = true;
    t["exitTime"] = 1.0;
  }
  return t;
}
}  // namespace

json WindowAnimator::ControllerJson(bool startClosed, float d) {
  // Keeps the second key of each curve after the first, even for a duration of 0 or less.
  d = std::max(d, 0.01f);
  json closed = {{"parameter", "closed"}, {"mode", "if"}};
  json open = {{"parameter", "closed"}, {"mode", "ifNot"}};
  json hide = {{"parameter", "hide"}, {"mode", "if"}};
  json show = {{"parameter", "show"}, {"mode", "if"}};
  // The default state and the default of "closed" both follow startClosed; if they disagreed, the
  // window would start moving by itself. Each clip begins at the pose the previous state ends with
  // (WindowHide ends at alpha 0 and scale 0.92, which WindowHidden holds), so transitions of
  // duration 0 cause no jump. Show and Hide have no direct link: a Hide called during Show takes
  // effect once Shown is reached.
  return {{"parameters", json::array({{{"name", "closed"}, {"type", "bool"}, {"default", startClosed}},
                                      {{"name", "show"}, {"type", "trigger"}},
                                      {{"name", "hide"}, {"type", "trigger"}}})},
          {"clips",
           {{"WindowShow", FadeClip(d, 0, 1, 0.92f, 1)},
            {"WindowHide", FadeClip(d, 1, 0, 1, 0.92f)},
            {"WindowShown", FadeClip(0.01f, 1, 1, 1, 1)},
            {"WindowHidden", FadeClip(0.01f, 0, 0, 0.92f, 0.92f)}}},
          {"layers",
           json::array({{{"name", "Base"},
                         {"defaultState", startClosed ? "Hidden" : "Shown"},
                         {"states", json::array({{{"name", "Shown"}, {"motion", "WindowShown"}},
                                                 {{"name", "Hide"}, {"motion", "WindowHide"}},
                                                 {{"name", "Hidden"}, {"motion", "WindowHidden"}},
                                                 {{"name", "Show"}, {"motion", "WindowShow"}}})},
                         {"transitions", json::array({Transition("Shown -> Hide", json::array({closed}), false),
                                                      Transition("Shown -> Hide", json::array({hide}), false),
                                                      Transition("Hidden -> Show", json::array({open}), false),
                                                      Transition("Hidden -> Show", json::array({show}), false),
                                                      Transition("Show -> Shown", json::array(), true),
                                                      Transition("Hide -> Hidden", json::array(), true)})}}})}};
}

std::shared_ptr<const AnimatorController> WindowAnimator::Controller(bool startClosed, float d) {
  return AnimatorController::FromJson(ControllerJson(startClosed, d));
}

void WindowAnimator::Awake() {
  GameObject* go = gameObject();
  // The clips animate the group alpha and the scale, so both target components have to exist. Ones
  // already on the object are kept.
  if (!go->GetComponent<RectTransform>()) go->AddComponent<RectTransform>();
  if (!go->GetComponent<CanvasGroup>()) go->AddComponent<CanvasGroup>();
  Animator* a = go->GetComponent<Animator>();
  if (!a) a = go->AddComponent<Animator>();
  // The hooks below name states of this controller, so it is set first.
  a->SetController(Controller(startClosed_, duration_));
  a->updateMode = AnimatorUpdateMode::UnscaledTime;
  a->cullingMode = AnimatorCullingMode::AlwaysAnimate;
  // The hooks belong to the animator and may outlive this component, so they hold a Ref and test
  // it before each call.
  Ref<WindowAnimator> self(this);
  a->AddStateBehaviour(0, "Show", std::make_unique<StateExitHook>([self](Animator&) {
    if (self) self->onFinished.Invoke(true);
  }));
  a->AddStateBehaviour(0, "Hide", std::make_unique<StateExitHook>([self](Animator&) {
    if (self) self->onFinished.Invoke(false);
  }));
  animator_ = a;
}

void WindowAnimator::Show() {
  if (Animator* a = animator_.Get()) {
    // A "hide" still waiting from an earlier call would close the window again as soon as it
    // reached Shown.
    a->ResetTrigger("hide");
    a->SetBool("closed", false);
    a->SetTrigger("show");
  }
}

void WindowAnimator::Hide() {
  if (Animator* a = animator_.Get()) {
    // Show on a window already shown leaves its trigger unused; without this reset it would reopen
    // the window on reaching Hidden.
    a->ResetTrigger("show");
    a->SetBool("closed", true);
    a->SetTrigger("hide");
  }
}

void WindowAnimator::SetClosed(bool c) {
  // Sets no trigger, yet still starts the animation when the current state disagrees, since Shown
  // -> Hide and Hidden -> Show also test the bool.
  if (Animator* a = animator_.Get()) a->SetBool("closed", c);
}

// The requested state, not the visible one: it turns true as soon as Hide is called, while the
// fade still runs. Before Awake it is false.
bool WindowAnimator::closed() const {
  Animator* a = animator_.Get();
  return a && a->GetBool("closed");
}

}  // namespace pw::ui
