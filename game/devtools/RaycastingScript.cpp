/*
 * Runs a footballer to tapped points on the ground and lets the animator decide when the second
 * half of a move happens. A tap becomes a destination: a point ahead goes to the navigation agent
 * at once, while a point behind only fires "turn", and the route starts when that state exits. A
 * pass works the same way, stopping the agent first and releasing the ball when the pass state
 * exits. The flags _arrived and _hasBall keep the arrival trigger and the taking of the ball from
 * repeating.
 */
#include "game/devtools/RaycastingScript.h"

#include <cmath>

#include <imgui.h>

#include "engine/anim/AnimHash.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/imgui/ImGuiHost.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/devtools/NavAgent.h"

namespace {
const int32_t kTurnState = pw::AnimHash("Turn");
const int32_t kPassState = pw::AnimHash("Pass");
}  // namespace

void RaycastingScript::Start() {
  _agent = pw::Ref<NavAgent>(GetComponent<NavAgent>());
  // The heading is set by Face, so the agent must not turn the footballer as well.
  if (NavAgent* a = _agent.Get()) a->updateRotation = false;
  _animator = pw::Ref<pw::Animator>(GetComponent<pw::Animator>());
}

void RaycastingScript::Fire(const char* trigger) {
  lastTrigger = trigger;
  if (pw::Animator* a = _animator.Get()) a->SetTrigger(trigger);
}

void RaycastingScript::Face(const pw::Vector3& p) {
  pw::Vector3 d = p - transform().position();
  d.y = 0.0f;
  // A point at the footballer's own spot, or straight above or below it, leaves no ground
  // direction, so the heading stays as it is.
  if (pw::Vec3::Magnitude(d) > 1e-4f) transform().SetRotation(pw::Quat::LookRotation(d));
}

void RaycastingScript::MovePlayerTo(const pw::Vector3& dest) {
  destination = dest;
  const pw::Vector3 to = pw::Vec3::Normalized(dest - transform().position());
  // A negative dot product means more than 90 degrees off the forward: facing (0, 0, 1), a point
  // at offset (1, 0, -1) gives about -0.71 and turns first. The destination is stored before this
  // test because SetTurn reads it after the animation.
  if (glm::dot(to, transform().forward()) < 0.0f) {
    Fire("turn");
    return;
  }
  if (NavAgent* a = _agent.Get()) a->SetDestination(dest);
  _arrived = false;
  Fire("running");
  Face(dest);
}

void RaycastingScript::SetTurn() {
  // Drops a "stopped" that is still pending, so that it does not end the run about to begin.
  if (pw::Animator* a = _animator.Get()) a->ResetTrigger("stopped");
  Face(destination);
  if (NavAgent* a = _agent.Get()) {
    a->Stop();
    a->Resume();
    a->SetDestination(destination);
  }
  _arrived = false;
}

void RaycastingScript::PassAnim() {
  if (NavAgent* a = _agent.Get()) a->Stop();
  Fire("pass");
}

// The body has to stop being kinematic before the impulse, since a kinematic body ignores forces.
// The agent resumes even when there was no ball to release, because PassAnim stopped it in either
// case.
void RaycastingScript::Pass() {
  pw::GameObject* b = ball.Get();
  if (b && _hasBall) {
    b->transform().SetParent(nullptr, true);
    if (auto* r = b->GetComponent<pw::Rigidbody>()) {
      r->SetIsKinematic(false);
      r->AddForce(transform().forward() * 40.0f, pw::ForceMode::Impulse);
    }
    _hasBall = false;
  }
  if (NavAgent* a = _agent.Get()) a->Resume();
}

// Clears the ball's motion while the body can still take a velocity, moves it to the hold point,
// and then makes it kinematic so that physics cannot pull it away from the carrier.
void RaycastingScript::ObtainBall(pw::GameObject* b) {
  pw::Log::Info("RaycastingScript: takes " + b->name());
  auto* r = b->GetComponent<pw::Rigidbody>();
  if (r) {
    r->SetVelocity(pw::Vector3(0.0f));
    r->SetAngularVelocity(pw::Vector3(0.0f));
  }
  b->transform().SetPosition(pw::Vector3(0.0f));
  if (pw::GameObject* hold = BallTransform.Get()) {
    b->transform().SetParent(&hold->transform(), false);
    b->transform().SetLocalPosition(pw::Vector3(0.0f));
  }
  if (r) {
    r->SetIsKinematic(true);
    r->SetUseGravity(false);
  }
  ball = pw::Ref<pw::GameObject>(b);
  _hasBall = true;
}

