// Writes the game's sound effects and music as 16-bit mono WAV files, synthesised from fixed
// seeds so every build produces the same bytes. Usage: soundgen OUTPUT_DIR
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
using Buffer = std::vector<float>;

// An xorshift generator: each call scrambles the 32-bit state and maps it to a float from -1 to 1.
// The seed must not be zero, because shifts and xors leave zero unchanged and each call would then
// return -1.
struct Noise {
  uint32_t s;
  explicit Noise(uint32_t seed) : s(seed) {}
  float operator()() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return static_cast<float>(s) / 2147483648.0f - 1.0f;
  }
};

// Truncates to whole frames, so 0.5 s gives 22050. Times must not be negative, since the result is
// unsigned.
size_t Frames(double seconds) { return static_cast<size_t>(seconds * kRate); }

// Adds a tone with an attack/decay envelope at time t0.
void Tone(Buffer& b, double t0, double dur, double freq, float amp, double attack = 0.005, double decay = 8.0,
          double harmonics = 0.3) {
  size_t start = Frames(t0), n = Frames(dur);
  // The buffer only grows here, and samples are added rather than assigned, so callers can overlap
  // tones or start from an empty buffer.
  if (b.size() < start + n) b.resize(start + n, 0.0f);
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    // Three factors multiply: a linear attack, an exponential decay and a 10 ms fade at the end.
    // The ramps at both ends keep the tone from starting or stopping on a jump, which would click.
    double env = std::min(1.0, t / attack) * std::exp(-decay * t) * std::min(1.0, (dur - t) / 0.01);
    double ph = 2 * kPi * freq * t;
    // The second and third partials have strengths harmonics and 0.4 * harmonics, so the default
    // 0.3 gives 0.3 and 0.12. The sum can therefore exceed amp.
    b[start + i] += static_cast<float>(amp * env * (std::sin(ph) + harmonics * std::sin(2 * ph) + harmonics * 0.4 * std::sin(3 * ph)));
  }
}

// A one-pole low-pass over white noise, shaped by env(t).
void NoiseBand(Buffer& b, double t0, double dur, float amp, double cutoff, uint32_t seed, const std::function<double(double)>& env) {
  // Each call has its own generator, so a band depends only on its arguments and not on what was
  // synthesised before it.
  Noise rnd(seed);
  size_t start = Frames(t0), n = Frames(dur);
  if (b.size() < start + n) b.resize(start + n, 0.0f);
  // Converts the cutoff in Hz to the filter's step size: 4000 Hz gives about 0.43, 500 Hz about
  // 0.07. A smaller step follows the noise more slowly, which sounds darker and also quieter.
  double a = 1.0 - std::exp(-2 * kPi * cutoff / kRate), y = 0;
  for (size_t i = 0; i < n; ++i) {
    y += a * (rnd() - y);
    b[start + i] += static_cast<float>(amp * y * env(static_cast<double>(i) / kRate));
  }
}

Buffer Whistle(double dur) {
  Buffer b(Frames(dur), 0.0f);
  Noise rnd(7);
  double phase = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    // A pea whistle: a high tone warbled by the pea at about 40 Hz, with breath noise.
    double f = 2900 + 120 * std::sin(2 * kPi * 42 * t);
    // The phase is summed sample by sample because f changes over time; sin(2 * kPi * f * t) would
    // bend the pitch wrongly. Kick, Sweep and Fail do the same.
    phase += 2 * kPi * f / kRate;
    double env = std::min(1.0, t / 0.02) * std::min(1.0, (dur - t) / 0.04);
    double warble = 0.75 + 0.25 * std::sin(2 * kPi * 42 * t);
    b[i] = static_cast<float>(env * (0.5 * warble * std::sin(phase) + 0.04 * rnd()));
  }
  return b;
}

