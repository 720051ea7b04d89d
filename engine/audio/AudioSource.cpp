/*
 * Connects a component's lifecycle and settings to voices in the audio system. A source holds one
 * main voice, which Play replaces, and a list of one-shots that overlap it; both are kept as ids,
 * and an id whose voice has ended simply finds nothing. Volume and mute changes reach sounds
 * already running.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace pw {

void AudioSource::Play() {
  auto& sys = AudioSystem::Get();
  // Stopped even when no new play follows, so Play without a clip silences the main voice.
  // One-shots go on.
  if (voice_) sys.Stop(voice_);
  voice_ = 0;
  paused_ = false;
  if (!clip || !isActiveAndEnabled()) return;
  voice_ = sys.Play(clip, effectiveVolume(), pitch_, loop);
}

void AudioSource::Stop() {
  auto& sys = AudioSystem::Get();
  if (voice_) sys.Stop(voice_);
  for (auto& [id, scale] : shots_) sys.Stop(id);
  shots_.clear();
  voice_ = 0;
  paused_ = false;
}

void AudioSource::Pause() {
  if (!voice_) return;
  paused_ = true;
  AudioSystem::Get().SetPaused(voice_, true);
}

void AudioSource::UnPause() {
  if (!voice_ || !paused_) return;
  paused_ = false;
  AudioSystem::Get().SetPaused(voice_, false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& c, float scale) {
  if (!c || !isActiveAndEnabled()) return;
  auto& sys = AudioSystem::Get();
  // Ended one-shots are dropped here, which keeps the list from growing with every shot.
  std::erase_if(shots_, [&](const auto& s) { return !sys.IsPlaying(s.first); });
  VoiceId id = sys.Play(c, effectiveVolume() * scale, pitch_, false);
  if (id) shots_.emplace_back(id, scale);
}

bool AudioSource::isPlaying() const {
  // Looks the system up without AudioSystem::Get, since a mere query should not add one.
  if (!Engine::HasCurrent()) return false;
  auto* sys = Engine::Current().GetSystem<AudioSystem>();
  if (!sys) return false;
  if (voice_ && sys->IsPlaying(voice_)) return true;
  return std::any_of(shots_.begin(), shots_.end(), [&](const auto& s) { return sys->IsPlaying(s.first); });
}

float AudioSource::time() const {
  auto* sys = Engine::HasCurrent() ? Engine::Current().GetSystem<AudioSystem>() : nullptr;
  return sys && voice_ ? sys->Position(voice_) : 0.0f;
}

float AudioSource::clipLength() const { return clip ? clip->length() : 0.0f; }

void AudioSource::SetVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  // Setting the unchanged mute flag again pushes the new volume to the running voices.
  SetMute(mute_);
}

void AudioSource::SetMute(bool m) {
  mute_ = m;
  if (!Engine::HasCurrent()) return;
  auto* sys = Engine::Current().GetSystem<AudioSystem>();
  if (!sys) return;
  if (voice_) sys->SetVolume(voice_, effectiveVolume());
  // Volume 0.5 with a shot scale of 0.4 gives 0.2.
  for (auto& [id, scale] : shots_) sys->SetVolume(id, effectiveVolume() * scale);
}

// Scene builders set the clip after adding the source, so the first play waits for Start.
void AudioSource::Start() {
  started_ = true;
  if (playOnAwake) Play();
}

void AudioSource::OnEnable() {
  // The first enable precedes Start, so started_ keeps it from playing; later enables do play.
  if (started_ && playOnAwake) Play();
}

void AudioSource::OnDisable() {
  // Stop would add an audio system if there were none, hence the check.
  if (Engine::HasCurrent() && Engine::Current().GetSystem<AudioSystem>()) Stop();
}

}  // namespace pw
