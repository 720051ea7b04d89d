/*
 * Gathers helpers that other game code calls: clock readings, rating and ad bookkeeping in
 * GameData, random shots and scores, score and time text, and the MD5 digest behind GameData's
 * integrity checks. GameData and this code call each other, since the bookkeeping stores checked
 * values whose companions come from Md5Sum. Random results depend on the order of draws, so
 * reordering them changes what a seeded run produces.
 */
#include "game/core/Utils.h"

#include <openssl/evp.h>

#include <charconv>
#include <cmath>
#include <chrono>
#include <ctime>

#include "engine/nrbf/Utf8.h"
#include "game/core/GameClock.h"
#include "game/core/GameData.h"

namespace {

// One digest context for the whole run: the integrity checks hash on every read.
EVP_MD_CTX* Md5Context() {
  // Created on first use and kept; Md5Sum handles a null from a failed allocation and initialises
  // the context again for each digest.
  static EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  return ctx;
}

std::string& HashBuilder() {
  // Keeps its capacity between digests, so Md5Sum must clear it first.
  static std::string builder;
  return builder;
}

}  // namespace

// At UTC+2, Unix time 1000.25 becomes 8200.25: floor splits off the fraction, the local fields are
// counted as UTC, and the fraction is added back.
double Utils::TimeInSeconds() {
  double now = GameClock::UnixSeconds();
  auto t = static_cast<std::time_t>(std::floor(now));
  std::tm local{};
  localtime_r(&t, &local);
  // Local fields read back as if they were UTC: the wall clock's count from 1970.
  int64_t wall = static_cast<int64_t>(timegm(&local));
  return static_cast<double>(wall) + (now - static_cast<double>(t));
}

int64_t Utils::UniqueID() { return static_cast<int64_t>(std::floor(GameClock::UnixSeconds())); }

void Utils::ToggleAudio(bool) {}

void Utils::HandleRateDialog() {
  int sessions = 0;
  // A count that fails its check is treated as 0.
  if (!GameData::GetInt(Core::SessionsStartedSinceRate, sessions)) sessions = 0;
  int submitted = 0;
  // Only a submitted flag that passes its check suppresses the dialog; an absent one does not.
  if (GameData::GetInt(Core::RateDialogSubmittedKey, submitted) && submitted != 0) return;
  if (sessions >= Core::FirstRateDialogSessionNum) GameData::SetInt(Core::ShowRateDialogKey, 1);
}

void Utils::HandleAdShowResult() {
  // This is local wall-clock time, so compare it with TimeInSeconds and not with UniqueID, which
  // counts in UTC.
  GameData::SetInt64(Core::LastAdTimeKey, static_cast<int64_t>(TimeInSeconds()));
  GameData::SetInt(Core::PratciseCountSinceLastAdKey, 0);
}

// The miss range encloses the other one, so the angle alone does not tell which was asked for.
pw::Vector2 Utils::RandomPenaltyShootingAngle(bool miss) {
  if (miss) {
    float x = pw::Random::Float(-30.0f, 30.0f);
    float y = pw::Random::Float(5.0f, 45.0f);
    return {x, y};
  }
  float x = pw::Random::Float(-27.0f, 27.0f);
  float y = pw::Random::Float(5.0f, 22.0f);
  return {x, y};
}

pw::Vector2 Utils::RandomCornerShootingAngle(bool) {
  float x = pw::Random::Float(-22.5f, 22.5f);
  float y = pw::Random::Float(5.0f, 45.0f);
  return {x, y};
}

