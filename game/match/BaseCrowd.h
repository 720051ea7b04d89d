#pragma once
// The crowd of a crowd scene: registers with the scene controller, plays the crowd sound when
// the user's sound setting is on, and drives the smoke, confetti and flash effects.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Particles;
namespace pw {
class AudioSource;
}

class BaseCrowd : public pw::Component {
 public:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void ToggleSounds(bool on);
  virtual void PauseSounds(bool pause);
  virtual void Show() {}
  virtual void Hide() {}
  bool SoundPaused() const { return _wasPaused; }
  bool SoundsOn() const { return _soundsOn; }
  bool ParticlesPlaying() const { return _particlesPlaying; }

  void SetupParticles(const pw::Color& leftSmokeColor, const pw::Color& rightSmokeColor);
  void PlayParticles(bool smoke, bool konfety, bool flash);
  void StopParticles(bool smoke, bool konfety, bool flash);

  std::vector<pw::Ref<Particles>> smokeParticles;
  std::vector<pw::Ref<Particles>> konfetyParticles;
  std::vector<pw::Ref<Particles>> flashParticles;

 private:
  bool _particlesPlaying = false;
  pw::Ref<pw::AudioSource> _sounds;
  bool _awake = false;
  bool _start = false;
  bool _soundsOn = false;
  bool _wasPaused = false;
  pw::Subscription _soundSetting;
};
