/*
 * Applies one camera preset at a time and moves the camera as that preset asks. Setup,
 * SwitchCameraMode and SwitchCamera choose an index and hand over to ApplySelected, which resets
 * the per-preset state, places the camera and raises CameraChanged. LateUpdate then runs
 * UpdatePosition each frame: a Static preset turns towards its target, and a Moving one glides to
 * the point FollowGoal computes. Relative and Animated presets are left alone there, since
 * SetPositionAndRotation or the animator places them.
 */
#include "game/match/CameraFollowTarget.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/match/MatchContracts.h"

using pw::Vector3;

namespace {
// The value is used directly as an index, so the names must stay in the enum's numeric order and a
// new type needs a name here.
const char* TypeName(CameraFollowType t) {
  static const char* const names[] = {"Static", "Moving", "Animated", "Relative"};
  return names[static_cast<int>(t)];
}
}  // namespace

// Trigger hashes are built once here. An Animated preset added to the list later keeps hash 0, and
// ApplySelected then sets no trigger for it, unless UpdateHash is called.
void CameraFollowTarget::Awake() {
  if (!animator) animator = pw::Ref<pw::Animator>(GetComponent<pw::Animator>());
  _c = pw::Ref<pw::Camera>(GetComponent<pw::Camera>());
  for (CameraMode& m : modes)
    if (m.type == CameraFollowType::Animated && !m.animTrigger.empty()) m.UpdateHash();
}

void CameraFollowTarget::Start() { Setup(Core::CameraModeDefault); }

void CameraFollowTarget::LateUpdate() { UpdatePosition(false); }

bool CameraFollowTarget::ReceiveMessage(std::string_view name, const pw::MessageArg& arg) {
  if (name != "AnimationFinished") return false;
  AnimationFinished(arg.i);
  return true;
}

void CameraFollowTarget::BindBall() {
  if (!_b) _b = pw::Ref<::Ball>(::Ball::Instance());
}

void CameraFollowTarget::Setup(int initCameraMode) {
  // The ball is bound before the range check, so even a refused index leaves it bound while the
  // earlier preset stays selected.
  BindBall();
  if (initCameraMode < 0 || initCameraMode >= ModeCount()) {
    pw::Log::Error("CameraFollowTarget: no camera preset " + std::to_string(initCameraMode) + " (the list has " +
                   std::to_string(ModeCount()) + ")");
    return;
  }
  selectedModeIndex = initCameraMode;
  ApplySelected();
}

void CameraFollowTarget::SwitchCameraMode(int index) {
  if (index < 0 || index >= ModeCount()) return;
  selectedModeIndex = index;
  ApplySelected();
}

void CameraFollowTarget::SwitchCamera() {
  if (modes.empty()) return;
  // Wraps to the start: with 3 presets, index 2 gives (2 + 1) % 3 = 0.
  selectedModeIndex = (selectedModeIndex + 1) % ModeCount();
  ApplySelected();
}

const CameraMode* CameraFollowTarget::CurrentMode() const {
  if (selectedModeIndex < 0 || selectedModeIndex >= ModeCount()) return nullptr;
  return &modes[static_cast<size_t>(selectedModeIndex)];
}

void CameraFollowTarget::ApplySelected() {
  if (modes.empty()) return;
  // Must come before the placement below, because UpdatePosition does nothing while frozen.
  // Clearing the relative placement makes a Relative preset start at x = 0, z = 0 until
  // SetPositionAndRotation is called.
  _isFrozen = false;
  _relPosition = Vector3(0.0f);
  _relYAngle = 0.0f;
  const CameraMode& m = modes[static_cast<size_t>(selectedModeIndex)];
  if (pw::Camera* c = _c.Get()) c->fieldOfView = m.fieldOfView > 0.0f ? m.fieldOfView : defaultFieldOfView;
  pw::Animator* anim = animator.Get();
  ::Ball* ball = _b.Get();
  if (m.type == CameraFollowType::Animated) {
    if (anim) {
      anim->SetEnabled(true);
      // Triggers still pending from earlier flights are cleared first, so that only this preset's
      // flight is requested.
      for (const CameraMode& other : modes)
        if (other.type == CameraFollowType::Animated && other.animTriggerHash != 0) anim->ResetTrigger(other.animTriggerHash);
      if (m.animTriggerHash != 0) anim->SetTrigger(m.animTriggerHash);
    }
  } else {
    if (anim) anim->SetEnabled(false);
    transform().SetRotation(pw::Quat::Euler(m.rotationOffset.x, m.rotationOffset.y, m.rotationOffset.z));
    if (m.type == CameraFollowType::Moving) {
      // A target given through SetTarget is kept unless the preset focuses the ball; with no
      // target at all, the ball is used.
      if (!target) {
        if (ball) target = pw::Ref<pw::GameObject>(ball->gameObject());
      } else if (m.ballFocus && ball) {
        target = pw::Ref<pw::GameObject>(ball->gameObject());
      }
      // Jumps straight to the target plus the offset, so a preset change does not glide across the
      // pitch. Smoothing starts from there on later frames.
      UpdatePosition(true);
    } else if (m.type == CameraFollowType::Relative) {
      transform().SetPosition({_relPosition.x, m.distanceOffset.y, _relPosition.z});
      transform().SetRotation(pw::Quat::Euler(m.rotationOffset.x, _relYAngle, m.rotationOffset.z));
    } else {
      if (m.ballFocus) {
        if (!target && ball) target = pw::Ref<pw::GameObject>(ball->gameObject());
      } else {
        // Without a target, UpdatePosition has nothing to look at, so the rotation offset set
        // above stays in force.
        target = nullptr;
      }
      transform().SetPosition(m.distanceOffset);
    }
  }
  pw::Trace::Write("camera_preset", {{"index", selectedModeIndex}, {"type", TypeName(m.type)}});
  CameraChanged.Invoke(m, selectedModeIndex);
}

