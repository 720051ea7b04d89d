#pragma once
// Decoded sound: 16-bit stereo at 44.1 kHz, whatever the file held (WAV or OGG). The length is
// known without an audio device, so headless runs report it honestly.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

// What an audio device keeps for clips it played (its chunks); told when a clip dies, so a new
// clip at the same address never meets the old one's data.
class ClipCache {
 public:
  virtual ~ClipCache() = default;
  virtual void ClipGone(uint64_t clipId) = 0;
};

class AudioClip {
 public:
  static constexpr int kFrequency = 44100;
  static constexpr int kChannels = 2;

  // A file in the assets folder by resource path ("Sounds/Kick" finds Sounds/Kick.wav or .ogg).
  // nullptr (and a message on stderr) when missing or undecodable. Loaded clips are cached.
  static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
  static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& path, std::string* error = nullptr);
  // From interleaved 16-bit samples at the given rate and channel count (tests, generated sounds).
  static std::shared_ptr<AudioClip> FromSamples(std::string name, const int16_t* samples, size_t frames, int channels,
                                                int frequency);
  AudioClip();
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  std::string name;
  // Unique in the process; the device keys what it keeps for the clip by it.
  uint64_t id() const { return id_; }
  float length() const { return static_cast<float>(frames()) / kFrequency; }
  size_t frames() const { return samples_.size() / kChannels; }
  const std::vector<int16_t>& samples() const { return samples_; }

  // The device that keeps data for this clip (set by the device when it does).
  std::weak_ptr<ClipCache> cache;

 private:
  std::vector<int16_t> samples_;
  uint64_t id_;
};

}  // namespace pw
