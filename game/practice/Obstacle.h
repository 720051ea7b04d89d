#pragma once
// One station of a race course: a group of zones, physical targets and an optional gate that the
// course's mini-game sets up, resets every attempt, updates every frame and tells when one of
// its zones was taken. Subclasses add the station's own behaviour (ObstacleStations.h).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/content/LevelEnums.h"

namespace pw {
class GameObject;
class Mesh;
class Transform;
}  // namespace pw
class Gate;
class PratciseCheckpoint;
class PratciseData;
class Target;

enum class ObstacleType { None = 0, Wall = 1, Dummies = 2, Cones = 3, Slalom = 4, Lava = 5, Rotators = 6, Coins = 7, Minigoal = 8, Gate = 9 };

class Obstacle : public pw::Component {
 public:
  ObstacleType GetObstacleType() const { return type; }
  const std::vector<pw::Ref<pw::GameObject>>& Waypoints() const { return waypoints; }
  const std::vector<pw::Ref<PratciseCheckpoint>>& GoodCheckpoints() const { return goodCheckpoints; }
  const std::vector<pw::Ref<PratciseCheckpoint>>& BadCheckpoints() const { return badCheckpoints; }
  const std::vector<pw::Ref<Target>>& Targets() const { return targets; }
  Gate* GetGate() const { return gate.Get(); }
  pw::Transform* PlayerTransform() const;
  LevelChallengeType ChallengeType() const { return _challengeType; }

  // The mini-game's set-up: who receives reports, the challenge type and the racer served.
  virtual void Setup(PratciseData* game, LevelChallengeType challengeType, pw::GameObject* racer);
  virtual void SetParent(PratciseData* game);
  // Every attempt: zones painted and tagged again, targets and gate back at rest.
  virtual void ResetAll();
  // Every frame while the course runs.
  virtual void UpdateAll();
  // A dummy zone was hit: its parent object shows the hit look.
  virtual void PanakHit(pw::Transform* zone);
  // The station's task ended early (fail: the task was missed).
  virtual void ObstacleState(bool /*fail*/) {}
  // A zone of the station was taken (after the mini-game deactivated a coin's zone).
  virtual void UpdateObstacle() {}

  // Content.
  ObstacleType type = ObstacleType::None;
  std::vector<pw::Ref<pw::GameObject>> waypoints;
  std::vector<pw::Ref<PratciseCheckpoint>> goodCheckpoints;
  // In the coin and mini-goal stations the first one is the gate's zone.
  std::vector<pw::Ref<PratciseCheckpoint>> badCheckpoints;
  std::vector<pw::Ref<Target>> targets;
  pw::Ref<Gate> gate;
  std::shared_ptr<pw::Mesh> redPanakMesh;     // dummy look after a hit
  std::shared_ptr<pw::Mesh> yellowPanakMesh;  // dummy look while armed

 protected:
  PratciseCheckpoint* FirstGood() const;
  PratciseCheckpoint* FirstBad() const;
  // Ends the station once: the gate zone is consumed and the gate goes down. False when it had
  // already ended.
  bool FinishStation(bool& gateActive, bool fail);
  void SetPanakMesh(pw::Transform* zone, const std::shared_ptr<pw::Mesh>& mesh);

  LevelChallengeType _challengeType = LevelChallengeType::Unknown;
  pw::Ref<pw::GameObject> playerTransform;
};