// Works only while a Relative preset is current, so select the preset first: applying it
// afterwards would clear these values. The height comes from the preset and pos.y is ignored.
void CameraFollowTarget::SetPositionAndRotation(const Vector3& pos, float yRot) {
  const CameraMode* m = CurrentMode();
  if (!m || m->type != CameraFollowType::Relative) return;
  _relPosition = pos;
  _relYAngle = yRot;
  transform().SetPosition({pos.x, m->distanceOffset.y, pos.z});
  transform().SetRotation(pw::Quat::Euler(m->rotationOffset.x, yRot, m->rotationOffset.z));
}

// Only stores the box; a preset obeys it only if its useClamp is set.
void CameraFollowTarget::SetupClampByField(const Vector3& min, const Vector3& max) {
  for (int index : {Core::CameraModeDefault, Core::CameraModeDefaultNoTiltNoFocus, Core::CameraModeDefaultNoTilt,
                    Core::CameraModeDefaultNoTiltWithOffset}) {
    if (index >= ModeCount()) continue;
    modes[static_cast<size_t>(index)].SetMinClamp(min);
    modes[static_cast<size_t>(index)].SetMaxClamp(max);
  }
}

void CameraFollowTarget::BlurEffect(bool b) {
  if (pw::SpriteRenderer* r = blurEffect.Get()) r->SetEnabled(b);
}

void CameraFollowTarget::AnimationFinished(int mode) {
  IMatchController* game = IMatchController::Current();
  if (!game) return;
  if (mode == Core::CameraModeMatchKickoff) game->KickoffCameraFinished();
  else if (mode == Core::CameraModeMatchPreview) game->MatchPreviewFinished(false);
}

Vector3 CameraFollowTarget::FollowGoal() const {
  const CameraMode* m = CurrentMode();
  pw::GameObject* t = target.Get();
  // Returning the present position makes the camera hold still when there is nothing to follow.
  if (!m || !t) return transform().position();
  Vector3 p = t->transform().position();
  ::Ball* ball = _b.Get();
  // While somebody has the ball, the camera follows the owner's anchor point instead of the target
  // itself.
  if (m->ballFocus && ball && ball->Owner()) p = ball->Owner()->CameraAnchorPosition();
  // The side shift grows with the camera's own distance from x = 0, not the target's. With
  // clampMax.x = 40 and tiltMaxDistance = 20, a camera at x = -10 gets f = 10 / 40 = 0.25 and a
  // shift of 5, so p.x drops by 5. Without a clamp box the full shift is reached at 100.
  if (m->useTilt && tiltMaxDistance > 0.0f) {
    const float x = transform().position().x;
    float f;
    if (m->useClamp) f = m->clampMax.x > 0.0f ? std::min(std::fabs(x), m->clampMax.x) / m->clampMax.x : 0.0f;
    else f = std::min(std::fabs(x), 100.0f) / 100.0f;
    const float shift = f * tiltMaxDistance;
    p.x += x > 0.0f ? shift : -shift;
  }
  Vector3 g = p + m->distanceOffset;
  // Clamped last, so neither the shift nor the offset can push the goal out of the box. Height is
  // not clamped.
  if (m->useClamp) {
    g.x = pw::Mathf::Clamp(g.x, m->clampMin.x, m->clampMax.x);
    g.z = pw::Mathf::Clamp(g.z, m->clampMin.z, m->clampMax.z);
  }
  return g;
}

void CameraFollowTarget::UpdatePosition(bool instant) {
  // Freeze also stops ForceUpdate; applying a preset lifts it.
  if (_isFrozen) return;
  const CameraMode* m = CurrentMode();
  if (!m) return;
  pw::GameObject* t = target.Get();
  switch (m->type) {
    case CameraFollowType::Static:
      if (t) transform().LookAt(t->transform().position());
      return;
    case CameraFollowType::Relative:
    case CameraFollowType::Animated:
      return;
    case CameraFollowType::Moving:
      break;
  }
  if (!t) return;
  if (instant || !smooth) {
    transform().SetPosition(t->transform().position() + m->distanceOffset);
    return;
  }
  const Vector3 g = FollowGoal();
  const Vector3 cur = transform().position();
  const float dt = pw::Time::deltaTime();
  // _smoothVelocity carries each axis's speed from frame to frame, which the damping needs to stay
  // continuous. Only x and z are damped; the height remains as it was last placed.
  const float x = pw::Mathf::SmoothDamp(cur.x, g.x, _smoothVelocity.x, smoothTime, dt, smoothMaxSpeed);
  const float z = pw::Mathf::SmoothDamp(cur.z, g.z, _smoothVelocity.z, smoothTime, dt, smoothMaxSpeed);
  transform().SetPosition({x, cur.y, z});
}
