/*
 * Reads both settings from the preferences on every query and keeps no copy of its own.
 */
#include "game/services/SoundSetting.h"

#include "engine/storage/Prefs.h"
#include "game/core/Core.h"

bool SoundSetting::Sounds() { return pw::Prefs::Current().GetInt(Core::SoundToggleKey, 1) == 1; }

bool SoundSetting::Music() { return pw::Prefs::Current().GetInt(Core::MusicToggleKey, 1) == 1; }

void SoundSetting::ToggleSounds(bool on) {
  if (on == Sounds()) return;
  // Stored before the event goes out, so a listener that calls Sounds() already gets the new
  // value.
  pw::Prefs::Current().SetInt(Core::SoundToggleKey, on ? 1 : 0);
  SoundSettingToggled().Invoke(on);
}

void SoundSetting::ToggleMusic(bool on) { pw::Prefs::Current().SetInt(Core::MusicToggleKey, on ? 1 : 0); }

pw::Event<bool>& SoundSetting::SoundSettingToggled() {
  static pw::Event<bool> event;
  return event;
}
