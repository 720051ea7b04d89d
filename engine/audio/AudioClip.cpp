/*
 * Turns WAV and Ogg Vorbis files or raw 16-bit samples into clips of one fixed sample format. Load
 * resolves a resource path and hands the file to LoadFile; that and FromSamples both finish in
 * Convert, which leaves the result in the clip. Loaded clips are shared through a table of weak
 * pointers, so a clip lives only as long as something uses it. On destruction a clip reports its
 * id to the device cache that holds data for it.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/ResourceCache.h"

#include <atomic>

#include <SDL.h>

#include <cstring>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/storage/AtomicFile.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace pw {

namespace {
std::atomic<uint64_t> g_nextClipId{1};

// Converts interleaved samples of any SDL format to 16-bit stereo at 44.1 kHz.
bool Convert(const uint8_t* data, size_t bytes, SDL_AudioFormat fmt, int channels, int freq, std::vector<int16_t>& out,
             std::string& err) {
  SDL_AudioCVT cvt;
  int r = SDL_BuildAudioCVT(&cvt, fmt, static_cast<Uint8>(channels), freq, AUDIO_S16SYS, AudioClip::kChannels,
                            AudioClip::kFrequency);
  // Negative is an error, 0 means the input already has the target format, and positive means
  // SDL_ConvertAudio must run.
  if (r < 0) {
    err = SDL_GetError();
    return false;
  }
  // SDL converts in place, so the buffer must hold the largest intermediate size: 1000 bytes with
  // a len_mult of 2 get 2016.
  std::vector<uint8_t> buf(bytes * static_cast<size_t>(std::max(1, cvt.len_mult)) + 16);
  std::memcpy(buf.data(), data, bytes);
  cvt.buf = buf.data();
  cvt.len = static_cast<int>(bytes);
  if (r > 0 && SDL_ConvertAudio(&cvt) != 0) {
    err = SDL_GetError();
    return false;
  }
  // len_cvt is filled in by SDL_ConvertAudio, so without a conversion the input size counts.
  size_t outBytes = r > 0 ? static_cast<size_t>(cvt.len_cvt) : bytes;
  out.resize(outBytes / sizeof(int16_t));
  std::memcpy(out.data(), buf.data(), out.size() * sizeof(int16_t));
  return true;
}

struct ClipTable {
  std::map<std::string, std::weak_ptr<AudioClip>, std::less<>> clips;
};
}  // namespace

AudioClip::AudioClip() : id_(g_nextClipId++) {}

// Runs before samples_ is freed, so the cache can drop chunks that still point into it. The lock
// fails once the device is gone, and a clip may therefore outlive it.
AudioClip::~AudioClip() {
  if (auto c = cache.lock()) c->ClipGone(id_);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, const int16_t* samples, size_t frames, int channels,
                                                  int frequency) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  std::string err;
  if (!Convert(reinterpret_cast<const uint8_t*>(samples), frames * channels * sizeof(int16_t), AUDIO_S16SYS, channels,
               frequency, clip->samples_, err)) {
    Log::Error("sound " + clip->name + ": " + err);
    return nullptr;
  }
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& path, std::string* error) {
  std::string err;
  // The message goes to the caller's string or to the log, not both. why may refer to err itself:
  // the new text is complete before it is assigned.
  auto fail = [&](const std::string& why) -> std::shared_ptr<AudioClip> {
    err = "sound " + path.string() + ": " + why;
    if (error) *error = err;
    else Log::Error(err);
    return nullptr;
  };
  std::string ext = path.extension().string();
  for (auto& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  auto clip = std::make_shared<AudioClip>();
  clip->name = path.stem().string();
  if (ext == ".ogg") {
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) return fail("unreadable");
    int channels = 0, rate = 0;
    short* out = nullptr;
    int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                                          &channels, &rate, &out);
    if (frames < 0 || !out || channels <= 0) return fail("not a valid Ogg Vorbis stream");
    bool ok = Convert(reinterpret_cast<uint8_t*>(out), static_cast<size_t>(frames) * channels * sizeof(short), AUDIO_S16SYS,
                      channels, rate, clip->samples_, err);
    // The decoder allocated this buffer, so it is released before the result is checked.
    std::free(out);
    if (!ok) return fail(err);
    return clip;
  }
  SDL_AudioSpec wavFormat;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV(path.string().c_str(), &wavFormat, &buf, &len)) return fail(SDL_GetError());
  bool ok = Convert(buf, len, wavFormat.format, wavFormat.channels, wavFormat.freq, clip->samples_, err);
  SDL_FreeWAV(buf);
  if (!ok) return fail(err);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
  ClipTable* table = ResourceCache::Table<ClipTable>();
  // An expired entry falls through to a fresh load, which overwrites it.
  if (table)
    if (auto it = table->clips.find(resourcePath); it != table->clips.end())
      if (auto c = it->second.lock()) return c;
  // The bare path comes first, so a name with its extension works; .wav wins over .ogg. The first
  // file found decides, even if it fails to decode.
  for (const char* ext : {"", ".wav", ".ogg"}) {
    auto p = Resources::Find(std::string(resourcePath) + ext);
    if (p && std::filesystem::is_regular_file(*p)) {
      auto clip = LoadFile(*p);
      if (clip && table) table->clips[std::string(resourcePath)] = clip;
      return clip;
    }
  }
  Log::Error("sound " + std::string(resourcePath) + " not found");
  return nullptr;
}

}  // namespace pw
