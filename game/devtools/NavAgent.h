#pragma once
// A path-finding agent on a PitchNavMesh: walks the corners of its path at a set speed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class PitchNavMesh;

class NavAgent : public pw::Component {
 public:
  PitchNavMesh* mesh = nullptr;  // owned by the scene's driver
  float speed = 4.0f;
  bool updateRotation = true;

  bool SetDestination(const pw::Vector3& d);
  void Stop() { _stopped = true; }
  void Resume() { _stopped = false; }
  bool IsStopped() const { return _stopped; }
  bool HasPath() const { return !_corners.empty(); }
  const pw::Vector3& Destination() const { return _destination; }
  float RemainingDistance() const;
  const std::vector<pw::Vector3>& Corners() const { return _corners; }

  void Update() override;

 private:
  std::vector<pw::Vector3> _corners;
  pw::Vector3 _destination{0.0f};
  bool _stopped = false;
};
