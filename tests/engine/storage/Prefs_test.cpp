/*
 * Writes preferences, restarts the engine on the same data folder and checks what comes back.
 * Values live in memory until Flush writes them to prefs.json, and a restart drops whatever was
 * not flushed. Other tests plant a file by hand to see how damaged, leftover or partly unusable
 * content is handled. A planted file must be in place before the store is first used, because that
 * is when it is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/Prefs.h"
#include "support/TestEngine.h"

using namespace pw;
namespace fs = std::filesystem;

namespace {
// The stream is a temporary, so the file is flushed and closed by the time this returns and can be
// read at once.
void WriteFile(const fs::path& p, const std::string& s) { std::ofstream(p) << s; }
}  // namespace

TEST(Prefs, ValuesSurviveARestartOnlyAfterFlush) {
  pwtest::TestEngine t;
  Prefs::Current().SetInt("sessionsStarted", 3);
  Prefs::Current().SetString("app_language", "ru");
  Prefs::Current().SetString("name", "Ñandú \"quoted\"");
  t.Restart();
  EXPECT_FALSE(Prefs::Current().HasKey("sessionsStarted")) << "nothing is written before Flush";
  Prefs::Current().SetInt("sessionsStarted", 3);
  Prefs::Current().SetString("name", "Ñandú \"quoted\"");
  ASSERT_TRUE(Prefs::Current().Flush());
  t.Restart();
  EXPECT_EQ(Prefs::Current().GetInt("sessionsStarted"), 3);
  EXPECT_EQ(Prefs::Current().GetString("name"), "Ñandú \"quoted\"");
  EXPECT_EQ(Prefs::Current().GetInt("missing", 7), 7);
  for (const auto& e : fs::directory_iterator(t.dataDir())) EXPECT_FALSE(IsAtomicTempName(e.path().filename().string()));
}

TEST(Prefs, AStringThatIsNotUtf8IsFlushedAsAReplacement) {
  pwtest::TestEngine t;
  // C3 opens a two-byte UTF-8 sequence that never ends. JSON text must be valid UTF-8, so the
  // flush writes U+FFFD (EF BF BD) in its place rather than failing and losing the other values.
  Prefs::Current().SetString("teamName", "Bar\xC3");
  ASSERT_TRUE(Prefs::Current().Flush());
  t.Restart();
  EXPECT_EQ(Prefs::Current().GetString("teamName"), "Bar\xEF\xBF\xBD");
}

TEST(Prefs, DamagedFilesAreSetAsideKeepingOlderOnes) {
  pwtest::TestEngine t;
  fs::path file = t.dataDir() / "prefs.json";
  // Three kinds of damage: text that does not parse, a value of the wrong type, and valid JSON
  // whose top level is not an object.
  for (const char* damaged : {"{not json", "{\"ints\": {\"a\": \"text\"}}", "[1, 2]"}) {
    t.Restart();  // release the store before touching its file
    WriteFile(file, damaged);
    t.Restart();
    // This lookup is also what makes the store read the file and move it aside, so it has to come
    // before the check that the file is gone.
    EXPECT_FALSE(Prefs::Current().HasKey("a")) << damaged;
    EXPECT_FALSE(fs::exists(file)) << damaged;
  }
  EXPECT_TRUE(fs::exists(t.dataDir() / "prefs.json.bad"));
  EXPECT_TRUE(fs::exists(t.dataDir() / "prefs.json.bad.1"));
  EXPECT_TRUE(fs::exists(t.dataDir() / "prefs.json.bad.2"));
  std::string first;
  ASSERT_TRUE(ReadWholeFile(t.dataDir() / "prefs.json.bad", first));
  // The first copy took the plain name and later ones took numbers, so the oldest damage is not
  // overwritten.
  EXPECT_EQ(first, "{not json");
  // A file that stays refused start after start keeps only the three newest copies.
  for (int start = 0; start < 5; ++start) {
    t.Restart();
    WriteFile(file, "{still broken " + std::to_string(start));
    t.Restart();
    EXPECT_FALSE(Prefs::Current().HasKey("a"));  // the store reads its file on first use
  }
  std::vector<std::string> copies;
  for (const auto& e : fs::directory_iterator(t.dataDir()))
    if (e.path().filename().string().starts_with("prefs.json.bad")) copies.push_back(e.path().filename().string());
  // Directory order is unspecified; sorting by text matches sorting by number while the suffixes
  // have one digit.
  std::sort(copies.begin(), copies.end());
  // The loop above left .bad, .bad.1 and .bad.2; five more refusals make .3 to .7, and the older
  // ones are dropped. Numbers go on upwards instead of filling gaps, so the highest is the newest.
  EXPECT_EQ(copies, (std::vector<std::string>{"prefs.json.bad.5", "prefs.json.bad.6", "prefs.json.bad.7"}));
  std::string newest;
  ASSERT_TRUE(ReadWholeFile(t.dataDir() / "prefs.json.bad.7", newest));
  EXPECT_EQ(newest, "{still broken 4");
}

TEST(Prefs, ALeftoverTempFileIsIgnored) {
  pwtest::TestEngine t;
  Prefs::Current().SetInt("xpCurrent", 40);
  ASSERT_TRUE(Prefs::Current().Flush());
  // A crash between the temp write and the rename leaves this behind.
  WriteFile(t.dataDir() / "prefs.json.tmp-0a1b2c3d", "{\"ints\": {\"xpCurrent\": 999}}");
  t.Restart();
  EXPECT_EQ(Prefs::Current().GetInt("xpCurrent"), 40);
  // The leftover must not get in the way of a later write either.
  Prefs::Current().SetInt("xpCurrent", 41);
  ASSERT_TRUE(Prefs::Current().Flush());
  t.Restart();
  EXPECT_EQ(Prefs::Current().GetInt("xpCurrent"), 41);
}

TEST(AtomicFile, FailsCleanlyWhenTheFolderCannotBeWritten) {
  std::string err;
  // Nobody can create a folder under /proc, not even root, so the write fails whichever user runs
  // the test.
  EXPECT_FALSE(AtomicWriteFile("/proc/pitchwise-no/x.json", "{}", &err));
  EXPECT_FALSE(err.empty());
}

TEST(Prefs, AnIntegerBeyond32BitsIsDroppedAndTheRestKept) {
  pwtest::TempDir dir;
  WriteFile(dir.path() / "prefs.json",
            R"({"ints": {"ok": 5, "big": 4294967296, "low": -2147483649, "huge": 18446744073709551615, "max": 2147483647},
                "strings": {"s": "x"}})");
  // Capturing starts before the constructor, which reads the file and reports the dropped entries.
  testing::internal::CaptureStderr();
  Prefs p(dir.path() / "prefs.json");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(p.GetInt("ok"), 5);
  EXPECT_EQ(p.GetInt("max"), 2147483647);
  EXPECT_EQ(p.GetString("s"), "x");
  // 4294967296 is 2^32 and would become 0 if cut to 32 bits, -2147483649 is one below the smallest
  // int, and 18446744073709551615 does not fit a signed 64-bit integer either. The largest int,
  // 2147483647, is kept.
  for (const char* k : {"big", "low", "huge"}) EXPECT_FALSE(p.HasKey(k)) << k;
  // One line of output covers all the dropped entries together.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("big"), std::string::npos) << err;
  EXPECT_TRUE(fs::exists(dir.path() / "prefs.json")) << "the file is not set aside for one entry";
}
