#pragma once
// Procedural pose prototype: holds a character at a chosen normalized time of one of its
// procedural moves, placing and turning it by the move's curves, with the animation frozen there.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pw {
class Animator;
}
class IProceduralTestClient;
class ProceduralAnimation;

class ProceduralTest : public pw::Component {
 public:
  std::string testPropertyName = "RootT.y";
  std::string testAnimationState;
  float animationNormalizedTime = 0.0f;
  bool changePosition = true;
  bool xAxis = true, yAxis = true, zAxis = true;
  float xScale = 1.0f, yScale = 1.0f, zScale = 1.0f;
  bool changeRotation = false;
  pw::Ref<pw::Animator> animator;

  pw::Vector3 Position() const;
  void SetPosition(const pw::Vector3& p);
  pw::Quaternion Rotation() const;
  void SetRotation(const pw::Quaternion& q);
  const ProceduralAnimation* Animation() const { return _testAnimation; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  IProceduralTestClient* _client = nullptr;
  ProceduralAnimation* _testAnimation = nullptr;
  int32_t _testAnimationHash = 0;
  float _oldAnimatorSpeed = 1.0f;
  pw::Vector3 testPositionStart{0.0f}, testRotationStart{0.0f};
  pw::Vector3 tRight{1, 0, 0}, tForward{0, 0, 1}, tUp{0, 1, 0};
};
