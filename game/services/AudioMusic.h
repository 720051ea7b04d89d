#pragma once
// The menu's music: a looping source that fades in and out.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace pw {
class AudioSource;
}

class AudioMusic : public pw::Component {
 public:
  float targetVolume = 1.0f;
  float fadeInSpeed = 1.0f;   // volume per second
  float fadeOutSpeed = 1.0f;

  // The user's music setting ("musicVolume": 1 on, the default; 0 off); the screens that start
  // the music ask it first.
  static bool MusicSettingOn();

  void FadeIn();
  void FadeOut();
  bool IsFading() const { return _isFadeIn || _isFadeOut; }
  float volume() const;

  void Awake() override;
  void Update() override;

 private:
  pw::Ref<pw::AudioSource> _music;
  bool _isFadeIn = false;
  bool _isFadeOut = false;
};
