/*
 * Turns requests for a kind of sound into playback on the AudioSource beside this component. Awake
 * must run first, since it finds that source, fills the replay clock and reads the user's setting;
 * OnEnable then follows later toggles. Both play methods pass the same silence test and use the
 * first table row of the kind, but only the random one reads and updates the replay clock.
 */
#include "game/services/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/services/SoundSetting.h"

namespace {
// Frame times add up in binary fractions; a request exactly playTimeout later must still play.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

AudioManager* AudioManager::Instance() {
  if (AudioManager* stored = pw::SceneInstance<AudioManager>::Instance()) return stored;
  return pw::GameObject::FindObjectOfType<AudioManager>();
}

std::vector<GameSound> AudioManager::LoadTable(const std::string& resourcePath) {
  std::vector<GameSound> table;
  auto doc = pw::Resources::LoadJson(resourcePath);
  if (!doc || !doc->is_array()) {
    pw::Log::Warn("sound table " + resourcePath + " is missing or not a list");
    return table;
  }
  // A bad row costs only itself: non-objects and unknown kinds are dropped and the rest still
  // load. A row whose clips all fail to load is kept with an empty clip list.
  for (const auto& j : *doc) {
    if (!j.is_object()) continue;
    std::string name = j.value("type", "");
    SoundType type = SoundTypeFromName(name);
    if (type == SoundType::Unknown) {
      pw::Log::Warn("sound table " + resourcePath + ": unknown kind '" + name + "'");
      continue;
    }
    GameSound row;
    row.type = type;
    row.mute = j.value("mute", false);
    row.volumeMod = j.value("volumeMod", 1.0f);
    if (j.contains("clips") && j["clips"].is_array())
      for (const auto& c : j["clips"])
        if (c.is_string())
          if (auto clip = pw::AudioClip::Load(c.get<std::string>())) row.clips.push_back(std::move(clip));
    table.push_back(std::move(row));
  }
  return table;
}

void AudioManager::Awake() {
  RegisterInstance(this);
  // Every kind needs an entry, because PlayRandomSoundOfType refuses a kind it can't find here
  // while playTimeout is positive.
  for (int i = 0; i < SoundTypeCount; ++i) _timeoutMap[static_cast<SoundType>(i)] = 0.0;
  _audioPlayer = pw::Ref<pw::AudioSource>(GetComponent<pw::AudioSource>());
  _useSounds = SoundSetting::Sounds();
}

void AudioManager::OnEnable() {
  _soundSetting = SoundSetting::SoundSettingToggled().Subscribe([this](bool on) { ToggleSounds(on); });
}

// Dropping the subscription ends the callback, which captures this.
void AudioManager::OnDisable() { _soundSetting.Reset(); }

bool AudioManager::Silenced(SoundType type) const {
  return muteSounds || type == SoundType::Unknown || !_useSounds || sounds.empty();
}

// With duplicate rows of one kind the first wins; the later ones are never reached.
const GameSound* AudioManager::FirstRow(SoundType type) const {
  for (const GameSound& row : sounds)
    if (row.type == type) return &row;
  return nullptr;
}

double AudioManager::LastPlayTime(SoundType type) const {
  auto it = _timeoutMap.find(type);
  return it == _timeoutMap.end() ? 0.0 : it->second;
}

void AudioManager::Record(SoundType type, const pw::AudioClip& clip, float volume, bool oneShot) {
  pw::Trace::Write("sound_played",
                   {{"type", SoundTypeName(type)}, {"clip", clip.name}, {"volume", volume}, {"oneShot", oneShot}});
}

void AudioManager::PlayRandomSoundOfType(SoundType type, bool oneShot) {
  if (Silenced(type)) return;
  const double now = pw::Time::realtimeAsDouble();
  if (playTimeout > 0.0f) {
    auto it = _timeoutMap.find(type);
    if (it == _timeoutMap.end()) return;
    // With playTimeout 0.1, a repeat measured at 0.0999999 s passes because the bound is 0.099999,
    // while one at 0.05 s is dropped.
    if (now - it->second < playTimeout - kTimeEpsilon) return;
  }
  const GameSound* row = FirstRow(type);
  if (row && !row->Muted()) {
    _c = row->GetRandomClip();
    if (_c && _audioPlayer) {
      if (oneShot) {
        // The two factors multiply, so a manager at 0.5 and a row at 0.8 play at 0.4. The other
        // branch applies neither and plays at the source's own volume.
        float volume = volumeMod * row->VolumeMod();
        _audioPlayer->PlayOneShot(_c, volume);
        Record(type, *_c, volume, true);
      } else {
        // This branch takes over the source's single clip slot, so whatever plays there is stopped
        // before the clip is swapped.
        if (_audioPlayer->isPlaying()) _audioPlayer->Stop();
        _audioPlayer->clip = _c;
        _audioPlayer->Play();
        Record(type, *_c, _audioPlayer->volume(), false);
      }
    }
    // The clock restarts for an unmuted row even when no clip came back, but not for a muted or
    // absent one.
    _timeoutMap[type] = now;
  }
  _wasPaused = false;
}

// Ignores playTimeout and leaves the clock alone, so calls in quick succession can overlap.
void AudioManager::PlaySoundOfType(SoundType type, int index) {
  if (Silenced(type)) return;
  const GameSound* row = FirstRow(type);
  if (!row || row->Muted()) return;
  auto clip = row->GetClip(index);
  if (!clip || !_audioPlayer) return;
  float volume = volumeMod * row->VolumeMod();
  _audioPlayer->PlayOneShot(clip, volume);
  Record(type, *clip, volume, true);
}

void AudioManager::Pause(bool pause) {
  if (muteSounds || !_audioPlayer) return;
  if (pause) {
    if (_audioPlayer->isPlaying()) {
      _audioPlayer->Pause();
      _wasPaused = true;
    }
  } else if (_wasPaused) {
    // Resumes only what Pause(true) interrupted; without that flag, a resume request does nothing.
    _wasPaused = false;
    _audioPlayer->UnPause();
  }
}

void AudioManager::Stop() {
  if (muteSounds || !_audioPlayer) return;
  if (_audioPlayer->isPlaying()) _audioPlayer->Stop();
}

bool AudioManager::IsPlaying() const { return _audioPlayer && _audioPlayer->isPlaying(); }
