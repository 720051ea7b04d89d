#pragma once
// The locomotion scene's camera and readout: the camera keeps its offset to the TestController
// figure, and the overlay shows what the stick drives.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class NewInputManager;
class TestController;

class LocomotionTestView : public pw::Component {
 public:
  pw::Ref<TestController> controller;
  pw::Ref<NewInputManager> light;

  void Start() override;
  void LateUpdate() override;

 private:
  pw::Vector3 _offset{0.0f};
};
