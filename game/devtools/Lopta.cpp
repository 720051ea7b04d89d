/*
 * Charges, launches and tracks one physical ball. PressDown and Release turn holding time into a
 * stored power, and the next FixedUpdate spends it in Launch, so the impulse is applied in the
 * physics step. While the ball is moving, Update records its trail, FixedUpdate adds the curve
 * force and the first solid contact ends the curve. Stop makes the ball kinematic again and ready
 * for another charge; ResetClicked also returns it to where it stood in Awake.
 */
#include "game/devtools/Lopta.h"

#include <charconv>
#include <cstring>

#include <cmath>

#include <imgui.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/imgui/ImGuiHost.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/match/FootballMath.h"

Lopta::Aim Lopta::AimFor(const pw::Vector3& position, const pw::Vector3& targetPos, float power) {
  Aim a;
  const pw::Vector3 d = targetPos - position;
  const float distance = pw::Vec3::Magnitude(d);
  const float c = pw::Mathf::Clamp(distance, 30.0f, 100.0f);
  a.point = position + pw::Vec3::Normalized(d) * distance * pw::Mathf::Lerp(1.25f, 3.0f, (70.0f - (c - 30.0f)) / 70.0f);
  a.maxAngle = pw::Mathf::Lerp(20.0f, 40.0f, (c - 30.0f) / 70.0f);
  a.angle = pw::Mathf::Lerp(1.0f, a.maxAngle, power);
  a.powerFactor = pw::Mathf::Lerp(0.2f, 1.0f, power);
  return a;
}

float Lopta::Number(const std::string& text) {
  float v = 0.0f;
  const char* b = text.data();
  auto [end, ec] = std::from_chars(b, b + text.size(), v);
  // The whole text must be consumed, so "1.5" is 1.5 but "1.5x", an empty field or an infinity
  // gives 0.
  return ec == std::errc() && end == b + text.size() && std::isfinite(v) ? v : 0.0f;
}

void Lopta::Awake() {
  _r = pw::Ref<pw::Rigidbody>(GetComponent<pw::Rigidbody>());
  _baseGravity = pw::Physics::gravity();
  _resetPosition = transform().position();
  _isDown = false;
}

void Lopta::Start() {
  shotPowerCanvas = false;
  if (pw::GameObject* m = targetMarker.Get()) m->SetActive(false);
}

void Lopta::PressDown() {
  if (_isMoving) return;
  _isDown = true;
  shotPower = 0.0f;
  shotPowerCanvas = true;
}

void Lopta::Release() {
  // A release counts only after a press that was accepted, so one that began while the ball was
  // moving does nothing.
  if (_isMoving || !_isDown) return;
  _isDown = false;
  _shotPowerValue = shotPower;
  shotPowerCanvas = false;
  if (pw::GameObject* m = targetMarker.Get()) m->SetActive(true);
}

void Lopta::Update() {
  if (!_isMoving) {
    // Unscaled time keeps the charge independent of the game's time scale. At 1.5 a second it is
    // full after about 0.67 s and then stays at 1.
    if (_isDown && shotPower < 1.0f) shotPower = std::min(1.0f, shotPower + ShotPowerSpeed * pw::Time::unscaledDeltaTime());
    const bool overInterface = pw::ImGuiHost::PointerOverInterface();
    if (pw::Input::touchCount() > 0 && !overInterface) {
      const pw::TouchPhase phase = pw::Input::GetTouch(0).phase;
      if (phase == pw::TouchPhase::Began) PressDown();
      if (phase == pw::TouchPhase::Ended || phase == pw::TouchPhase::Canceled) Release();
    }
  } else {
    _trail.push_back({_lastPosition, transform().position(), pw::Time::timeAsDouble() + 5.0});
    _lastPosition = transform().position();
  }
}

void Lopta::Launch() {
  pw::Rigidbody* r = _r.Get();
  if (!r) return;
  // Also the start of the first trail segment, so the trail does not begin at an earlier shot's
  // end.
  _lastPosition = transform().position();
  pw::Physics::SetGravity(_baseGravity * gravityModifier);
  r->SetIsKinematic(false);
  const float curve = Number(curveInput);
  _curveVector = {0.0f, 0.0f, curve};
  _addCurve = curve != 0.0f;
  const pw::Vector3 offset(0.0f, Number(offsetYInput), Number(offsetInput));
  const pw::GameObject* t = target.Get();
  const Aim aim = AimFor(_lastPosition, t ? t->transform().position() : _lastPosition + pw::Vector3(25, 0, 0), _shotPowerValue);
  // One shot a release: the stored power is spent here, so a stopped ball waits for the next one.
  _shotPowerValue = 0.0f;
  _firstHit = _brankaHit = _brankarHit = _checkCollisions = false;
  // The velocity is scaled by the mass because an impulse is divided by it again, so the ball's
  // speed does not depend on its mass.
  if (std::optional<pw::Vector3> v = FootballMath::NajdiVelocity(_lastPosition, aim.point, offset, aim.angle, 0.0f, r->drag()))
    r->AddForce(*v * aim.powerFactor * r->mass(), pw::ForceMode::Impulse);
  _isMoving = true;
}

