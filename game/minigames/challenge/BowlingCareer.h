#pragma once
// Bowling on the kick cycle: the kicker rolls the ball at a rack of pins down the pitch; each
// shot is judged once the pins have settled (1.5 s after the ball moved and no pin moving, or
// 5 s at the latest). Time levels: every pin down against the clock, shots unreported until
// then. Score levels: 10 a pin over a series of shots, a new rack each shot. Attempts levels:
// the shots it takes to clear one rack. Ball flags are ignored.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/minigames/challenge/KnockDownKick.h"

namespace pw {
class Mesh;
}
class Target;

class BowlingCareer : public KnockDownKick {
 public:
  static constexpr const char* Name = "BowlingCareer";
  static constexpr float SettleAfter = 1.5f, SettleAtLatest = 5.0f, TimeGrace = 2.0f;
  static constexpr int PinScore = 10;

  BowlingCareer();
  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override;
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success(bool checkpoint) override;
  void Fail(bool checkpoint) override;
  void UpdateCounter(const pw::Vector3& position) override;
  void UpdateObject(pw::GameObject* obj) override;
  void Update() override;
  // One frame of the shot's wait and the clock, by dt.
  void Step(float dt);

  int PinsDown() const;
  const std::vector<pw::Ref<Target>>& Targets() const { return targets; }

  // A pin: an object with a Target, a rigid body and a mesh.
  std::function<Target*()> panakPrefab;
  pw::Ref<pw::GameObject> patternParent;
  std::vector<pw::Ref<pw::GameObject>> pattern;
  std::shared_ptr<pw::Mesh> yellowPanakMesh, redPanakMesh;
  // The rack's band along the pitch and across it.
  float rackXMin = 25.0f, rackXMax = 30.0f, rackZ = 3.0f;

 private:
  void ResetTargets();
  void Settled();

  std::vector<pw::Ref<Target>> targets;
};
