#pragma once
// One row of an AudioManager's table: the clips of one sound kind, with its mute and volume.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/services/SoundType.h"

class GameSound {
 public:
  bool mute = false;
  float volumeMod = 1.0f;
  SoundType type = SoundType::Unknown;
  std::vector<std::shared_ptr<pw::AudioClip>> clips;

  SoundType Type() const { return type; }
  bool Muted() const { return mute; }
  float VolumeMod() const { return volumeMod; }
  // None outside the array.
  std::shared_ptr<pw::AudioClip> GetClip(int index) const;
  // None for no clips, the only clip for one, else a clip at an index drawn from [0, count).
  std::shared_ptr<pw::AudioClip> GetRandomClip() const;
};
