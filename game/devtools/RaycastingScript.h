#pragma once
// Path-finding prototype: a footballer on a navigation agent runs to points, turns first when the
// point lies behind it, takes the ball on contact and passes it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/players/AnimatorDispatcher.h"

namespace pw {
class Animator;
class Rigidbody;
}  // namespace pw
class NavAgent;

class RaycastingScript : public pw::Component, public IAnimatorDispatcherClient {
 public:
  pw::Ref<pw::GameObject> BallTransform;
  pw::Ref<pw::GameObject> ball;
  pw::Vector3 destination{0.0f};
  std::string lastTrigger;  // the last animation trigger fired (the overlay shows it)

  void MovePlayerTo(const pw::Vector3& dest);
  // Animation events: the turn is done; the pass leaves the foot.
  void SetTurn();
  void PassAnim();
  void Pass();
  bool HasBall() const { return _hasBall; }

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnTriggerEnter(pw::Collider& other) override;

  void AnimatorStateUpdate(int32_t, float, AnimatorDispatcher*) override {}
  void AnimatorStateEntered(int32_t, AnimatorDispatcher*) override {}
  void AnimatorStateExited(int32_t hash, AnimatorDispatcher* dispatcher) override;

 private:
  void Fire(const char* trigger);
  void Face(const pw::Vector3& p);
  void ObtainBall(pw::GameObject* b);
  pw::Ref<NavAgent> _agent;
  pw::Ref<pw::Animator> _animator;
  bool _hasBall = false;
  bool _arrived = true;
};