void Lopta::FixedUpdate() {
  if (!_isMoving) {
    if (_shotPowerValue > 0.0f) Launch();
    return;
  }
  // Set from the first physics step after the launch, so contacts reported before then, such as
  // with the ground the ball rests on, are not taken as its first hit.
  _checkCollisions = true;
  if (_addCurve)
    if (pw::Rigidbody* r = _r.Get()) r->AddForce(_curveVector);
}

void Lopta::OnTriggerEnter(pw::Collider& other) {
  if (other.gameObject()->CompareTag(BrankaTag)) _brankaHit = true;
}

void Lopta::OnCollisionEnter(const pw::Collision& c) {
  if (!_isMoving || !_checkCollisions || _firstHit) return;
  pw::GameObject* go = c.gameObject();
  // Only the first contact is judged. The keeper stops the ball unless it has already entered the
  // goal trigger; any other object just ends the curve and lets it roll on.
  if (go && go->CompareTag(BrankarTag)) {
    _brankarHit = true;
    if (!_brankaHit) Stop();
  }
  _addCurve = false;
  _firstHit = true;
}

void Lopta::Stop() {
  _isMoving = false;
  if (pw::Rigidbody* r = _r.Get()) {
    // Velocities are cleared while the body is still dynamic, before it is made kinematic.
    r->SetVelocity(pw::Vector3(0.0f));
    r->SetAngularVelocity(pw::Vector3(0.0f));
    r->SetIsKinematic(true);
  }
}

void Lopta::ResetClicked() {
  Stop();
  if (pw::Rigidbody* r = _r.Get()) r->MovePosition(_resetPosition);
  transform().SetPosition(_resetPosition);
  // Launch scales the global gravity and Stop leaves it so; this puts back the value read in
  // Awake.
  pw::Physics::SetGravity(_baseGravity);
  if (pw::GameObject* m = targetMarker.Get()) m->SetActive(false);
}

void Lopta::LateUpdate() {
  const double now = pw::Time::timeAsDouble();
  // Segments expire 5 s after they were recorded, and this runs even when no overlay frame is
  // open, so the list cannot pile up.
  std::erase_if(_trail, [now](const Trail& t) { return t.until < now; });
  if (!pw::ImGuiHost::FrameOpen()) return;
  if (const pw::Camera* cam = pw::Camera::main()) {
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    const float h = ImGui::GetIO().DisplaySize.y;
    for (const Trail& t : _trail) {
      const pw::Vector3 a = cam->WorldToScreenPoint(t.from), b = cam->WorldToScreenPoint(t.to);
      // Points with z at or below 0 are not in front of the camera and would project wrongly.
      // Screen y grows upwards and ImGui's downwards, hence h - y.
      if (a.z > 0 && b.z > 0) dl->AddLine(ImVec2(a.x, h - a.y), ImVec2(b.x, h - b.y), IM_COL32(255, 230, 0, 255), 2.0f);
    }
  }
  ImGui::SetNextWindowPos(ImVec2(10.0f, 10.0f), ImGuiCond_Always);
  ImGui::SetNextWindowBgAlpha(0.75f);
  if (ImGui::Begin("Shot bench", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings)) {
    ImGui::TextUnformatted("Hold the mouse on the pitch to charge, release to shoot");
    ImGui::ProgressBar(shotPower, ImVec2(240, 0), shotPowerCanvas ? "charging" : "power");
    auto field = [](const char* name, std::string& text) {
      char buf[32] = {};
      // One byte is held back so the zeroed buffer stays terminated; a field holds at most 31
      // characters.
      std::strncpy(buf, text.c_str(), sizeof buf - 1);
      ImGui::SetNextItemWidth(120);
      if (ImGui::InputText(name, buf, sizeof buf, ImGuiInputTextFlags_CharsDecimal)) text = buf;
    };
    field("curve", curveInput);
    field("offset", offsetInput);
    field("offset y", offsetYInput);
    if (ImGui::Button("Reset")) ResetClicked();
    ImGui::SameLine();
    ImGui::Text("%s%s%s", _isMoving ? "in flight" : "ready", _brankaHit ? ", goal" : "", _brankarHit ? ", keeper" : "");
  }
  ImGui::End();
}
