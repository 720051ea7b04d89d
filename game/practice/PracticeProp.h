#pragma once
// Shared by the physical props (targets and gates): the rest pose, the rigid body and the flat
// shadow that follows the prop on the grass and fades as it rises. The shadow is updated only
// in frames in which the prop's world pose changed, so props at rest cost one comparison.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pw {
class GameObject;
class Rigidbody;
class SpriteRenderer;
}  // namespace pw
class Obstacle;
class PratciseData;

class PracticeProp : public pw::Component {
 public:
  PratciseData* Parent() const { return parent.Get(); }
  void SetParent(PratciseData* p);
  Obstacle* ParentObstacle() const { return parentObstacle.Get(); }
  void SetParentObstacle(Obstacle* o);
  bool IsMoving() const;
  bool PoseKnown() const { return _poseKnown; }
  const pw::Vector3& DefaultPos() const { return _defaultPos; }

  // Content.
  pw::Ref<PratciseData> parent;
  float maxHeight = 15.0f;  // below 1 the prop does nothing each frame
  float minAlpha = 0.25f;
  pw::Ref<pw::GameObject> shadowTr;  // the shadow sprite's object, kept outside the prop

 protected:
  // Caches the body and shadow and stores the rest pose (world position, local rotation).
  void StoreRestPose(const pw::Vector3& position, const pw::Vector3& rotation);
  // Back at the rest pose, still and asleep, with the shadow turned under it.
  void ReturnToRest();
  // True when the world pose differs from the one remembered at the last call that returned
  // true; then the shadow is moved (unless frozen) and the pose remembered.
  bool PoseChanged(bool moveShadow = true);
  void TurnShadow();
  // The physics world wakes a body it sees teleported, so the sleep asked for at rest is
  // applied again once the step after the move has run.
  void KeepRestSleep();

  pw::Ref<pw::SpriteRenderer> _shadowSprite;
  pw::Ref<pw::Rigidbody> _rb;
  bool _poseKnown = false;
  bool _sleepPending = false;
  int64_t _restFrame = 0;
  pw::Vector3 _lastPos{0, 0, 0};
  pw::Vector3 _lastRot{0, 0, 0};
  pw::Vector3 _defaultPos{0, 0, 0};
  pw::Vector3 _defaultRot{0, 0, 0};
  pw::Ref<Obstacle> parentObstacle;
};
