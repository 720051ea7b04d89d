/*
 * Checks the stored on and off settings for sounds and music: how a value is read, when a toggle
 * writes it, and who hears of the change. A sound toggle raises one event, which an enabled sound
 * manager and the match controller's listeners both follow. The fixture collects the raised
 * values, and the trace shows whether a sound was played. A restart of the engine shows that the
 * settings last.
 */
#include "game/services/SoundSetting.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/storage/Prefs.h"
#include "game/core/Core.h"
#include "game/match/MatchContracts.h"
#include "game/services/AudioManager.h"
#include "support/TestEngine.h"

namespace {

class SoundSettingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _sub = SoundSetting::SoundSettingToggled().Subscribe([this](bool on) { raised.push_back(on); });
  }
  // Fills the table while the object is inactive, so the manager starts up with its row and reads
  // the stored setting at activation.
  AudioManager* Manager() {
    pw::GameObject* go = pw::GameObject::Create("Audio");
    go->SetActive(false);
    go->AddComponent<pw::AudioSource>();
    auto* m = go->AddComponent<AudioManager>();
    std::vector<int16_t> samples(4410 * 2, 0);
    GameSound row;
    row.type = SoundType::ButtonClick;
    row.clips.push_back(pw::AudioClip::FromSamples("click", samples.data(), 4410, 2, 44100));
    m->sounds.push_back(std::move(row));
    // No replay limit: otherwise a request close to the last one, or to the start, could be
    // dropped, and the silence would prove nothing about the setting.
    m->playTimeout = 0.0f;
    go->SetActive(true);
    return m;
  }
  int SoundLines() {
    int n = 0;
    for (auto& l : te.engine().trace().lines())
      if (l["event"] == "sound") ++n;
    return n;
  }
  pwtest::TestEngine te;
  std::vector<bool> raised;
  // Declared after the list its callback writes to, so it is destroyed first and the callback does
  // not outlive the list.
  pw::Subscription _sub;
};

TEST_F(SoundSettingTest, OnlyOneReadsOnAndAMissingKeyCountsAsOne) {
  struct Case {
    bool present;
    int stored;
    bool on;
  };
  for (Case c : {Case{false, 0, true}, Case{true, 1, true}, Case{true, 0, false}, Case{true, 2, false},
                 Case{true, -1, false}}) {
    auto& prefs = pw::Prefs::Current();
    // Removes what an earlier case may have stored, so the missing key is really missing.
    if (!c.present) {
      prefs.DeleteKey(Core::SoundToggleKey);
      prefs.DeleteKey(Core::MusicToggleKey);
    } else {
      prefs.SetInt(Core::SoundToggleKey, c.stored);
      prefs.SetInt(Core::MusicToggleKey, c.stored);
    }
    EXPECT_EQ(SoundSetting::Sounds(), c.on) << c.stored;
    EXPECT_EQ(SoundSetting::Music(), c.on) << c.stored;
  }
}

TEST_F(SoundSettingTest, ToggleStoresAndRaisesOnlyOnAChange) {
  pw::Prefs::Current().SetInt(Core::SoundToggleKey, 2);  // reads off
  // The stored 2 already reads as off, so this is no change: the value is not even tidied to 0,
  // and no event is raised.
  SoundSetting::ToggleSounds(false);                     // already off: nothing
  EXPECT_EQ(pw::Prefs::Current().GetInt(Core::SoundToggleKey, -1), 2);
  SoundSetting::ToggleSounds(true);
  EXPECT_EQ(pw::Prefs::Current().GetInt(Core::SoundToggleKey, -1), 1);
  SoundSetting::ToggleSounds(true);
  SoundSetting::ToggleSounds(false);
  EXPECT_EQ(pw::Prefs::Current().GetInt(Core::SoundToggleKey, -1), 0);
  // Four calls but two changes: off to on and on to off. The repeated values left no trace in the
  // list.
  EXPECT_EQ(raised, (std::vector<bool>{true, false}));
  // The match controller's event is the same one, so the crowd hears the settings screen.
  bool crowdHeard = false;
  auto s = IMatchController::SoundSettingToggled().Subscribe([&](bool on) { crowdHeard = on; });
  // The last toggle stored 0, so this is a change and the event is raised.
  SoundSetting::ToggleSounds(true);
  EXPECT_TRUE(crowdHeard);
}

TEST_F(SoundSettingTest, SoundManagerFollowsTheToggleWhileEnabled) {
  AudioManager* m = Manager();
  m->PlayRandomSoundOfType(SoundType::ButtonClick);
  EXPECT_EQ(SoundLines(), 1);
  SoundSetting::ToggleSounds(false);
  EXPECT_FALSE(m->useSounds());
  m->PlayRandomSoundOfType(SoundType::ButtonClick);
  EXPECT_EQ(SoundLines(), 1);  // with sound off nothing reaches the device
  m->gameObject()->SetActive(false);
  SoundSetting::ToggleSounds(true);  // disabled: not heard
  // The manager keeps the value it had when it was disabled, although the stored setting is on by
  // now.
  EXPECT_FALSE(m->useSounds());
}

TEST_F(SoundSettingTest, SoundAndMusicOffSurviveARestart) {
  SoundSetting::ToggleSounds(false);
  SoundSetting::ToggleMusic(false);
  // Writes the settings out before the restart, which reads them back as a new start of the game
  // would.
  pw::Prefs::Current().Flush();
  te.Restart();
  EXPECT_FALSE(SoundSetting::Sounds());
  EXPECT_FALSE(SoundSetting::Music());
  AudioManager* m = Manager();
  EXPECT_FALSE(m->useSounds());
  m->PlayRandomSoundOfType(SoundType::ButtonClick);
  EXPECT_EQ(SoundLines(), 0);
}

}  // namespace