// Plays a number of chances, each scoring at a fixed rate. Midfield 80 and attack 84 against
// defence 70 give 10/4 + 8 = 10 chances and a conversion of 14/2 + 25 = 32. The clamps hold
// lopsided ratings to 2-14 chances and a conversion of 5-50.
int Utils::SimulatedGoals(const TeamRatings& x, const TeamRatings& y) {
  auto clamp = [](int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); };
  int chances = clamp((x.midfield - y.defence) / 4 + 8, 2, 14);
  int conversion = clamp((x.attack - y.defence) / 2 + 25, 5, 50);
  int goals = 0;
  for (int i = 0; i < chances; ++i) {
    int r = pw::Random::IntInclusive(0, 99);
    // r + 1 runs from 1 to 100 and must stay below conversion, so 32 scores on 31 of the 100
    // values.
    if (r + 1 < conversion) ++goals;
  }
  return goals;
}

void Utils::AutoPlayGame(const TeamRatings& a, const TeamRatings& b, int& scoreA, int& scoreB) {
  scoreA = SimulatedGoals(a, b);
  scoreB = SimulatedGoals(b, a);
}

// Gives 0 and 1 in 33% of cases each; the remaining 34% splits into 2, 3 and 4 at about 20.4%,
// 10.2% and 3.4%.
int Utils::RandomScore() {
  int r = pw::Random::IntInclusive(0, 99);
  if (r < 33) return 0;
  if (r < 66) return 1;
  int s = pw::Random::IntInclusive(0, 99);
  if (s < 60) return 2;
  if (s < 90) return 3;
  return 4;
}

// Same split as RandomScore, centred on 4 and 5, with 6, 3 and 2 as the rarer results.
int Utils::RandomPenaltyScore() {
  int r = pw::Random::IntInclusive(0, 99);
  if (r < 33) return 4;
  if (r < 66) return 5;
  int s = pw::Random::IntInclusive(0, 99);
  if (s < 60) return 6;
  if (s < 90) return 3;
  return 2;
}

// Accepts two integers with exactly one blank between them: "3 1" works, "3 - 1" does not.
bool Utils::ParseScoreFromText(std::string_view text, int& home, int& away) {
  home = away = 0;
  size_t blank = text.find(' ');
  if (blank == std::string_view::npos || text.find(' ', blank + 1) != std::string_view::npos) return false;
  auto parse = [](std::string_view s, int& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
  };
  // Parsed into locals so that a bad second number leaves both outputs at 0.
  int h = 0, a = 0;
  if (!parse(text.substr(0, blank), h) || !parse(text.substr(blank + 1), a)) return false;
  home = h;
  away = a;
  return true;
}

// Drops the fraction, so 125.9 gives "02:05". From 6000 seconds on, the text and both outputs stay
// at 99:59.
std::string Utils::FormatTime(float seconds, int& minutes, int& secs) {
  int t = static_cast<int>(seconds);
  minutes = t / 60;
  secs = t % 60;
  if (minutes >= 100) {
    minutes = 99;
    secs = 59;
  }
  return FormatTime(minutes, secs);
}

std::string Utils::FormatTime(int minutes, int seconds) { return StringFormat("{0:D2}:{1:D2}", minutes, seconds); }

std::string Utils::FormatTime(int hours, int minutes, int seconds) {
  return StringFormat("{0:D2}:{1:D2}:{2:D2}", hours, minutes, seconds);
}

bool Utils::Md5Sum(std::string_view text, std::string& digest) {
  std::string& builder = HashBuilder();
  builder.clear();
  // The digest covers the sanitized bytes, not the raw input.
  std::string bytes = pw::SanitizeUtf8(text);
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_MD_CTX* ctx = Md5Context();
  if (!ctx || EVP_DigestInit_ex(ctx, EVP_md5(), nullptr) != 1 ||
      EVP_DigestUpdate(ctx, bytes.data(), bytes.size()) != 1 || EVP_DigestFinal_ex(ctx, md, &len) != 1) {
    digest.clear();
    return false;
  }
  static const char* const hex = "0123456789abcdef";
  for (unsigned int i = 0; i < len; ++i) {
    // High half of the byte first, as MD5 text is usually written.
    builder += hex[md[i] >> 4];
    builder += hex[md[i] & 15];
  }
  if (builder.size() < 32) builder.insert(0, 32 - builder.size(), '0');
  digest = builder;
  return true;
}
