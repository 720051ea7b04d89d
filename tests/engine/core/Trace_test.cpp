/*
 * Writes records with malformed UTF-8 in values and in a key, then reads them back to check that
 * the bad bytes became U+FFFD and the lines are still valid JSON.
 */
#include "engine/core/Trace.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TestEngine.h"

TEST(Trace, TextThatIsNotUtf8IsWrittenAsAReplacementAndTheLineParses) {
  pwtest::TempDir dir;
  const auto path = dir.path() / "trace.jsonl";
  {
    pw::Trace trace(path.string());
    // C3 opens a two-byte sequence whose second byte is cut off.
    EXPECT_NO_THROW(trace.Record("odd_text", {{"cut", std::string("caf\xC3", 4)}, {"byte", "x\xFF"}, {"\xFE", 1}}));
    trace.Record("after", {});
  }
  std::ifstream in(path);
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  auto j = nlohmann::json::parse(line);
  EXPECT_EQ(j["cut"], "caf\xEF\xBF\xBD");
  EXPECT_EQ(j["byte"], "x\xEF\xBF\xBD");
  EXPECT_EQ(j["\xEF\xBF\xBD"], 1);
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_EQ(nlohmann::json::parse(line)["event"], "after");
}
