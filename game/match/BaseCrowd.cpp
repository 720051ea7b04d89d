/*
 * Ties the crowd to whichever controller runs the scene, match first and practice second, and
 * keeps its sound in line with the user's setting. Awake registers the crowd and finds the audio
 * source, Start sets up the crowd and begins playback, and the setting event switches the sound
 * while the component is enabled. Pausing is tracked apart from the setting, so the two do not
 * undo each other.
 */
#include "game/match/BaseCrowd.h"

#include "engine/core/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "game/match/GameBase.h"
#include "game/match/MatchContracts.h"
#include "game/match/Particles.h"

namespace {
// Null both when no match runs and when its controller is not a GameBase, so callers test one
// pointer.
GameBase* MatchController() { return dynamic_cast<GameBase*>(IMatchController::Current()); }
GameBase* PracticeController() { return dynamic_cast<GameBase*>(IPracticeController::Current()); }

template <class F>
void Each(const std::vector<pw::Ref<Particles>>& list, F f) {
  for (const auto& r : list)
    if (Particles* p = r.Get()) f(*p);
}
}  // namespace

void BaseCrowd::Awake() {
  // A repeated call must not register the crowd twice.
  if (_awake) return;
  _awake = true;
  if (GameBase* game = MatchController()) game->AssignCrowd(this);
  else if (GameBase* practice = PracticeController()) practice->AssignCrowd(this);
  else SetEnabled(true);
  _sounds = pw::Ref<pw::AudioSource>(GetComponent<pw::AudioSource>());
}

void BaseCrowd::Start() {
  if (_start) return;
  _start = true;
  if (GameBase* game = MatchController()) game->SetupCrowd();
  if (pw::AudioSource* s = _sounds.Get()) {
    IMatchController* match = IMatchController::Current();
    // Without a match there is no setting to ask, so the sound counts as on.
    _soundsOn = match ? match->Sounds() : true;
    if (_soundsOn) s->Play();
  }
}

void BaseCrowd::OnEnable() {
  _soundSetting = IMatchController::SoundSettingToggled().Subscribe([this](bool on) { ToggleSounds(on); });
}

// The handler captures this, so the subscription must not outlive the enabled state.
void BaseCrowd::OnDisable() { _soundSetting.Reset(); }

void BaseCrowd::ToggleSounds(bool on) {
  if (on == _soundsOn) return;
  if (pw::AudioSource* s = _sounds.Get()) {
    if (on) s->Play();
    else s->Stop();
  }
  _soundsOn = on;
  // A switch of the setting forgets an earlier pause, so a later PauseSounds(false) does not
  // resume the source.
  _wasPaused = false;
}

void BaseCrowd::PauseSounds(bool pause) {
  pw::AudioSource* s = _sounds.Get();
  if (!_soundsOn || !s) return;
  if (pause) {
    // Only a source that was really playing is marked, so unpausing leaves one that was already
    // silent alone.
    if (s->isPlaying()) {
      s->Pause();
      _wasPaused = true;
    }
  } else if (_wasPaused) {
    s->UnPause();
    _wasPaused = false;
  }
}

void BaseCrowd::SetupParticles(const pw::Color& left, const pw::Color& right) {
  Each(smokeParticles, [&](Particles& p) { p.Setup(left, right); });
  Each(konfetyParticles, [&](Particles& p) { p.Setup(left, right); });
  Each(flashParticles, [](Particles& p) { p.Setup(); });
}

void BaseCrowd::PlayParticles(bool smoke, bool konfety, bool flash) {
  if (smoke) Each(smokeParticles, [](Particles& p) { p.Play(); });
  if (konfety) Each(konfetyParticles, [](Particles& p) { p.Play(); });
  if (flash) Each(flashParticles, [](Particles& p) { p.Play(); });
  if (smoke || konfety || flash) _particlesPlaying = true;
}

void BaseCrowd::StopParticles(bool smoke, bool konfety, bool flash) {
  if (!_particlesPlaying) return;
  if (smoke) Each(smokeParticles, [](Particles& p) { p.Stop(); });
  if (konfety) Each(konfetyParticles, [](Particles& p) { p.Stop(); });
  if (flash) Each(flashParticles, [](Particles& p) { p.Stop(); });
  if (smoke || konfety || flash) _particlesPlaying = false;
}
