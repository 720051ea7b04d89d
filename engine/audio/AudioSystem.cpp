#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"

namespace pw {

void SetAudioChunkRelease(void (*release)(void*));

namespace {
bool g_mixerOpen = false;
void FreeChunk(void* c) {
  if (g_mixerOpen) Mix_FreeChunk(static_cast<Mix_Chunk*>(c));
}
}  // namespace

// ---- SDL_mixer ----

MixerAudioBackend::MixerAudioBackend() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warn(std::string("no audio device: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(AudioClip::kFrequency, AUDIO_S16SYS, AudioClip::kChannels, 1024) != 0) {
    Log::Warn(std::string("no audio device: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(32);
  open_ = true;
  g_mixerOpen = true;
  SetAudioChunkRelease(FreeChunk);
}

MixerAudioBackend::~MixerAudioBackend() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& r : resampled_) Mix_FreeChunk(static_cast<Mix_Chunk*>(r.chunk));
  resampled_.clear();
  // Chunks of clips still alive must not outlive the device: drop them now.
  SetAudioChunkRelease(nullptr);
  g_mixerOpen = false;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudioBackend::Start(AudioClip& clip, bool loop, float pitch) {
  if (!open_ || clip.samples().empty()) return -1;
  Mix_Chunk* chunk = nullptr;
  int key = static_cast<int>(std::lround(pitch * 100.0f));
  if (key == 100) {
    if (!clip.chunk) {
      clip.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(clip.samples().data())),
                                     static_cast<Uint32>(clip.samples().size() * sizeof(int16_t)));
    }
    chunk = static_cast<Mix_Chunk*>(clip.chunk);
  } else {
    // SDL_mixer has no pitch: play a copy resampled by the pitch factor (kept for reuse).
    auto it = std::find_if(resampled_.begin(), resampled_.end(),
                           [&](const Resampled& r) { return r.clip == &clip && r.pitchKey == key; });
    if (it == resampled_.end()) {
      Resampled r{&clip, key, {}, nullptr};
      double step = std::max(0.05, key / 100.0);
      size_t frames = clip.frames();
      size_t outFrames = static_cast<size_t>(frames / step);
      r.samples.resize(outFrames * 2);
      const auto& s = clip.samples();
      for (size_t i = 0; i < outFrames; ++i) {
        size_t src = std::min(frames - 1, static_cast<size_t>(i * step));
        r.samples[i * 2] = s[src * 2];
        r.samples[i * 2 + 1] = s[src * 2 + 1];
      }
      resampled_.push_back(std::move(r));
      it = std::prev(resampled_.end());
      it->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(it->samples.data()),
                                    static_cast<Uint32>(it->samples.size() * sizeof(int16_t)));
    }
    chunk = static_cast<Mix_Chunk*>(it->chunk);
  }
  if (!chunk) return -1;
  return Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
}

void MixerAudioBackend::SetVolume(int ch, float v) {
  if (open_ && ch >= 0) Mix_Volume(ch, static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
}
void MixerAudioBackend::Stop(int ch) {
  if (open_ && ch >= 0) Mix_HaltChannel(ch);
}
void MixerAudioBackend::Pause(int ch, bool p) {
  if (!open_ || ch < 0) return;
  if (p) Mix_Pause(ch);
  else Mix_Resume(ch);
}

// ---- system ----

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
  if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
}

AudioSystem::~AudioSystem() {
  for (auto& v : voices_) backend_->Stop(v.channel);
}

AudioSystem& AudioSystem::Get() {
  Engine& e = Engine::Current();
  if (auto* s = e.GetSystem<AudioSystem>()) return *s;
  return e.AddSystem<AudioSystem>();
}

