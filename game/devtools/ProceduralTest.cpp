/*
 * Previews one procedural animation at a chosen normalized time. Awake finds the client, OnEnable
 * fetches the animation and records the starting pose, and Update places the object from the
 * curves while holding the animator at the same moment. OnDisable ends the preview and gives the
 * animator its speed back.
 */
#include "game/devtools/ProceduralTest.h"

#include "engine/anim/AnimHash.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/devtools/IProceduralTestClient.h"
#include "game/players/ProceduralAnimation.h"

pw::Vector3 ProceduralTest::Position() const { return transform().position(); }
void ProceduralTest::SetPosition(const pw::Vector3& p) { transform().SetPosition(p); }
pw::Quaternion ProceduralTest::Rotation() const { return transform().rotation(); }
void ProceduralTest::SetRotation(const pw::Quaternion& q) { transform().SetRotation(q); }

void ProceduralTest::Awake() {
  if (!animator) animator = pw::Ref<pw::Animator>(GetComponent<pw::Animator>());
  // If several components implement the client interface, the last one found is kept.
  for (pw::Component* c : gameObject()->GetComponents<pw::Component>())
    if (auto* client = dynamic_cast<IProceduralTestClient*>(c)) _client = client;
}

void ProceduralTest::OnEnable() {
  // Saved before Update sets the speed to 0, so that OnDisable can restore it.
  if (pw::Animator* a = animator.Get()) _oldAnimatorSpeed = a->speed;
  if (_client) {
    _testAnimationHash = pw::AnimHash(testAnimationState);
    _testAnimation = _client->GetAnimationByHash(_testAnimationHash);
  }
  testPositionStart = Position();
  testRotationStart = pw::Quat::EulerAngles(Rotation());
  // The axes are recorded once, so turning the object in Update does not bend the path of its
  // offsets.
  tRight = transform().right();
  tForward = transform().forward();
  tUp = transform().up();
}

void ProceduralTest::OnDisable() {
  _testAnimation = nullptr;
  if (pw::Animator* a = animator.Get()) a->speed = _oldAnimatorSpeed;
}

void ProceduralTest::Update() {
  const ProceduralAnimation* p = _testAnimation;
  if (!p) return;
  const float t = animationNormalizedTime;
  if (changePosition) {
    // Starts from the recorded position each frame, so offsets don't add up and the time can be
    // moved back and forth.
    pw::Vector3 pos = testPositionStart;
    if (xAxis) pos += tRight * p->XCurve().Evaluate(t) * xScale;
    if (yAxis) pos += tUp * p->YCurve().Evaluate(t) * yScale;
    if (zAxis) pos += tForward * p->ZCurve().Evaluate(t) * zScale;
    SetPosition(pos);
  }
  if (changeRotation) {
    // The quaternion takes w first, then x, y and z.
    const pw::Quaternion q(p->RotWCurve().Evaluate(t), p->RotXCurve().Evaluate(t), p->RotYCurve().Evaluate(t),
                           p->RotZCurve().Evaluate(t));
    // Only the turn about the vertical axis is used: a start of 90 and a curve yaw of 30 give 120,
    // and any tilt is dropped.
    SetRotation(pw::Quat::AngleAxis(testRotationStart.y + pw::Quat::EulerAngles(q).y, pw::Vec3::Up));
  }
  if (changePosition || changeRotation)
    if (pw::Animator* a = animator.Get()) {
      a->Play(_testAnimationHash, -1, t);
      // Speed 0 freezes the pose at t until the next Update sets it again.
      a->speed = 0.0f;
    }
}
