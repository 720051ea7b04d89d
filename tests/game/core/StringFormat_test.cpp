#include "game/core/StringFormat.h"

#include <gtest/gtest.h>

TEST(StringFormat, GameFormats) {
  EXPECT_EQ(StringFormat("{0}", 7), "7");
  EXPECT_EQ(StringFormat("{0:D2}:{1:D2}", 3, 45), "03:45");
  EXPECT_EQ(StringFormat("{0:D2}", -5), "-05");
  EXPECT_EQ(StringFormat("{0:F1}", 2.25), "2.2");
  EXPECT_EQ(StringFormat("{0:F1}", 2.0f), "2.0");
  EXPECT_EQ(StringFormat("{0}-{1}p", 3, 4), "3-4p");
  EXPECT_EQ(StringFormat("({0} - {1})", 1, 2), "(1 - 2)");
  EXPECT_EQ(StringFormat("{0}.{1:000}s", 5, 7), "5.007s");
  EXPECT_EQ(StringFormat("{0}_integrity", "xpCurrent"), "xpCurrent_integrity");
  EXPECT_EQ(StringFormat("pratcise_{0}_title", 12), "pratcise_12_title");
  EXPECT_EQ(StringFormat("{1}{0}{1}", "a", "b"), "bab");
  EXPECT_EQ(StringFormat("{0,4}|{0,-4}|", 7), "   7|7   |");
  EXPECT_EQ(StringFormat("{0:N0}", 1234567), "1,234,567");
  EXPECT_EQ(StringFormat("{0}", 1.5f), "1.5");
  EXPECT_EQ(StringFormat("{0}", true), "True");
}

TEST(StringFormat, BracesAndBadItemsPassThrough) {
  EXPECT_EQ(StringFormat("{{0}} {0}", 1), "{0} 1");
  EXPECT_EQ(StringFormat("{1}", 1), "{1}");
  EXPECT_EQ(StringFormat("{x} {0", 1), "{x} {0");
  EXPECT_EQ(StringFormat("{0:Q}", 1), "Q");
  EXPECT_EQ(StringFormat("no items"), "no items");
}

// The developer overlays' patterns: zero-padded whole part, n decimals, halves to even.
TEST(StringFormat, FixedPatterns) {
  struct Case { const char* format; double value; const char* text; };
  for (const Case& c : {Case{"{0:0.0}", 16.666, "16.7"}, Case{"{0:0.}", 59.9, "60"}, Case{"{0:0.}", 0.5, "0"},
                        Case{"{0:0.}", 2.5, "2"}, Case{"{0:0.000}", 0.42, "0.420"}, Case{"{0:0.00}", 23.456, "23.46"},
                        Case{"{0:00.0}", 3.25, "03.2"}, Case{"{0:0.00}", -0.001, "0.00"}, Case{"{0:0.0}", -1.25, "-1.2"}})
    EXPECT_EQ(StringFormat(c.format, c.value), c.text) << c.format << " " << c.value;
  EXPECT_EQ(StringFormat("{0:0.0x}", 1.0), "0.0x");  // not a pattern: shown as written
}
