#pragma once
// The user's sound and music settings, stored as plain preferences. Only 1 counts as on; a
// missing key counts as 1. A sound toggle is raised to every listener (the sound manager, the
// crowd) so it applies at once; the match controller exposes the same event.
#include "engine/core/Event.h"

class SoundSetting {
 public:
  static bool Sounds();
  static bool Music();
  // Stores 1 or 0 and raises SoundSettingToggled(on) when `on` differs from the stored setting;
  // otherwise nothing.
  static void ToggleSounds(bool on);
  // Stores the music setting; the screen playing the menu music starts or fades it itself.
  static void ToggleMusic(bool on);
  static pw::Event<bool>& SoundSettingToggled();
};