// Takes a by value and returns it extended by gap seconds of silence and then b, so calls can be
// nested to chain several sounds.
Buffer Append(Buffer a, const Buffer& b, double gap) {
  a.resize(a.size() + Frames(gap), 0.0f);
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Buffer Kick() {
  Buffer b(Frames(0.22), 0.0f);
  double phase = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    // The pitch drops quickly from 180 Hz towards 50 Hz, reaching about 56 Hz after 0.1 s.
    double f = 50 + 130 * std::exp(-30 * t);
    phase += 2 * kPi * f / kRate;
    b[i] = static_cast<float>(0.9 * std::exp(-18 * t) * std::sin(phase));
  }
  // A 30 ms burst of noise adds the click of the impact on top of the falling tone.
  NoiseBand(b, 0, 0.03, 0.5f, 4000, 11, [](double t) { return std::exp(-120 * t); });
  return b;
}

// Many voices of a crowd: a low roar plus chattering bands, slowly breathing.
Buffer Crowd(double dur, uint32_t seed, float roar, const std::function<double(double)>& swell) {
  Buffer b(Frames(dur), 0.0f);
  // The two bands and the voices use seed, seed + 1 and seed + 2, so their noise differs. The slow
  // sines, at unrelated rates, keep the bands from rising and falling together.
  NoiseBand(b, 0, dur, 0.9f * roar, 500, seed, [&](double t) { return swell(t) * (0.8 + 0.2 * std::sin(2 * kPi * 0.23 * t)); });
  NoiseBand(b, 0, dur, 0.5f * roar, 1500, seed + 1, [&](double t) { return swell(t) * (0.7 + 0.3 * std::sin(2 * kPi * 0.41 * t + 1)); });
  Noise rnd(seed + 2);
  for (int v = 0; v < 40; ++v) {
    // rnd() * 0.5 + 0.5 maps the noise to 0..1, so voices start within the first 90% and last 0.3
    // to 0.7 s. Reordering these draws changes the output for a given seed.
    double t0 = (rnd() * 0.5 + 0.5) * dur * 0.9, len = 0.3 + 0.4 * (rnd() * 0.5 + 0.5);
    double f = 180 + 220 * (rnd() * 0.5 + 0.5);
    // The length is cut at the end of the buffer, because Tone would otherwise enlarge it. With
    // dur 4, a voice starting at 3.6 s gets at most 0.4 s. Its loudness follows swell at its start
    // only.
    Tone(b, t0, std::min(len, dur - t0), f, static_cast<float>(0.03 * swell(t0)), 0.05, 2.0, 0.6);
  }
  return b;
}

Buffer CrowdLoop() {
  const double dur = 8.0, fade = 0.5;
  Buffer b = Crowd(dur + fade, 21, 0.6f, [](double) { return 1.0; });
  // Seamless loop: the tail beyond the loop point is blended into the start.
  size_t n = Frames(dur), f = Frames(fade);
  for (size_t i = 0; i < f; ++i) {
    float w = static_cast<float>(i) / f;
    // At i = 0 the weight is 0, so the first sample becomes b[n], the natural successor of the
    // last kept sample b[n - 1]. Over half a second the mix then returns to the original start.
    b[i] = b[i] * w + b[n + i] * (1.0f - w);
  }
  b.resize(n);
  return b;
}

Buffer Arpeggio(std::initializer_list<double> notes, double step, double ring, float amp = 0.35f) {
  Buffer b;
  double t = 0;
  for (double f : notes) {
    // Notes overlap when ring exceeds step, and Tone grows the buffer as needed. Four notes with
    // step 0.12 and ring 1.0 last 1.36 s; a step of 0 plays them as a chord.
    Tone(b, t, ring, f, amp, 0.004, 4.0);
    t += step;
  }
  return b;
}

Buffer Sweep(double dur, double f0, double f1, float amp) {
  Buffer b(Frames(dur), 0.0f);
  double phase = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate, k = t / dur;
    // The frequency moves linearly, so a sweep from 400 to 1400 Hz passes 900 Hz halfway through.
    phase += 2 * kPi * (f0 + (f1 - f0) * k) / kRate;
    b[i] = static_cast<float>(amp * std::sin(phase) * std::min(1.0, t / 0.01) * std::min(1.0, (dur - t) / 0.05));
  }
  return b;
}

