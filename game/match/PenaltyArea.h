#pragma once
// A trigger over one penalty area that tells its goal when the ball enters or leaves.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Branka;

class PenaltyArea : public pw::Component {
 public:
  void Awake() override;
  void OnTriggerEnter(pw::Collider& other) override;
  void OnTriggerExit(pw::Collider& other) override;
  void HandleTriggerEnter(pw::GameObject* other);
  void HandleTriggerExit(pw::GameObject* other);

  pw::Ref<Branka> branka;

 private:
  bool Passes(pw::GameObject* other) const;
  int _ballLayer = -1;
  int _ballCollidersInside = 0;
};
