/*
 * Checks that names sort by the collation of the language chosen through Vud, which is set before
 * each sort.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/services/NameOrder.h"
#include "game/services/Vud.h"
#include "support/TestEngine.h"

// Accents and case follow the language's rules, not the bytes of the text.
TEST(NameOrder, SortsByTheLanguagesCollation) {
  pwtest::TestEngine te;
  Vud::ChangeLanguage(SystemLanguage::English, false);
  std::vector<std::string> names = {"zoe", "Émile", "Eliza", "ada", "Bruno", "Ödön", "Oscar", "Ádám"};
  std::sort(names.begin(), names.end(), NameOrder::Ascending{});
  // Byte order would put the capitals before "ada" and the accented names after "zoe", as their
  // UTF-8 bytes lie above ASCII.
  EXPECT_EQ(names, (std::vector<std::string>{"ada", "Ádám", "Bruno", "Eliza", "Émile", "Ödön", "Oscar", "zoe"}));
  EXPECT_LT(NameOrder::Compare("ada", "Bruno"), 0);
  EXPECT_GT(NameOrder::Compare("Bruno", "ada"), 0);
  EXPECT_EQ(NameOrder::Compare("Bruno", "Bruno"), 0);
}

TEST(NameOrder, CyrillicNamesSortInAlphabetOrder) {
  pwtest::TestEngine te;
  Vud::ChangeLanguage(SystemLanguage::Russian, false);
  std::vector<std::string> names = {"Яков", "Борис", "Ёлкин", "Алексей", "Евгений"};
  std::sort(names.begin(), names.end(), NameOrder::Ascending{});
  // Ё comes before А in Unicode, so code point order would put Ёлкин first. Collation ranks it
  // with Е, and the second letters, в before л, decide.
  EXPECT_EQ(names, (std::vector<std::string>{"Алексей", "Борис", "Евгений", "Ёлкин", "Яков"}));
}