Buffer Swoosh(double dur, bool up) {
  Buffer b(Frames(dur), 0.0f);
  // The half sine is silent at both ends and loudest in the middle. The up flag changes only the
  // brightness and the noise seed, not the shape.
  NoiseBand(b, 0, dur, 0.7f, up ? 2500 : 1200, up ? 31 : 32, [dur](double t) { return std::sin(kPi * t / dur); });
  return b;
}

Buffer Fail() {
  Buffer b(Frames(0.55), 0.0f);
  double phase = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    phase += 2 * kPi * (320 - 160 * t / 0.55) / kRate;
    // Keeping only the sign of the sine makes a square wave, here falling an octave from 320 to
    // 160 Hz.
    double sq = std::sin(phase) > 0 ? 1.0 : -1.0;
    b[i] = static_cast<float>(0.22 * sq * std::exp(-2.5 * t) * std::min(1.0, (0.55 - t) / 0.03));
  }
  return b;
}

Buffer Music() {
  // Sixteen seconds of a bright chord loop: bass, pad and a pulse.
  const double bpm = 120, beat = 60 / bpm, dur = 32 * beat;  // eight bars of four beats: 16 s
  Buffer b(Frames(dur), 0.0f);
  const double chords[4][3] = {{261.6, 329.6, 392.0}, {220.0, 261.6, 329.6}, {174.6, 220.0, 261.6}, {196.0, 246.9, 293.7}};
  for (int bar = 0; bar < 8; ++bar) {
    // The four chords last one bar, 2 s, each and are played twice.
    const auto& c = chords[bar % 4];
    double t0 = bar * 4 * beat;
    for (double f : c) Tone(b, t0, 4 * beat, f, 0.07f, 0.15, 0.3, 0.2);
    for (int k = 0; k < 4; ++k) Tone(b, t0 + k * beat, beat * 0.9, c[0] / 2, 0.18f, 0.01, 3.0, 0.5);
    // Eighth notes, 0.25 s apart, step through the chord an octave up. Adding bar shifts the
    // starting note, so bar 1 begins on c[1] * 2, or 523.2 Hz.
    for (int k = 0; k < 8; ++k) Tone(b, t0 + k * beat / 2, 0.12, c[(k + bar) % 3] * 2, 0.05f, 0.003, 20.0, 0.1);
  }
  // Fixes the length at exactly 16 s, so a tone ringing past the last bar could not move the loop
  // point.
  b.resize(Frames(dur));
  return b;
}

