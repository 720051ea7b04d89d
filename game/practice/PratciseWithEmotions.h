#pragma once
// A mini-game whose footballers react to each report: the user's side celebrates a success and
// cries at a failure, the opponents the other way round, and win particles go off on a success.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/practice/PratciseData.h"

namespace pw {
class ParticleSystem;
class Transform;
}  // namespace pw
class SoccerPlayer;

// A particle template: makes one system under the given parent.
using ParticleTemplate = std::function<pw::ParticleSystem*(pw::Transform* parent)>;

class PratciseWithEmotions : public PratciseData {
 public:
  void StartEmocie(bool winner) override;
  void StopEmocie() override;
  // One instance of the template at each anchor's origin; the controller's
  // celebrationParticlesTemplate is the usual one.
  virtual void InitParticles(const std::vector<pw::Transform*>& transforms, const ParticleTemplate& particleTemplate);

  std::vector<pw::Ref<SoccerPlayer>> _player;
  std::vector<pw::Ref<SoccerPlayer>> _enemyPlayer;
  std::vector<pw::Ref<pw::ParticleSystem>> _particles;
  bool playerEmotions = true;
  bool enemyEmotions = true;
};