void RaycastingScript::OnTriggerEnter(pw::Collider& other) {
  pw::GameObject* go = other.gameObject();
  pw::Transform* parent = go->transform().parent();
  pw::Log::Info("RaycastingScript: contact with " + (parent ? parent->gameObject()->name() : go->name()));
  if (go->layer() == pw::LayerMask::NameToLayer("Ball") && !_hasBall) ObtainBall(go);
}

void RaycastingScript::AnimatorStateExited(int32_t hash, AnimatorDispatcher*) {
  if (hash == kTurnState) SetTurn();
  if (hash == kPassState) Pass();
}

void RaycastingScript::Update() {
  if (pw::Input::GetKeyDown("Backspace"))
    if (pw::GameObject* b = ball.Get(); b && !_hasBall) b->transform().SetPosition({1.0f, 1.0f, 1.0f});
  if (pw::Input::GetKeyDown("Keypad -")) pw::Time::SetTimeScale(0.1f);
  if (pw::Input::GetKeyDown("Keypad +")) pw::Time::SetTimeScale(1.0f);
  if (pw::Input::GetKeyDown("P")) PassAnim();
  // Arrival: "stopped" once, when the agent has come within 0.1.
  if (NavAgent* a = _agent.Get(); a && !_arrived && a->RemainingDistance() <= 0.1f) {
    // MovePlayerTo and SetTurn clear this again when the next run starts.
    _arrived = true;
    Fire("stopped");
  }
  // A tap on the pitch (not on the overlay) sends the footballer there.
  if (pw::Input::touchCount() > 0 && pw::Input::GetTouch(0).phase == pw::TouchPhase::Began &&
      !pw::ImGuiHost::PointerOverInterface())
    if (const pw::Camera* cam = pw::Camera::main()) {
      const pw::ViewRay ray = cam->ScreenPointToRay(pw::Input::GetTouch(0).position);
      if (std::fabs(ray.direction.y) > 1e-4f) {
        // Meets the ray with the plane y = 0: from a height of 10 with a direction y of -0.5, t is
        // 20. A negative t lies behind the camera, and the test above keeps a nearly level ray
        // from dividing by almost zero.
        const float t = -ray.origin.y / ray.direction.y;
        if (t > 0.0f) MovePlayerTo(ray.origin + ray.direction * t);
      }
    }
}

void RaycastingScript::LateUpdate() {
  if (!pw::ImGuiHost::FrameOpen()) return;
  ImGui::SetNextWindowPos(ImVec2(10.0f, 10.0f), ImGuiCond_Always);
  ImGui::SetNextWindowBgAlpha(0.75f);
  if (ImGui::Begin("Path finding", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings)) {
    ImGui::TextUnformatted("Click the pitch: run there (turns first when behind)");
    ImGui::TextUnformatted("P pass, Backspace ball back, keypad - / + slow motion");
    const NavAgent* a = _agent.Get();
    ImGui::Text("Remaining %.1f m, last trigger \"%s\"%s", a ? a->RemainingDistance() : 0.0f, lastTrigger.c_str(),
                _hasBall ? ", has the ball" : "");
  }
  ImGui::End();
  // The path on the ground.
  const NavAgent* a = _agent.Get();
  const pw::Camera* cam = pw::Camera::main();
  if (!a || !cam || a->Corners().empty()) return;
  ImDrawList* dl = ImGui::GetBackgroundDrawList();
  const float h = ImGui::GetIO().DisplaySize.y;
  pw::Vector3 from = transform().position();
  for (const pw::Vector3& c : a->Corners()) {
    const pw::Vector3 p = cam->WorldToScreenPoint(from), q = cam->WorldToScreenPoint(c);
    // Screen points count y upwards and ImGui counts it downwards, hence h - y. A z of 0 or less
    // is not in front of the camera, so a segment with such an end is skipped.
    if (p.z > 0 && q.z > 0) dl->AddLine(ImVec2(p.x, h - p.y), ImVec2(q.x, h - q.y), IM_COL32(80, 200, 255, 255), 2.0f);
    from = c;
  }
}