bool WriteWav(const std::filesystem::path& path, const Buffer& b) {
  float peak = 0;
  for (float v : b) peak = std::max(peak, std::fabs(v));
  // Only loud sounds are scaled down; quieter ones keep their level relative to each other. A peak
  // of 1.9 gives a gain of 0.5, and the 0.95 ceiling keeps the samples below within int16_t range.
  float gain = peak > 0.95f ? 0.95f / peak : 1.0f;
  std::vector<int16_t> pcm(b.size());
  for (size_t i = 0; i < b.size(); ++i) pcm[i] = static_cast<int16_t>(std::lround(b[i] * gain * 32767.0f));
  // The data goes to a temporary file that is renamed at the end, so a failed write does not leave
  // a half-written file under the final name.
  std::string tmp = path.string() + ".tmp";
  std::ofstream f(tmp, std::ios::binary);
  // Both helpers write the value's bytes as they lie in memory. WAV fields are little-endian, so
  // this relies on a little-endian host.
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  uint32_t data = static_cast<uint32_t>(pcm.size() * 2);
  f.write("RIFF", 4);
  // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk and
  // 8 for the data header make 36.
  u32(36 + data);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(data);
  f.write(reinterpret_cast<const char*>(pcm.data()), data);
  // Closing flushes the buffered data, so the check must come after it to catch a late write
  // error. A failed open is caught there too.
  f.close();
  if (!f) return false;
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen OUTPUT_DIR\n");
    return 2;
  }
  std::filesystem::path out = argv[1];
  std::error_code ec;
  // The error code is not checked here; if the directory cannot be used, the first WriteWav fails
  // and reports it.
  std::filesystem::create_directories(out, ec);
  static constexpr double C5 = 523.3, E5 = 659.3, G5 = 784.0, C6 = 1046.5, E6 = 1318.5, G4 = 392.0;
  struct Sound {
    const char* name;
    std::function<Buffer()> make;
  };
  const Sound sounds[] = {
      {"Kick", Kick},
      {"GoalCheer", [] { return Crowd(4.0, 41, 1.0f, [](double t) { return std::min(1.0, t / 0.4) * std::exp(-0.35 * std::max(0.0, t - 1.0)); }); }},
      {"OpenTopLeftMenu", [] { return Swoosh(0.22, true); }},
      {"CloseTopLeftMenu", [] { return Swoosh(0.22, false); }},
      {"BackButton", [] { return Arpeggio({880, 660}, 0.04, 0.06, 0.3f); }},
      {"ButtonClick", [] { return Arpeggio({1800}, 0.0, 0.05, 0.35f); }},
      {"PlayClick", [] { return Arpeggio({C5 * 2, G5 * 2}, 0.05, 0.14, 0.35f); }},
      {"TrophyRoom", [] { return Arpeggio({C5, E5, G5, C6}, 0.12, 1.0, 0.25f); }},
      {"RewardStart", [] { return Arpeggio({G4, C5, E5}, 0.08, 0.5); }},
      {"RewardTap", [] { return Arpeggio({E6}, 0.0, 0.18, 0.3f); }},
      {"RewardEnd", [] { return Arpeggio({C5, E5, G5, C6, E6}, 0.05, 0.9, 0.22f); }},
      {"WhistleShort", [] { return Whistle(0.35); }},
      {"WhistleShortLong", [] { return Append(Append(Whistle(0.25), Whistle(0.25), 0.12), Whistle(1.1), 0.12); }},
      {"RewardStart2", [] { return Arpeggio({C5, E5, G5}, 0.08, 0.5); }},
      {"RewardStart3", [] { return Arpeggio({E5, G5, C6}, 0.08, 0.5); }},
      {"TrophyComplete", [] { return Arpeggio({G4, C5, E5, G5, C6, G5, C6}, 0.1, 0.8, 0.22f); }},
      {"LevelUpArrows", [] { return Sweep(0.6, 400, 1400, 0.3f); }},
      {"LevelUpShield", [] {
         Buffer b = Kick();
         Buffer c = Arpeggio({C5, E5, G5}, 0.0, 1.0, 0.2f);
         // The chord outlasts the kick, 1.0 s against 0.22 s, so the buffer must be lengthened
         // before the loop adds c into it.
         b.resize(std::max(b.size(), c.size()), 0.0f);
         for (size_t i = 0; i < c.size(); ++i) b[i] += c[i];
         return b;
       }},
      {"CareerXpProgress", [] { return Arpeggio({1200}, 0.0, 0.04, 0.3f); }},
      {"PratciseCheckpoint", [] { return Arpeggio({E5 * 2, G5 * 2}, 0.09, 0.3, 0.3f); }},
      {"CareerOpenNode", [] { return Sweep(0.18, 300, 900, 0.3f); }},
      {"PratciseSuccess", [] { return Arpeggio({C5, E5, G5, C6}, 0.09, 0.7, 0.28f); }},
      {"PratciseCheckpointFail", Fail},
      {"CupFinished", [] { return Arpeggio({C5, C5, G5, E5, C6}, 0.16, 1.2, 0.22f); }},
      {"AchievementClaim", [] { return Arpeggio({C6, E6, G5 * 2, C6 * 2}, 0.06, 0.5, 0.2f); }},
      {"CrowdLoop", CrowdLoop},
      {"MenuMusic", Music},
  };
  // Sounds are made and written one at a time. The first failure ends the run with status 1,
  // leaving the files already written in place.
  for (const auto& s : sounds) {
    if (!WriteWav(out / (std::string(s.name) + ".wav"), s.make())) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", s.name);
      return 1;
    }
  }
  return 0;
}
