/*
 * Plays clips as voices, each pairing a logical position with a channel of the backend. Play asks
 * the backend for a channel and records the voice; EndFrame then advances positions, moves the
 * music fade and removes voices that ended. On an open device the channel's end decides when a
 * voice is over, otherwise the elapsed time does. The SDL_mixer backend keeps chunks that point
 * into sample memory, so sounds must be halted and chunks freed before that memory goes.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"

namespace pw {

namespace {
// SDL_mixer reports a channel's end through one process-wide callback without user data; each
// channel counts its ends, so a voice knows its sound ended even if the channel started another.
std::atomic<uint32_t> g_channelEnds[MixerAudioBackend::kChannels];
// SDL_mixer may call this from its audio thread, so the counters are atomic and nothing else is
// touched.
void OnChannelFinished(int channel) {
  if (channel >= 0 && channel < MixerAudioBackend::kChannels) g_channelEnds[channel].fetch_add(1);
}
}  // namespace

// The chunks of the clips played: one per clip and pitch (SDL_mixer has no pitch, so other
// pitches play a resampled copy). Keyed by the clip's id and dropped when the clip dies.
class MixerAudioBackend::Chunks : public ClipCache {
 public:
  // The chunk refers to sample memory without owning it: either samples here or the clip's own
  // buffer. That memory must outlive the chunk.
  struct Entry {
    uint64_t clip;
    int pitchKey;
    std::vector<int16_t> samples;  // empty: the chunk plays the clip's own samples
    Mix_Chunk* chunk;
  };
  ~Chunks() override {
    for (auto& e : entries) Mix_FreeChunk(e.chunk);
  }
  void ClipGone(uint64_t clip) override {
    std::erase_if(entries, [&](Entry& e) {
      if (e.clip != clip) return false;
      Mix_FreeChunk(e.chunk);
      return true;
    });
  }
  std::vector<Entry> entries;
};

// ---- SDL_mixer ----

MixerAudioBackend::MixerAudioBackend() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warn(std::string("no audio device: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(AudioClip::kFrequency, AUDIO_S16SYS, AudioClip::kChannels, 1024) != 0) {
    Log::Warn(std::string("no audio device: ") + Mix_GetError());
    // Undoes the init above. open_ stays false, so Start returns -1, the other calls do nothing
    // and the system runs its voices on time alone.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  Mix_ChannelFinished(OnChannelFinished);
  chunks_ = std::make_shared<Chunks>();
  open_ = true;
}

MixerAudioBackend::~MixerAudioBackend() {
  if (!open_) return;
  // -1 halts all channels, so none is reading samples when the chunks are freed.
  Mix_HaltChannel(-1);
  Mix_ChannelFinished(nullptr);
  // Chunks must not outlive the device; clips still alive see the cache gone.
  chunks_.reset();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

size_t MixerAudioBackend::cachedChunks() const { return chunks_ ? chunks_->entries.size() : 0; }

bool MixerAudioBackend::ChannelFinished(int channel) const {
  if (channel < 0 || channel >= kChannels) return true;
  // A channel whose count was 4 when its sound started reads as finished once the count is 5.
  return g_channelEnds[channel].load() != startedEnds_[channel];
}

int MixerAudioBackend::Start(AudioClip& clip, bool loop, float pitch) {
  lastError_.clear();
  if (!open_ || clip.samples().empty()) return -1;
  // Pitch is keyed in hundredths: 1.5 becomes 150, and 1.004 becomes 100 and shares the unpitched
  // chunk.
  int key = static_cast<int>(std::lround(pitch * 100.0f));
  auto& entries = chunks_->entries;
  auto it = std::find_if(entries.begin(), entries.end(),
                         [&](const Chunks::Entry& e) { return e.clip == clip.id() && e.pitchKey == key; });
  if (it == entries.end()) {
    Chunks::Entry e{clip.id(), key, {}, nullptr};
    if (key != 100) {
      // Resamples by picking the nearest earlier frame. At pitch 1.5, 300 frames shrink to 200 and
      // output frame 3 reads source frame 4; at 0.5 they grow to 600 and frames repeat.
      double step = std::max(0.05, key / 100.0);
      size_t frames = clip.frames();
      size_t outFrames = static_cast<size_t>(frames / step);
      e.samples.resize(outFrames * 2);
      const auto& s = clip.samples();
      for (size_t i = 0; i < outFrames; ++i) {
        size_t src = std::min(frames - 1, static_cast<size_t>(i * step));
        e.samples[i * 2] = s[src * 2];
        e.samples[i * 2 + 1] = s[src * 2 + 1];
      }
    }
    const std::vector<int16_t>& data = key == 100 ? clip.samples() : e.samples;
    // SDL_mixer keeps this pointer and copies nothing.
    e.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(data.data())),
                                static_cast<Uint32>(data.size() * sizeof(int16_t)));
    if (!e.chunk) {
      lastError_ = Mix_GetError();
      return -1;
    }
    // Moving the entry moves the vector's heap buffer with it, so the chunk's pointer stays valid,
    // also when entries grows later.
    entries.push_back(std::move(e));
    it = std::prev(entries.end());
    // Lets the clip's destructor call ClipGone; without it the chunk would point at freed samples.
    clip.cache = chunks_;
  }
  // The end count is read under the audio lock with the start, so an end never goes unseen.
  SDL_LockAudio();
  // The first -1 takes any free channel, and the call fails when all are busy. A loop count of -1
  // repeats forever, 0 plays once.
  int channel = Mix_PlayChannel(-1, it->chunk, loop ? -1 : 0);
  if (channel >= 0 && channel < kChannels) startedEnds_[channel] = g_channelEnds[channel].load();
  SDL_UnlockAudio();
  if (channel < 0) lastError_ = Mix_GetError();
  return channel;
}

void MixerAudioBackend::SetVolume(int ch, float v) {
  // Rounds to the mixer's 0 to 128 scale: 0.7 gives 89.6, so 90. The channel check matters here
  // and below, because SDL_mixer takes -1 as all channels and silent voices carry -1.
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

// Needs a current engine. The system added here has the null backend.
AudioSystem& AudioSystem::Get() {
  Engine& e = Engine::Current();
  if (auto* s = e.GetSystem<AudioSystem>()) return *s;
  return e.AddSystem<AudioSystem>();
}

// The pointer is good only until voices_ grows or shrinks.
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

// Sends the product of all gains: volume 0.8, master 0.5 and a music gain of 0.25 give 0.1. Call
// it after changing any of them.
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
  // On a silent backend -1 is normal, and the voice is kept and timed without a channel.
  if (v.channel < 0 && backend_->audible()) {
    // A device that could not play it: no voice, and the record says why.
    Trace::Write("sound_failed", {{"clip", clip->name}, {"reason", backend_->lastError()}});
    Log::Warn("sound " + clip->name + " could not play: " + backend_->lastError());
    return 0;
  }
  Push(v);
  // A voice started during the global pause must wait for it as well.
  if (paused_) backend_->Pause(v.channel, true);
  voices_.push_back(v);
  Trace::Write("sound", {{"clip", clip->name}, {"loop", loop}});
  return v.id;
}

// Stops the channel before letting go of the clip, which may be the last reference to the samples
// being played. The empty clip marks the voice as dead; the caller erases it.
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
    // Under the global pause only the flag changes, as the channel is already paused. Lifting that
    // pause resumes just the voices whose own flag is clear.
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
  // The previous music is cut at once, without a crossfade.
  if (music_) Stop(music_);
  music_ = 0;
  if (!clip) return;
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  musicGain_ = fadeIn > 0 ? 0.0f : 1.0f;
  musicTarget_ = 1.0f;
  // Gain per second: a fade of 2 seconds gives 0.5.
  musicRate_ = fadeIn > 0 ? 1.0f / fadeIn : 0.0f;
  music_ = Play(clip, musicVolume_, 1.0f, true);
  // Play set the volume before music_ held this id, so it is sent again with the fade gain.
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
  // The fade starts from the current gain, and EndFrame stops the voice when it reaches zero. From
  // 0.5, a 2 second fade-out is done after 1 second.
  musicTarget_ = 0.0f;
  musicRate_ = 1.0f / fadeOut;
}

bool AudioSystem::musicPlaying() const { return music_ != 0 && IsPlaying(music_); }

void AudioSystem::EndFrame() {
  // Unscaled time, so slow motion or a time scale of zero does not stretch sounds or fades.
  double dt = Time::unscaledDeltaTime();
  if (music_) {
    if (musicGain_ != musicTarget_) {
      // With no rate the step is 1, which covers the whole gain range in one frame.
      float step = musicRate_ > 0 ? musicRate_ * static_cast<float>(dt) : 1.0f;
      musicGain_ = musicGain_ < musicTarget_ ? std::min(musicTarget_, musicGain_ + step) : std::max(musicTarget_, musicGain_ - step);
      if (Voice* v = Find(music_)) Push(*v);
    }
    if (musicTarget_ == 0.0f && musicGain_ <= 0.0f) {
      Stop(music_);
      music_ = 0;
    }
  }
  // The fade above still runs under the global pause; positions and end checks do not.
  if (paused_) return;
  const bool deviceEnds = backend_->reportsEnds();
  for (auto& v : voices_) {
    if (!v.clip) continue;
    // With a device, the voice ends when its channel says so (paused voices too: a halt ends them).
    if (deviceEnds && v.channel >= 0 && backend_->ChannelFinished(v.channel)) {
      v.channel = -1;  // the channel may already play another voice: leave it alone
      v.clip.reset();
      continue;
    }
    if (v.paused) continue;
    v.position += dt * v.pitch;
    float len = v.clip->length();
    if (v.position >= len) {
      // A loop keeps the surplus: in a 2 second clip 2.25 becomes 0.25, so its timing does not
      // drift. With a device, a sound that does not loop stays at its length until the channel
      // reports the end.
      if (v.loop && len > 0) v.position = std::fmod(v.position, static_cast<double>(len));
      else if (!deviceEnds) End(v);
      else v.position = len;
    }
  }
  // Dead voices are erased after the loop, because erasing inside it would invalidate the
  // iteration.
  std::erase_if(voices_, [](const Voice& v) { return !v.clip; });
}

}  // namespace pw
