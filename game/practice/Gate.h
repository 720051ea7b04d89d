#pragma once
// The barrier of a station: it tips over (0.25 s) and sinks into the ground to -10 when the
// station is finished.
#include "engine/core/Ref.h"
#include "game/practice/PracticeProp.h"

namespace pw {
class BoxCollider;
}

class Gate : public PracticeProp {
 public:
  static constexpr float SinkDepth = -10.0f;

  void SetDefaultPos(const pw::Vector3& position, const pw::Vector3& rotation);
  void ResetPosition();
  void GateDown();
  bool Sinking() const { return sinkDown; }
  float TipProgress() const { return sinkRotProgress; }
  void Update() override;

  pw::Ref<pw::BoxCollider> boxCollider;

 private:
  bool sinkDown = false;
  bool dontUpdateShadow = false;
  float sinkRotProgress = 0.0f;
  pw::Vector3 tipFrom{0, 0, 0};  // the local yaw and roll kept while tipping
};
