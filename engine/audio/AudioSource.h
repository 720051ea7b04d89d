#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

namespace pw {

class AudioClip;

// Plays a clip (or one-shots) through the run's audio system. Stops when disabled or destroyed.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool playOnAwake = false;  // plays at Start and whenever re-enabled

  void Play();
  void Stop();  // the clip and the one-shots
  void Pause();
  void UnPause();
  void PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale = 1.0f);

  // The clip or a one-shot is sounding (paused counts as playing until stopped).
  bool isPlaying() const;
  // Seconds into the clip.
  float time() const;
  float clipLength() const;

  float volume() const { return volume_; }
  void SetVolume(float v);
  float pitch() const { return pitch_; }
  void SetPitch(float p) { pitch_ = p; }  // applies from the next Play
  bool mute() const { return mute_; }
  void SetMute(bool m);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float effectiveVolume() const { return mute_ ? 0.0f : volume_; }
  VoiceId voice_ = 0;
  std::vector<std::pair<VoiceId, float>> shots_;
  float volume_ = 1.0f, pitch_ = 1.0f;
  bool mute_ = false, paused_ = false, started_ = false;
};

// The music facade over the current engine's audio system.
class Music {
 public:
  static void Play(const std::shared_ptr<AudioClip>& clip, float fadeInSeconds = 0.0f, float volume = 1.0f) {
    AudioSystem::Get().PlayMusic(clip, fadeInSeconds, volume);
  }
  static void Stop(float fadeOutSeconds = 0.0f) { AudioSystem::Get().StopMusic(fadeOutSeconds); }
  static bool isPlaying() { return AudioSystem::Get().musicPlaying(); }
};

}  // namespace pw
