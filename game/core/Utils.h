#pragma once
// Small shared operations: clock values, the MD5 text digest, time texts, simulated results of
// matches the user does not play, the computer's random aims, rating and ad bookkeeping.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/core/Core.h"
#include "game/core/StringFormat.h"

// A team's rating triple as the simulation reads it.
struct TeamRatings {
  int attack = 0;
  int midfield = 0;
  int defence = 0;
};

class Utils {
 public:
  Utils() = delete;

  // Seconds since 1970-01-01 00:00 to the local wall clock's now, both read as wall-clock
  // fields without a time-zone conversion (so the local offset is included). Both clock values
  // read the game clock.
  static double TimeInSeconds();
  // Whole seconds since 1970-01-01 00:00 UTC to the UTC now.
  static int64_t UniqueID();

  static void ToggleAudio(bool on);
  static void HandleRateDialog();
  static void HandleAdShowResult();

  // Whether the computer's set-piece draw r (0..99) is a wide one: 24 in 100, 76 to 99.
  static bool ComputerKickMisses(int r) { return r > 75; }
  // Aims in degrees (x, y) for the computer's penalties and corners.
  static pw::Vector2 RandomPenaltyShootingAngle(bool miss);
  static pw::Vector2 RandomCornerShootingAngle(bool miss);

  // Simulated score of side A against side B from their ratings; side A is drawn first (the
  // team-id form, AutoPlayTeams, reads the team table).
  static void AutoPlayGame(const TeamRatings& a, const TeamRatings& b, int& scoreA, int& scoreB);
  static int SimulatedGoals(const TeamRatings& x, const TeamRatings& y);
  static int RandomScore();
  static int RandomPenaltyScore();

  template <class T>
  static void Reshuffle(std::vector<T>& items) {
    const int n = static_cast<int>(items.size());
    for (int i = 0; i < n; ++i) {
      int j = pw::Random::IntInclusive(i, n - 1);
      std::swap(items[i], items[j]);
    }
  }

  static bool ParseScoreFromText(std::string_view text, int& home, int& away);

  static std::string FormatTime(float seconds, int& minutes, int& secs);
  static std::string FormatTime(int minutes, int seconds);
  static std::string FormatTime(int hours, int minutes, int seconds);

  template <class T>
  static std::string WhiteBold(const T& value) {
    return StringFormat(Core::WhiteBoldRichText, value);
  }

  // 32 lowercase hex digits of the MD5 of the text's UTF-8 bytes (ill-formed bytes replaced).
  static bool Md5Sum(std::string_view text, std::string& digest);
};
