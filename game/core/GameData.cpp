/*
 * Keeps game values in the current engine's preferences beside a salted digest, and checks that
 * digest on read. Setters write the value first and its companion second; getters read the value,
 * turn it back into the same text and let Matches compare digests. Writer and reader must
 * therefore agree on the text form, the extra salt and the integrity flag.
 */
#include "game/core/GameData.h"

#include <charconv>
#include <climits>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/storage/Prefs.h"
#include "game/core/Utils.h"

#ifndef PW_HASH_SALT
#define PW_HASH_SALT "c4a1e97b-3f52-4d8e-b06a-92d7f1e3a5c8"
#endif
// sizeof counts the closing NUL, hence 37 for 36 characters.
static_assert(sizeof(PW_HASH_SALT) == 37, "PW_HASH_SALT must be 36 characters");

namespace {

// Fetched on each call instead of being kept, so it follows the engine that is current at that
// moment.
pw::Prefs& Store() { return pw::Engine::Current().prefs(); }

// Rebuilds the text exactly as WriteCompanion does: value, extra salt, then the HashSalt that Hash
// appends. A failed digest counts as a mismatch.
bool Matches(std::string_view valueText, std::string_view extraSalt, std::string_view key) {
  std::string companion = Store().GetString(GameData::CompanionKey(key));
  if (companion.empty()) return false;
  std::string text(valueText);
  if (!extraSalt.empty()) text.append(extraSalt);
  std::string digest;
  return GameData::Hash(text, digest) && digest == companion;
}

void WriteCompanion(std::string_view valueText, std::string_view extraSalt, std::string_view key) {
  std::string text(valueText);
  if (!extraSalt.empty()) text.append(extraSalt);
  std::string digest;
  if (GameData::Hash(text, digest)) Store().SetString(GameData::CompanionKey(key), digest);
}

}  // namespace

const char* GameData::HashSalt() { return PW_HASH_SALT; }

// PrefsHashFormat filled in; spelled out because every checked read builds this key.
std::string GameData::CompanionKey(std::string_view key) {
  std::string k;
  // Ten is the length of "_integrity", so the key is built with one reservation.
  k.reserve(key.size() + 10);
  k.append(key);
  k.append("_integrity");
  return k;
}

bool GameData::Hash(std::string_view text, std::string& digest) {
  std::string salted(text);
  salted.append(HashSalt());
  return Utils::Md5Sum(salted, digest);
}

bool GameData::Hash(int value, std::string& digest) { return Hash(std::to_string(value), digest); }

// Passes HashSalt as the extra salt, and Hash appends it again: a stored 7 is hashed as "7", salt,
// salt. SetInt does the same, and changing either side would stop stored companions from matching.
bool GameData::GetInt(std::string_view key, int& value) { return GetInt(key, HashSalt(), true, value); }

bool GameData::GetInt(std::string_view key, std::string_view extraSalt, bool checkIntegrity, int& value) {
  value = Store().GetInt(key, 0);
  if (!checkIntegrity) return true;
  return Matches(std::to_string(value), extraSalt, key);
}

void GameData::SetInt(std::string_view key, int value) { SetInt(key, value, HashSalt(), true); }

void GameData::SetInt(std::string_view key, int value, std::string_view extraSalt, bool checkIntegrity) {
  Store().SetInt(key, value);
  if (checkIntegrity) WriteCompanion(std::to_string(value), extraSalt, key);
}

bool GameData::GetInt64(std::string_view key, int64_t& value) {
  value = 0;
  // A key that exists but reads as an empty string is taken to hold the int form.
  if (Store().HasKey(key) && Store().GetString(key, "").empty()) {
    int narrow = 0;
    // Read into a local so that a failed check leaves value at 0, not at the rejected number.
    if (!GetInt(key, narrow)) return false;
    value = narrow;
    return true;
  }
  std::string text;
  if (!GetString(key, text)) return false;
  int64_t wide = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), wide);
  // The whole text must be one number in range; "12x" fails.
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  value = wide;
  return true;
}

void GameData::SetInt64(std::string_view key, int64_t value) {
  // 2147483647 still goes in as an int, 2147483648 as text.
  if (value >= INT32_MIN && value <= INT32_MAX) SetInt(key, static_cast<int>(value));
  else SetString(key, std::to_string(value));
}

bool GameData::GetString(std::string_view key, std::string& value) { return GetString(key, HashSalt(), true, value); }

bool GameData::GetString(std::string_view key, std::string_view extraSalt, bool checkIntegrity, std::string& value) {
  value = Store().GetString(key, "");
  if (!checkIntegrity) return true;
  if (value.empty()) return false;
  return Matches(value, extraSalt, key);
}

void GameData::SetString(std::string_view key, std::string_view value) { SetString(key, value, HashSalt(), true); }

void GameData::SetString(std::string_view key, std::string_view value, std::string_view extraSalt,
                         bool checkIntegrity) {
  Store().SetString(key, value);
  if (checkIntegrity) WriteCompanion(value, extraSalt, key);
}

bool GameData::ApplyChanges() { return Store().Flush(); }
