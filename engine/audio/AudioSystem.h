#pragma once
// Plays clips on voices. Every voice keeps a logical play position advanced by the frame's real
// time, so isPlaying and lengths behave the same with the null backend (headless) as with the
// SDL_mixer one; the mixer only makes the sound audible.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace pw {

class AudioClip;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual bool audible() const { return false; }
  // Returns a channel handle, or -1 when nothing could be started.
  virtual int Start(AudioClip& /*clip*/, bool /*loop*/, float /*pitch*/) { return -1; }
  virtual void SetVolume(int /*channel*/, float /*volume*/) {}
  virtual void Stop(int /*channel*/) {}
  virtual void Pause(int /*channel*/, bool /*paused*/) {}
  // True when the device tells when a channel's sound ends (then that, not the elapsed time,
  // ends a voice), and whether the sound last started on that channel has ended.
  virtual bool reportsEnds() const { return false; }
  virtual bool ChannelFinished(int /*channel*/) const { return false; }
  // Why the last Start returned -1 on an audible backend.
  virtual std::string lastError() const { return {}; }
};

class NullAudioBackend : public AudioBackend {};

// SDL_mixer output; audible() is false when no audio device could be opened.
class MixerAudioBackend : public AudioBackend {
 public:
  MixerAudioBackend();
  ~MixerAudioBackend() override;
  bool audible() const override { return open_; }
  int Start(AudioClip& clip, bool loop, float pitch) override;
  void SetVolume(int channel, float volume) override;
  void Stop(int channel) override;
  void Pause(int channel, bool paused) override;
  bool reportsEnds() const override { return open_; }
  bool ChannelFinished(int channel) const override;
  std::string lastError() const override { return lastError_; }
  static constexpr int kChannels = 32;
  // How many chunks the device keeps (per clip and pitch), for tests.
  size_t cachedChunks() const;

 private:
  class Chunks;
  bool open_ = false;
  std::shared_ptr<Chunks> chunks_;
  uint32_t startedEnds_[kChannels] = {};  // the channel's end count when its sound started
  std::string lastError_;
};

using VoiceId = int;

class AudioSystem : public EngineSystem {
 public:
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>());
  ~AudioSystem() override;
  // The current engine's audio system; a silent one is added when the run has none.
  static AudioSystem& Get();

  int Priority() const override { return 900; }
  void EndFrame() override;

  VoiceId Play(const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop);
  void Stop(VoiceId id);
  void SetPaused(VoiceId id, bool paused);
  void SetVolume(VoiceId id, float volume);
  bool IsPlaying(VoiceId id) const;  // started, not stopped, not at its end (paused counts)
  float Position(VoiceId id) const;  // seconds into the clip
  int playingCount() const;

  // The listener: master volume and a global pause.
  float masterVolume() const { return master_; }
  void SetMasterVolume(float v);
  bool paused() const { return paused_; }
  void SetPaused(bool p);

  // Music: one looping voice with fades.
  void PlayMusic(const std::shared_ptr<AudioClip>& clip, float fadeInSeconds = 0.0f, float volume = 1.0f);
  void StopMusic(float fadeOutSeconds = 0.0f);
  bool musicPlaying() const;
  float musicGain() const { return musicGain_; }
  AudioBackend& backend() { return *backend_; }

 private:
  struct Voice {
    VoiceId id;
    std::shared_ptr<AudioClip> clip;
    float volume = 1, pitch = 1;
    bool loop = false, paused = false;
    double position = 0;
    int channel = -1;
  };
  Voice* Find(VoiceId id);
  const Voice* Find(VoiceId id) const;
  void Push(Voice& v);
  void End(Voice& v);

  std::unique_ptr<AudioBackend> backend_;
  std::vector<Voice> voices_;
  VoiceId next_ = 1;
  float master_ = 1.0f;
  bool paused_ = false;
  VoiceId music_ = 0;
  float musicVolume_ = 1.0f, musicGain_ = 0.0f, musicTarget_ = 0.0f, musicRate_ = 0.0f;
};

}  // namespace pw
