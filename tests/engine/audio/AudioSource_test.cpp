/*
 * Plays generated tones through an audio source and the music player, and follows them by stepping
 * 1/60 s frames rather than by listening. Playback here ends by the clip's length, so each frame
 * count is chosen to fall just before or after that end. The fixture gives its tests an engine
 * with an in-memory trace and one ready source.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "support/TestEngine.h"

namespace {

std::shared_ptr<pw::AudioClip> Tone(float seconds, int rate = 22050, int channels = 1) {
  // The buffer holds samples for all channels, while FromSamples is given the count per channel:
  // 0.5 s at 22050 is 11025 of them, however many channels there are.
  std::vector<int16_t> s(static_cast<size_t>(seconds * rate) * channels, 1000);
  return pw::AudioClip::FromSamples("tone", s.data(), s.size() / channels, channels, rate);
}

// The source belongs to its game object, so the raw pointer is good only while the engine and that
// object live. The trace is kept in memory so that tests can read its lines back.
class AudioTest : public ::testing::Test {
 protected:
  pwtest::TestEngine te;
  pw::AudioSource* src = nullptr;
  void SetUp() override {
    te->trace().KeepInMemory(true);
    src = pw::GameObject::Create("Speaker")->AddComponent<pw::AudioSource>();
  }
};

TEST_F(AudioTest, GeneratedSoundsLoadWithTheirLengths) {
  // The build writes these; lengths hold with no audio device at all.
  struct Case {
    const char* path;
    float min, max;
  } cases[] = {{"Sounds/WhistleShort", 0.3f, 0.4f}, {"Sounds/Kick", 0.1f, 0.3f}, {"Sounds/CrowdLoop", 7.9f, 8.1f},
               {"Sounds/MenuMusic", 15.9f, 16.1f}, {"Sounds/ButtonClick", 0.01f, 0.1f}};
  for (const auto& c : cases) {
    auto clip = pw::AudioClip::Load(c.path);
    ASSERT_NE(clip, nullptr) << c.path;
    EXPECT_GE(clip->length(), c.min) << c.path;
    EXPECT_LE(clip->length(), c.max) << c.path;
  }
  EXPECT_EQ(pw::AudioClip::Load("Sounds/NoSuchSound"), nullptr);
  // Resampled to the mixer's rate, the length stays the same.
  EXPECT_NEAR(Tone(0.5f)->length(), 0.5f, 0.001f);
}

TEST_F(AudioTest, NullAudioReportsPlayingUntilTheClipEnds) {
  src->clip = Tone(0.5f);
  src->Play();
  EXPECT_TRUE(src->isPlaying());
  te.Frames(28);  // 0.467 s
  EXPECT_TRUE(src->isPlaying());
  // Frame 31 is 0.517 s, just past the 0.5 s clip.
  te.Frames(3);
  EXPECT_FALSE(src->isPlaying());
  // Pitch 2 halves the time it takes.
  src->SetPitch(2.0f);
  src->Play();
  // At pitch 2 the clip lasts 0.25 s, or 15 frames; one more passes its end.
  te.Frames(16);
  EXPECT_FALSE(src->isPlaying());
  ASSERT_FALSE(te->trace().lines().empty());
  EXPECT_EQ(te->trace().lines().back()["event"], "sound");
}

TEST_F(AudioTest, LoopsPausesOneShotsAndStopOnDisable) {
  src->clip = Tone(0.2f);
  src->loop = true;
  src->Play();
  // One second is five times round the 0.2 s clip, so the time read must have wrapped.
  te.Frames(60);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_LT(src->time(), 0.2f);
  src->Pause();
  float t = src->time();
  te.Frames(10);
  EXPECT_FLOAT_EQ(src->time(), t);
  src->UnPause();
  src->Stop();
  EXPECT_FALSE(src->isPlaying());

  // The source still has loop set, yet the one-shot ends after its own 0.1 s (6 frames).
  src->PlayOneShot(Tone(0.1f));
  EXPECT_TRUE(src->isPlaying());
  te.Frames(8);
  EXPECT_FALSE(src->isPlaying());

  src->Play();
  src->gameObject()->SetActive(false);
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, PlayOnAwakeStartsOnceTheSceneStarts) {
  auto* other = pw::GameObject::Create("Crowd")->AddComponent<pw::AudioSource>();
  other->clip = Tone(1.0f);
  other->loop = true;
  other->playOnAwake = true;
  EXPECT_FALSE(other->isPlaying());
  te.Frames(1);
  EXPECT_TRUE(other->isPlaying());
}

TEST_F(AudioTest, MusicFadesInAndOut) {
  auto& sys = pw::AudioSystem::Get();
  pw::Music::Play(Tone(2.0f), 0.5f);
  EXPECT_TRUE(pw::Music::isPlaying());
  // A quarter second into a 0.5 s fade gives half gain.
  te.Frames(15);
  EXPECT_NEAR(sys.musicGain(), 0.5f, 0.02f);
  te.Frames(30);
  EXPECT_FLOAT_EQ(sys.musicGain(), 1.0f);
  pw::Music::Stop(0.25f);
  // The fade out takes 15 frames; music counts as playing at frame 8 and has ended by frame 18.
  te.Frames(8);
  EXPECT_TRUE(pw::Music::isPlaying());
  te.Frames(10);
  EXPECT_FALSE(pw::Music::isPlaying());
}

TEST(AudioClipFiles, BadFilesFailWithAMessage) {
  pwtest::TempDir dir;
  auto bad = dir.path() / "broken.wav";
  { std::ofstream(bad) << "RIFF not really"; }
  std::string err;
  EXPECT_EQ(pw::AudioClip::LoadFile(bad, &err), nullptr);
  // The message must name the file, so a failed load can be traced to it.
  EXPECT_NE(err.find("broken.wav"), std::string::npos);
  auto badOgg = dir.path() / "broken.ogg";
  { std::ofstream(badOgg) << "OggS garbage"; }
  EXPECT_EQ(pw::AudioClip::LoadFile(badOgg, &err), nullptr);
}

}  // namespace
