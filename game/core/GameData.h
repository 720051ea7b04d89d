#pragma once
// Stored values with integrity companions: each value is written with "<key>_integrity", the MD5
// of the value's text followed by the extra salt and HashSalt. A hand-edited value fails its
// check on read; callers then use their default. Tamper evidence only: the salt is no secret.
#include <cstdint>
#include <string>
#include <string_view>

class GameData {
 public:
  GameData() = delete;
  static constexpr const char* PrefsHashFormat = "{0}_integrity";
  // 36 characters, fixed for the life of an install; a build may set PW_HASH_SALT instead.
  static const char* HashSalt();

  // Reads set value to the stored number (0 when absent) whatever the result; false when the
  // companion is missing or does not match (always true with checkIntegrity off).
  [[nodiscard]] static bool GetInt(std::string_view key, int& value);
  [[nodiscard]] static bool GetInt(std::string_view key, std::string_view extraSalt, bool checkIntegrity, int& value);
  static void SetInt(std::string_view key, int value);
  static void SetInt(std::string_view key, int value, std::string_view extraSalt, bool checkIntegrity);

  // A 64-bit value (a Unix time): stored as an int while it fits 32 bits, else as its decimal
  // text, with the same companion either way; reads both forms.
  [[nodiscard]] static bool GetInt64(std::string_view key, int64_t& value);
  static void SetInt64(std::string_view key, int64_t value);
  // As GetInt; an empty stored string also fails.
  [[nodiscard]] static bool GetString(std::string_view key, std::string& value);
  [[nodiscard]] static bool GetString(std::string_view key, std::string_view extraSalt, bool checkIntegrity,
                                      std::string& value);
  static void SetString(std::string_view key, std::string_view value);
  static void SetString(std::string_view key, std::string_view value, std::string_view extraSalt, bool checkIntegrity);

  // MD5 text digest of the text (or the integer's decimal text) followed by HashSalt.
  static bool Hash(std::string_view text, std::string& digest);
  static bool Hash(int value, std::string& digest);

  // Flushes the preference store to storage; false (traced "save_failed") when it could not.
  static bool ApplyChanges();

  static std::string CompanionKey(std::string_view key);
};