AudioSystem::Voice* AudioSystem::Find(VoiceId id) {
  for (auto& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}
const AudioSystem::Voice* AudioSystem::Find(VoiceId id) const {
  for (auto& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

void AudioSystem::Push(Voice& v) {
  float gain = v.volume * master_ * (v.id == music_ ? musicGain_ : 1.0f);
  backend_->SetVolume(v.channel, gain);
}

VoiceId AudioSystem::Play(const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop) {
  if (!clip) return 0;
  Voice v;
  v.id = next_++;
  v.clip = clip;
  v.volume = std::clamp(volume, 0.0f, 1.0f);
  v.pitch = std::clamp(pitch, 0.05f, 3.0f);
  v.loop = loop;
  v.channel = backend_->Start(*clip, loop, v.pitch);
  Push(v);
  if (paused_) backend_->Pause(v.channel, true);
  voices_.push_back(v);
  Trace::Write("sound", {{"clip", clip->name}, {"loop", loop}});
  return v.id;
}

void AudioSystem::End(Voice& v) {
  backend_->Stop(v.channel);
  v.channel = -1;
  v.clip.reset();
}

void AudioSystem::Stop(VoiceId id) {
  if (Voice* v = Find(id)) End(*v);
  std::erase_if(voices_, [](const Voice& v) { return !v.clip; });
}

void AudioSystem::SetPaused(VoiceId id, bool p) {
  if (Voice* v = Find(id); v && v->paused != p) {
    v->paused = p;
    if (!paused_) backend_->Pause(v->channel, p);
  }
}

void AudioSystem::SetVolume(VoiceId id, float volume) {
  if (Voice* v = Find(id)) {
    v->volume = std::clamp(volume, 0.0f, 1.0f);
    Push(*v);
  }
}

bool AudioSystem::IsPlaying(VoiceId id) const { return id != 0 && Find(id) != nullptr; }

float AudioSystem::Position(VoiceId id) const {
  const Voice* v = Find(id);
  return v ? static_cast<float>(v->position) : 0.0f;
}

int AudioSystem::playingCount() const { return static_cast<int>(voices_.size()); }

void AudioSystem::SetMasterVolume(float m) {
  master_ = std::clamp(m, 0.0f, 1.0f);
  for (auto& v : voices_) Push(v);
}

void AudioSystem::SetPaused(bool p) {
  if (paused_ == p) return;
  paused_ = p;
  for (auto& v : voices_)
    if (!v.paused) backend_->Pause(v.channel, p);
}

void AudioSystem::PlayMusic(const std::shared_ptr<AudioClip>& clip, float fadeIn, float volume) {
  if (music_) Stop(music_);
  music_ = 0;
  if (!clip) return;
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  musicGain_ = fadeIn > 0 ? 0.0f : 1.0f;
  musicTarget_ = 1.0f;
  musicRate_ = fadeIn > 0 ? 1.0f / fadeIn : 0.0f;
  music_ = Play(clip, musicVolume_, 1.0f, true);
  if (Voice* v = Find(music_)) Push(*v);
}

void AudioSystem::StopMusic(float fadeOut) {
  if (!music_) return;
  if (fadeOut <= 0) {
    Stop(music_);
    music_ = 0;
    musicGain_ = 0;
    return;
  }
  musicTarget_ = 0.0f;
  musicRate_ = 1.0f / fadeOut;
}

bool AudioSystem::musicPlaying() const { return music_ != 0 && IsPlaying(music_); }

void AudioSystem::EndFrame() {
  double dt = Time::unscaledDeltaTime();
  if (music_) {
    if (musicGain_ != musicTarget_) {
      float step = musicRate_ > 0 ? musicRate_ * static_cast<float>(dt) : 1.0f;
      musicGain_ = musicGain_ < musicTarget_ ? std::min(musicTarget_, musicGain_ + step) : std::max(musicTarget_, musicGain_ - step);
      if (Voice* v = Find(music_)) Push(*v);
    }
    if (musicTarget_ == 0.0f && musicGain_ <= 0.0f) {
      Stop(music_);
      music_ = 0;
    }
  }
  if (paused_) return;
  for (auto& v : voices_) {
    if (v.paused || !v.clip) continue;
    v.position += dt * v.pitch;
    float len = v.clip->length();
    if (v.position >= len) {
      if (v.loop && len > 0) v.position = std::fmod(v.position, static_cast<double>(len));
      else End(v);
    }
  }
  std::erase_if(voices_, [](const Voice& v) { return !v.clip; });
}

}  // namespace pw
