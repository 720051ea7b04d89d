/*
 * Checks how the audio system tracks voices over three kinds of backend: a scripted double, none
 * given, and the SDL mixer on its dummy driver. Play hands the clip to the backend and returns a
 * voice id, with 0 meaning no voice. A voice then ends either when the device reports its channel
 * finished or, headless, when the clip's time is up.
 */
#include "engine/audio/AudioSystem.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Trace.h"
#include "support/TestEngine.h"

namespace {

std::shared_ptr<pw::AudioClip> Beep(float seconds = 0.5f) {
  std::vector<int16_t> s(static_cast<size_t>(seconds * 44100) * 2, 1000);
  return pw::AudioClip::FromSamples("beep", s.data(), s.size() / 2, 2, 44100);
}

// A device double: audible, and it fails or ends channels when told to.
class DeviceDouble : public pw::AudioBackend {
 public:
  bool fail = false;
  // Indexed by channel number. Start hands out a new channel each time and never reuses one, so a
  // double can take at most four successful starts.
  bool ended[4] = {};
  int next = 0;
  bool audible() const override { return true; }
  int Start(pw::AudioClip&, bool, float) override {
    // A negative channel tells the system that the start failed; it then asks lastError for the
    // reason.
    if (fail) return -1;
    ended[next] = false;
    return next++;
  }
  bool reportsEnds() const override { return true; }
  bool ChannelFinished(int ch) const override { return ended[ch]; }
  std::string lastError() const override { return "no free channel"; }
};

int Count(pwtest::TestEngine& t, const char* event) {
  int n = 0;
  for (auto& l : t->trace().lines()) n += l["event"] == event;
  return n;
}

TEST(AudioSystem, APlayTheDeviceRefusesGivesNoVoiceAndTracesTheFailure) {
  pwtest::TestEngine t;
  auto device = std::make_unique<DeviceDouble>();
  device->fail = true;
  auto& audio = t->AddSystem<pw::AudioSystem>(std::move(device));
  auto clip = Beep();
  // Captures stderr during the refused play and discards the text; the trace is what gets checked.
  testing::internal::CaptureStderr();
  EXPECT_EQ(audio.Play(clip, 1, 1, false), 0);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(audio.playingCount(), 0);
  EXPECT_EQ(Count(t, "sound"), 0);
  ASSERT_EQ(Count(t, "sound_failed"), 1);
  for (auto& l : t->trace().lines())
    if (l["event"] == "sound_failed") EXPECT_EQ(l["reason"], "no free channel");
}

TEST(AudioSystem, WithADeviceTheVoiceEndsWhenItsChannelDoesNotWhenTimeSaysSo) {
  pwtest::TestEngine t;
  auto owned = std::make_unique<DeviceDouble>();
  // Keeps a plain pointer because ownership moves into the system; it is usable only while that
  // system lives.
  DeviceDouble* device = owned.get();
  auto& audio = t->AddSystem<pw::AudioSystem>(std::move(owned));
  pw::VoiceId v = audio.Play(Beep(0.05f), 1, 1, false);
  t.Frames(30);  // half a second: far past the clip's length
  EXPECT_TRUE(audio.IsPlaying(v)) << "the device still plays it (a late or slow device)";
  // The first start was given channel 0, so this ends the voice under test.
  device->ended[0] = true;
  t.Frames(1);
  EXPECT_FALSE(audio.IsPlaying(v));
  // Without a device (headless) the clip's length ends it.
  pwtest::TestEngine headless;
  auto& silent = headless->AddSystem<pw::AudioSystem>();
  pw::VoiceId s = silent.Play(Beep(0.05f), 1, 1, false);
  // Five frames are 0.083 s, past the 0.05 s clip.
  headless.Frames(5);
  EXPECT_FALSE(silent.IsPlaying(s));
}

TEST(AudioSystem, TheMixersChunksAreKeyedByTheClipAndDroppedWithIt) {
  // Has to be set before the backend is built, since SDL picks its driver when audio is opened.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  pwtest::TestEngine t;
  auto owned = std::make_unique<pw::MixerAudioBackend>();
  pw::MixerAudioBackend* mixer = owned.get();
  if (!mixer->audible()) GTEST_SKIP() << "no dummy audio driver";
  auto& audio = t->AddSystem<pw::AudioSystem>(std::move(owned));
  auto clip = Beep();
  audio.Stop(audio.Play(clip, 1, 1.0f, false));
  audio.Stop(audio.Play(clip, 1, 1.5f, false));
  audio.Stop(audio.Play(clip, 1, 1.5f, false));
  // Three plays at pitches 1, 1.5 and 1.5 leave two chunks, as the third finds the second's.
  EXPECT_EQ(mixer->cachedChunks(), 2u) << "one per pitch, reused";
  // Drops the test's own reference; the count can reach 0 only if neither the stopped voices nor
  // the cache keeps the chunks alive.
  clip.reset();
  EXPECT_EQ(mixer->cachedChunks(), 0u);
  // A new clip (perhaps at the old one's address) gets chunks of its own.
  auto other = Beep(0.2f);
  pw::VoiceId v = audio.Play(other, 1, 1.5f, false);
  EXPECT_NE(v, 0);
  EXPECT_EQ(mixer->cachedChunks(), 1u);
  audio.Stop(v);
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
