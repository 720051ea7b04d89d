/*
 * Exercises the store of values that GameData keeps in the preferences, where a checked write adds
 * a second key, the name plus "_integrity", holding the MD5 of the value's text, the extra salt
 * and the fixed salt. The tests that store anything build a TestEngine first, since P() reads the
 * preferences of the current engine. They write through GameData, then read back through it or
 * reach beneath it to look at or alter the raw keys.
 */
#include "game/core/GameData.h"

#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "game/core/Utils.h"
#include "support/TestEngine.h"

namespace {

std::string Md5(std::string_view s) {
  std::string d;
  EXPECT_TRUE(Utils::Md5Sum(s, d));
  return d;
}

pw::Prefs& P() { return pw::Engine::Current().prefs(); }

}  // namespace

TEST(GameData, SaltIsThirtySixCharacters) { EXPECT_EQ(std::string(GameData::HashSalt()).size(), 36u); }

TEST(GameData, SetIntWritesValueAndSaltedCompanion) {
  pwtest::TestEngine te;
  GameData::SetInt("xpCurrent", 250);
  const std::string salt = GameData::HashSalt();
  EXPECT_EQ(P().GetInt("xpCurrent"), 250);
  // The salt appears twice because the short overload uses HashSalt() as its extra salt too; with
  // "pepper" passed, as further down, only the last one remains.
  EXPECT_EQ(P().GetString("xpCurrent_integrity"), Md5("250" + salt + salt));
  int v = -1;
  EXPECT_TRUE(GameData::GetInt("xpCurrent", v));
  EXPECT_EQ(v, 250);
}

TEST(GameData, NegativeIntegersHashTheirSignedText) {
  pwtest::TestEngine te;
  GameData::SetInt("k", -5);
  const std::string salt = GameData::HashSalt();
  EXPECT_EQ(P().GetString("k_integrity"), Md5("-5" + salt + salt));
}

TEST(GameData, EditedValueFailsButReportsRawNumber) {
  pwtest::TestEngine te;
  GameData::SetInt("xpCurrent", 250);
  // This changes the number but leaves the hash made for 250, so the check fails while the caller
  // still receives 9999.
  P().SetInt("xpCurrent", 9999);
  int v = 0;
  EXPECT_FALSE(GameData::GetInt("xpCurrent", v));
  EXPECT_EQ(v, 9999);
  // The next write through the store repairs the companion.
  GameData::SetInt("xpCurrent", 7);
  EXPECT_TRUE(GameData::GetInt("xpCurrent", v));
  EXPECT_EQ(v, 7);
}

TEST(GameData, AbsentAndEmptyValuesFail) {
  pwtest::TestEngine te;
  int i = 5;
  EXPECT_FALSE(GameData::GetInt("never", i));
  EXPECT_EQ(i, 0);
  std::string s = "x";
  EXPECT_FALSE(GameData::GetString("never", s));
  EXPECT_EQ(s, "");
  GameData::SetString("empty", "");
  EXPECT_TRUE(P().HasKey("empty_integrity"));
  EXPECT_FALSE(GameData::GetString("empty", s));
  EXPECT_EQ(s, "");
}

TEST(GameData, UncheckedWritesHaveNoCompanion) {
  pwtest::TestEngine te;
  GameData::SetInt("plain", 3, GameData::HashSalt(), false);
  int v = 0;
  // A checked read needs the companion, so a value written with checking off must also be read
  // with it off.
  EXPECT_FALSE(GameData::GetInt("plain", v));
  EXPECT_TRUE(GameData::GetInt("plain", GameData::HashSalt(), false, v));
  EXPECT_EQ(v, 3);
}

TEST(GameData, StringsAndExtraSaltRoundTrip) {
  pwtest::TestEngine te;
  GameData::SetString("dailyChallengeCycleTimeout", "133512345678900000");
  std::string s;
  EXPECT_TRUE(GameData::GetString("dailyChallengeCycleTimeout", s));
  EXPECT_EQ(s, "133512345678900000");
  GameData::SetInt("salted", 12, "pepper", true);
  const std::string salt = GameData::HashSalt();
  EXPECT_EQ(P().GetString("salted_integrity"), Md5("12pepper" + salt));
  int v = 0;
  EXPECT_TRUE(GameData::GetInt("salted", "pepper", true, v));
  EXPECT_FALSE(GameData::GetInt("salted", v));  // other extra salt
}

TEST(GameData, ApplyChangesPersistsAcrossRuns) {
  pwtest::TestEngine te;
  GameData::SetInt("seasonVersion", 2);
  GameData::ApplyChanges();
  // The value read next can only come from what was saved to the data folder before the restart.
  te.Restart();
  int v = 0;
  EXPECT_TRUE(GameData::GetInt("seasonVersion", v));
  EXPECT_EQ(v, 2);
}
