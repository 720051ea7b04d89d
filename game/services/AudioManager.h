#pragma once
// The sound-effect player of a scene: plays a clip of a requested kind from its table, honours
// the user's sound setting (following its toggles while enabled) and keeps one kind from replaying
// within playTimeout seconds.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "game/services/GameSound.h"
#include "game/services/SoundType.h"

namespace pw {
class AudioSource;
}

class AudioManager : public pw::Component, public pw::SceneInstance<AudioManager> {
 public:
  bool muteSounds = false;
  float volumeMod = 1.0f;
  float playTimeout = 0.1f;
  std::vector<GameSound> sounds;

  // The manager registered at creation; else the first in the loaded scenes; else none.
  static AudioManager* Instance();
  // The default table of a scene: rows {"type": name, "clips": [resource paths], "volumeMod",
  // "mute"} from a JSON resource. Unknown kinds and missing clips are skipped with a warning.
  static constexpr const char* DefaultTable = "Sounds/soundTable";
  static std::vector<GameSound> LoadTable(const std::string& resourcePath = DefaultTable);

  void PlayRandomSoundOfType(SoundType type, bool oneShot = true);
  void PlaySoundOfType(SoundType type, int index);
  void Pause(bool pause);
  void Stop();
  bool IsPlaying() const;
  void ToggleSounds(bool on) { _useSounds = on; }
  bool useSounds() const { return _useSounds; }
  // Real time of the last play of a kind (0 when never played).
  double LastPlayTime(SoundType type) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Silenced(SoundType type) const;
  const GameSound* FirstRow(SoundType type) const;
  void Record(SoundType type, const pw::AudioClip& clip, float volume, bool oneShot);

  pw::Ref<pw::AudioSource> _audioPlayer;
  std::unordered_map<SoundType, double, SoundTypeComparer, SoundTypeComparer> _timeoutMap;
  std::shared_ptr<pw::AudioClip> _c;
  bool _wasPaused = false;
  bool _useSounds = true;
  pw::Subscription _soundSetting;
};
