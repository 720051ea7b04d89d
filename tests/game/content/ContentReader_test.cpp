/*
 * Reads small JSON rows through a new ContentReader per case and checks that numbers too large,
 * negative or fractional for their field become errors naming the table.
 */
#include "game/content/ContentReader.h"

#include <gtest/gtest.h>

using json = nlohmann::json;

TEST(ContentReader, NumbersAreRangeCheckedBeforeNarrowing) {
  struct Case {
    const char* row;
    bool ok;
  };
  // Some values would look valid if cut to 32 bits: 4294967297 is 2^32 + 1 and would wrap to 1,
  // the one known enum value, while 4294967296 would wrap to 0.
  const Case cases[] = {
      {R"({"n": 2147483647, "c": [255, 0, 0], "e": 1, "f": 3, "a": [1, -2]})", true},
      {R"({"n": 2147483648})", false},
      {R"({"n": -2147483649})", false},
      {R"({"n": 18446744073709551615})", false},
      {R"({"c": [4294967296, 0, 0]})", false},
      {R"({"c": [256, 0, 0]})", false},
      {R"({"c": [-1, 0, 0]})", false},
      {R"({"c": [1.5, 0, 0]})", false},
      {R"({"e": 4294967297})", false},
      {R"({"f": 8589934592})", false},
      {R"({"a": [1, 4294967296]})", false},
  };
  static constexpr EnumName kNames[] = {{"One", 1}};
  for (const Case& c : cases) {
    ContentReader r("Databases/sample");
    r.SetRow("samples", 0);
    json row = json::parse(c.row);
    r.Int(row, "n", 0);
    r.Colour(row, "c", pw::Color::White());
    r.EnumValue(row, "e", 1, kNames);
    r.Flags(row, "f", kNames);
    r.IntArray(row, "a");
    EXPECT_EQ(r.ok(), c.ok) << c.row;
    if (!c.ok) {
      // Must stop the test here when it fails, as the next line indexes the first error.
      ASSERT_FALSE(r.errors().empty());
      EXPECT_NE(r.errors()[0].find("samples"), std::string::npos) << r.errors()[0];
    }
  }
}
