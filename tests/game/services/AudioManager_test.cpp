/*
 * Runs the sound manager, its sound table and the music fader against a test engine with silent
 * clips. The sound tests build a small table, set the engine's real time, ask for sounds and then
 * read the trace, whose "sound_played" lines name the clips that were started. The music tests
 * step whole frames and watch the volume, the playing state and the fading flag. The last test
 * checks the table that LoadTable returns against the list of sound kinds. Each test has its own
 * engine, created before any game object.
 */
#include "game/services/AudioManager.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/storage/Prefs.h"
#include "game/core/Core.h"
#include "game/services/AudioMusic.h"
#include "support/TestEngine.h"

namespace {

std::shared_ptr<pw::AudioClip> Clip(const std::string& name) {
  // Two channels need two values for each frame, 17640 in all, while FromSamples is given the
  // frame count: 8820 / 44100 = 0.2 s.
  std::vector<int16_t> samples(8820 * 2, 0);  // 0.2 s of silence
  return pw::AudioClip::FromSamples(name, samples.data(), 8820, 2, 44100);
}

// An empty clip list is allowed and gives a row that exists but has nothing to play.
GameSound Row(SoundType type, std::vector<std::string> clips, bool mute = false, float volume = 1.0f) {
  GameSound row;
  row.type = type;
  row.mute = mute;
  row.volumeMod = volume;
  for (auto& c : clips) row.clips.push_back(Clip(c));
  return row;
}

class AudioManagerTest : public ::testing::Test {
 protected:
  // The object stays inactive while the components are added and the table is filled, so the
  // manager finds its rows when activation starts it up. Activating earlier would start it with an
  // empty table.
  AudioManager* Make(std::vector<GameSound> table) {
    pw::GameObject* go = pw::GameObject::Create("Audio");
    go->SetActive(false);
    go->AddComponent<pw::AudioSource>();
    auto* m = go->AddComponent<AudioManager>();
    m->sounds = std::move(table);
    go->SetActive(true);  // created with its table, as a scene object is
    return m;
  }
  // Sets the real time since start-up, as frames would.
  void At(double seconds) { te->time().realtime = seconds; }
  // Reads the whole trace, so the result grows through a test and keeps the order of play; a check
  // after several steps has to list the earlier clips too.
  std::vector<std::string> Played() {
    std::vector<std::string> out;
    for (auto& l : te->trace().lines())
      if (l["event"] == "sound_played") out.push_back(l["clip"]);
    return out;
  }
  pwtest::TestEngine te;
};

TEST_F(AudioManagerTest, ReplayTimeoutDropsRequestsOfOneKindWithinATenthOfASecond) {
  AudioManager* m = Make({Row(SoundType::ButtonClick, {"click"}), Row(SoundType::Kick, {"kick"})});
  At(0.05);
  m->PlayRandomSoundOfType(SoundType::ButtonClick, true);  // every kind starts at 0: too early
  EXPECT_TRUE(Played().empty());
  At(1.0);
  m->PlayRandomSoundOfType(SoundType::ButtonClick, true);
  At(1.05);
  m->PlayRandomSoundOfType(SoundType::ButtonClick, true);  // 0.05 s later: dropped
  m->PlayRandomSoundOfType(SoundType::Kick, true);         // another kind is not held back
  At(1.1);
  // The request dropped at 1.05 must not count as a play: measured from it, 1.1 would be only 0.05
  // s later and this one would be dropped as well.
  m->PlayRandomSoundOfType(SoundType::ButtonClick, true);  // 0.1 s after the first: plays
  EXPECT_EQ(Played(), (std::vector<std::string>{"click", "kick", "click"}));
}

TEST_F(AudioManagerTest, ReplayTimeoutHoldsOverRealFrames) {
  AudioManager* m = Make({Row(SoundType::ButtonClick, {"click"})});
  // Sixty frames make one second, which takes the clock past the first 0.1 s in which a request is
  // still too early.
  te.Frames(60);
  m->PlayRandomSoundOfType(SoundType::ButtonClick, true);
  te.Frames(3);  // 0.05 s
  m->PlayRandomSoundOfType(SoundType::ButtonClick, true);
  // Here the time is a sum of frame steps rather than a set value, so this also shows that
  // rounding does not leave the sixth frame just short of the limit.
  te.Frames(3);  // 0.1 s after the first
  m->PlayRandomSoundOfType(SoundType::ButtonClick, true);
  EXPECT_EQ(Played().size(), 2u);
}

TEST_F(AudioManagerTest, MutedRowsMissingRowsAndSettingsSilence) {
  // A later row of the same kind does not stand in for a muted first one, so "later-kick" has to
  // stay silent too.
  AudioManager* m = Make({Row(SoundType::Kick, {"muted-kick"}, true), Row(SoundType::Kick, {"later-kick"}),
                          Row(SoundType::GoalCheer, {})});
  At(5.0);
  m->PlayRandomSoundOfType(SoundType::Kick, true);       // the first row of the kind is muted
  m->PlayRandomSoundOfType(SoundType::Unknown, true);    // never played
  m->PlayRandomSoundOfType(SoundType::TrophyRoom, true); // no row
  m->PlayRandomSoundOfType(SoundType::GoalCheer, true);  // a row without clips
  EXPECT_TRUE(Played().empty());
  EXPECT_EQ(m->LastPlayTime(SoundType::Kick), 0.0);        // a muted row records no time
  EXPECT_EQ(m->LastPlayTime(SoundType::GoalCheer), 5.0);   // a row without clip does
  m->ToggleSounds(false);
  m->sounds.push_back(Row(SoundType::ButtonClick, {"click"}));
  // This row could be played, so the silence comes from the switched-off setting, which holds for
  // both play methods.
  m->PlayRandomSoundOfType(SoundType::ButtonClick, true);
  m->PlaySoundOfType(SoundType::ButtonClick, 0);
  EXPECT_TRUE(Played().empty());
  m->ToggleSounds(true);
  // This switch works apart from the setting: sounds are on again here, yet nothing plays.
  m->muteSounds = true;
  m->PlaySoundOfType(SoundType::ButtonClick, 0);
  EXPECT_TRUE(Played().empty());
}

TEST_F(AudioManagerTest, StoredSoundSettingIsReadAtCreation) {
  // The key is written before Make because the manager takes it over while it is created. Without
  // the key, sounds count as on.
  pw::Prefs::Current().SetInt(Core::SoundToggleKey, 0);
  EXPECT_FALSE(Make({})->useSounds());
  pw::Prefs::Current().DeleteKey(Core::SoundToggleKey);
  EXPECT_TRUE(Make({})->useSounds());
}

TEST_F(AudioManagerTest, PlayByIndexIgnoresTheTimeoutAndScalesVolume) {
  AudioManager* m = Make({Row(SoundType::RewardTap, {"a", "b"}, false, 0.5f)});
  m->volumeMod = 0.8f;
  // At 0.01 s a request under the timeout would be dropped. Both calls for clip 1 come at the same
  // instant and still play.
  At(0.01);
  m->PlaySoundOfType(SoundType::RewardTap, 1);
  m->PlaySoundOfType(SoundType::RewardTap, 1);
  m->PlaySoundOfType(SoundType::RewardTap, 2);  // no such clip
  EXPECT_EQ(Played(), (std::vector<std::string>{"b", "b"}));
  // The volume of the row and that of the manager are multiplied: 0.5 * 0.8 = 0.4.
  EXPECT_FLOAT_EQ(te->trace().lines().back()["volume"].get<float>(), 0.4f);
}

TEST_F(AudioManagerTest, InstanceIsTheManagerOfTheScene) {
  // Asking for the instance does not create one; it stays null until a manager exists in the
  // scene.
  EXPECT_EQ(AudioManager::Instance(), nullptr);
  AudioManager* m = Make({});
  EXPECT_EQ(AudioManager::Instance(), m);
}

TEST(GameSound, ClipPicks) {
  pwtest::TestEngine te;
  GameSound none = Row(SoundType::Kick, {});
  EXPECT_EQ(none.GetRandomClip(), nullptr);
  GameSound one = Row(SoundType::Kick, {"only"});
  EXPECT_EQ(one.GetRandomClip()->name, "only");
  // Valid indexes run from 0 to the clip count less one, so with one clip both 1 and -1 give null
  // rather than a clip.
  EXPECT_EQ(one.GetClip(1), nullptr);
  EXPECT_EQ(one.GetClip(-1), nullptr);
  GameSound three = Row(SoundType::Kick, {"a", "b", "c"});
  std::set<std::string> seen;
  // With even picks, the chance that 60 draws miss one of three clips is about 3 * (2/3)^60, less
  // than one in a billion, so the test does not fail by bad luck.
  for (int i = 0; i < 60; ++i) seen.insert(three.GetRandomClip()->name);
  EXPECT_EQ(seen.size(), 3u);
}

class AudioMusicTest : public ::testing::Test {
 protected:
  // The source gets its clip and loop flag before AudioMusic joins it on the same object, so the
  // fader has something to play from its first call.
  AudioMusicTest() {
    pw::GameObject* go = pw::GameObject::Create("Music");
    source = go->AddComponent<pw::AudioSource>();
    source->clip = Clip("menu-theme");
    source->loop = true;
    music = go->AddComponent<AudioMusic>();
  }
  pwtest::TestEngine te;
  pw::AudioSource* source;
  AudioMusic* music;
};

TEST_F(AudioMusicTest, FadesInToTargetAndOutToSilence) {
  EXPECT_EQ(music->volume(), 0.0f);
  music->targetVolume = 0.5f;
  music->FadeIn();
  EXPECT_TRUE(source->isPlaying());
  // One second is enough for the fade to end, and it ends at targetVolume, not at full volume.
  te.Frames(60);
  EXPECT_FLOAT_EQ(music->volume(), 0.5f);
  EXPECT_FALSE(music->IsFading());
  music->FadeOut();
  te.Frames(15);
  EXPECT_TRUE(music->IsFading());
  music->FadeIn();  // still playing while fading out: nothing
  // Had the second FadeIn taken effect, the source would still be playing. Instead the fade-out
  // runs on, and after 15 + 30 frames it has stopped the source.
  te.Frames(30);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(music->volume(), 0.0f);
}

TEST_F(AudioMusicTest, MusicSettingDefaultsToOn) {
  EXPECT_TRUE(AudioMusic::MusicSettingOn());
  // The first check met no stored key and read on; a stored 0 reads off.
  pw::Prefs::Current().SetInt(Core::MusicToggleKey, 0);
  EXPECT_FALSE(AudioMusic::MusicSettingOn());
}

TEST_F(AudioMusicTest, FadeOutDuringFadeInWaitsForTheFadeIn) {
  music->FadeIn();
  te.Frames(30);
  // Asked for half-way through the fade-in, the fade-out is neither dropped nor started at once.
  // At frame 62 the volume is still above 0.9, and 70 frames later the source has stopped.
  music->FadeOut();
  te.Frames(32);  // the fade-in reaches 1 first
  EXPECT_TRUE(source->isPlaying());
  EXPECT_GT(music->volume(), 0.9f);
  te.Frames(70);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(music->IsFading());
}

}  // namespace

namespace {

TEST(SoundTable, DefaultTableHasClipsForEveryKind) {
  pwtest::TestEngine te;
  auto table = AudioManager::LoadTable();
  std::set<SoundType> kinds;
  for (auto& row : table) {
    EXPECT_FALSE(row.clips.empty()) << SoundTypeName(row.type);
    kinds.insert(row.type);
  }
  // Unknown is one of the SoundTypeCount values but has no row, hence one less. The set drops
  // repeated kinds, so two rows of one kind cannot hide a missing one.
  EXPECT_EQ(kinds.size(), static_cast<size_t>(SoundTypeCount - 1));
  EXPECT_EQ(kinds.count(SoundType::Unknown), 0u);
  // Each kind must survive the way to its name and back, which fails if two kinds share a name.
  for (int i = 0; i < SoundTypeCount; ++i)
    EXPECT_EQ(SoundTypeFromName(SoundTypeName(static_cast<SoundType>(i))), static_cast<SoundType>(i));
  EXPECT_EQ(SoundTypeFromName("Trumpet"), SoundType::Unknown);
}

}  // namespace
