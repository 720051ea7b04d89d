/*
 * Fades a music source in and out: FadeIn and FadeOut only set flags, and Update moves the volume
 * each frame until it reaches its end. Awake must have found the source, or every call does
 * nothing.
 */
#include "game/services/AudioMusic.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/services/SoundSetting.h"

bool AudioMusic::MusicSettingOn() { return SoundSetting::Music(); }

void AudioMusic::Awake() {
  _music = pw::Ref<pw::AudioSource>(GetComponent<pw::AudioSource>());
  // Starts silent so that the first FadeIn rises from zero.
  if (_music) _music->SetVolume(0.0f);
}

float AudioMusic::volume() const { return _music ? _music->volume() : 0.0f; }

void AudioMusic::Update() {
  if (!_music) return;
  float dt = pw::Time::deltaTime();
  if (_isFadeIn) {
    // Speeds are volume per second: at 0.5, reaching a target of 0.8 from zero takes about 1.6 s.
    // The overshoot is then clamped.
    _music->SetVolume(_music->volume() + dt * fadeInSpeed);
    if (_music->volume() >= targetVolume) {
      _music->SetVolume(targetVolume);
      _isFadeIn = false;
    }
  } else if (_isFadeOut) {
    _music->SetVolume(_music->volume() - dt * fadeOutSpeed);
    if (_music->volume() <= 0.0f) {
      // Stopping here matters, since FadeIn ignores a source that is still playing.
      _music->Stop();
      _music->SetVolume(0.0f);
      _isFadeOut = false;
    }
  }
}

void AudioMusic::FadeIn() {
  if (!_music || _music->isPlaying()) return;
  _music->Play();
  _isFadeIn = true;
  pw::Trace::Write("music_fade", {{"in", true}, {"clip", _music->clip ? _music->clip->name : ""}});
}

void AudioMusic::FadeOut() {
  if (!_music || !_music->isPlaying()) return;
  _isFadeOut = true;
  pw::Trace::Write("music_fade", {{"in", false}});
}
