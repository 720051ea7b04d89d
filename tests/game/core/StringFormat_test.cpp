#include "game/core/StringFormat.h"

#include <gtest/gtest.h>

#include "support/TestEngine.h"

TEST(StringFormat, GameFormats) {
  EXPECT_EQ(StringFormat("{0}", 7), "7");
  EXPECT_EQ(StringFormat("{0:D2}:{1:D2}", 3, 45), "03:45");
  EXPECT_EQ(StringFormat("{0:D2}", -5), "-05");
  // 2.25 is exact in binary and so a true tie, which goes to the even digit; rounding halves away
  // from zero would give 2.3.
  EXPECT_EQ(StringFormat("{0:F1}", 2.25), "2.2");
  EXPECT_EQ(StringFormat("{0:F1}", 2.0f), "2.0");
  EXPECT_EQ(StringFormat("{0}-{1}p", 3, 4), "3-4p");
  EXPECT_EQ(StringFormat("({0} - {1})", 1, 2), "(1 - 2)");
  EXPECT_EQ(StringFormat("{0}.{1:000}s", 5, 7), "5.007s");
  EXPECT_EQ(StringFormat("{0}_integrity", "xpCurrent"), "xpCurrent_integrity");
  EXPECT_EQ(StringFormat("pratcise_{0}_title", 12), "pratcise_12_title");
  EXPECT_EQ(StringFormat("{1}{0}{1}", "a", "b"), "bab");
  // A positive width pads on the left and a negative one on the right, here to four columns.
  EXPECT_EQ(StringFormat("{0,4}|{0,-4}|", 7), "   7|7   |");
  EXPECT_EQ(StringFormat("{0:N0}", 1234567), "1,234,567");
  EXPECT_EQ(StringFormat("{0}", 1.5f), "1.5");
  EXPECT_EQ(StringFormat("{0}", true), "True");
}

TEST(StringFormat, BracesAndBadItemsPassThrough) {
  EXPECT_EQ(StringFormat("{{0}} {0}", 1), "{0} 1");
  EXPECT_EQ(StringFormat("{1}", 1), "{1}");
  EXPECT_EQ(StringFormat("{x} {0", 1), "{x} {0");
  // An unknown format on a valid argument differs from a bad item: the format text itself is
  // printed and the value is lost.
  EXPECT_EQ(StringFormat("{0:Q}", 1), "Q");
  EXPECT_EQ(StringFormat("no items"), "no items");
}

// The developer overlays' patterns: zero-padded whole part, n decimals, halves to even.
TEST(StringFormat, FixedPatterns) {
  struct Case { const char* format; double value; const char* text; };
  // 0.5 and 2.5 are exact ties that go to the even 0 and 2, as 3.25 and -1.25 do at one decimal.
  // -0.001 rounds to zero and has to lose its sign as well, giving 0.00 and not -0.00.
  for (const Case& c : {Case{"{0:0.0}", 16.666, "16.7"}, Case{"{0:0.}", 59.9, "60"}, Case{"{0:0.}", 0.5, "0"},
                        Case{"{0:0.}", 2.5, "2"}, Case{"{0:0.000}", 0.42, "0.420"}, Case{"{0:0.00}", 23.456, "23.46"},
                        Case{"{0:00.0}", 3.25, "03.2"}, Case{"{0:0.00}", -0.001, "0.00"}, Case{"{0:0.0}", -1.25, "-1.2"}})
    EXPECT_EQ(StringFormat(c.format, c.value), c.text) << c.format << " " << c.value;
  EXPECT_EQ(StringFormat("{0:0.0x}", 1.0), "0.0x");  // not a pattern: shown as written
}

// Counted texts take the form the language's plural rules pick, for the counts where the
// languages differ (Russian has one/few/many; French counts 0 and 1 as one).
TEST(StringFormat, PluralFormsFollowTheTextLanguage) {
  pwtest::TestEngine te;
  const std::string ru = "{0, plural, one {# матч} few {# матча} many {# матчей} other {# матча}}";
  const std::string en = "Win {0, plural, one {# match} other {# matches}} in {1}.";
  // In Russian 21 takes "one" because it ends in 1 without ending in 11, while 12 lies in 11 to 14
  // and takes "many" although it ends in 2. The English rows also check that a plain item after
  // the plural one still gets its argument; the Russian texts simply leave that argument unused.
  struct Case {
    const char* lang;
    const std::string* text;
    int n;
    const char* want;
  } cases[] = {{"ru", &ru, 1, "1 матч"},   {"ru", &ru, 3, "3 матча"},   {"ru", &ru, 5, "5 матчей"},
               {"ru", &ru, 21, "21 матч"}, {"ru", &ru, 12, "12 матчей"}, {"en", &en, 1, "Win 1 match in London."},
               {"en", &en, 0, "Win 0 matches in London."}};
  for (const Case& c : cases) {
    SetTextLanguage(c.lang);
    EXPECT_EQ(StringFormat(*c.text, c.n, "London"), c.want) << c.lang << " " << c.n;
  }
  SetTextLanguage("fr");
  EXPECT_EQ(PluralCategory("fr", 0), "one");
  // The exact =0 form wins over the category; otherwise French would treat 0 as "one" and print "0
  // but".
  EXPECT_EQ(StringFormat("{0, plural, =0 {aucun} one {# but} other {# buts}}", 0), "aucun");
  EXPECT_EQ(StringFormat("{0, plural, one {# but} other {# buts}}", 2), "2 buts");
  // A missing form falls back to "other"; a broken item or a text argument shows as written.
  SetTextLanguage("ru");
  EXPECT_EQ(StringFormat("{0, plural, other {# раз}}", 2), "2 раз");
  EXPECT_EQ(StringFormat("{0, plural, one {x}", 1), "{0, plural, one {x}");
  EXPECT_EQ(StringFormat("{0, plural, one {x} other {y}}", "a"), "{0, plural, one {x} other {y}}");
}
