#pragma once
// Ascending text order of names (ladder entries, league tables, team lists): the collation rules
// of the game's current language, taken from the collation data the game ships with rather than
// the machine's locales, so every machine sorts the same way.
#include <string_view>

class NameOrder {
 public:
  NameOrder() = delete;

  // Negative when `a` comes first, 0 when the two sort as equal, positive when `b` comes first.
  static int Compare(std::string_view a, std::string_view b);
  static bool Less(std::string_view a, std::string_view b) { return Compare(a, b) < 0; }

  // A comparer object for std::sort and ordered containers.
  struct Ascending {
    bool operator()(std::string_view a, std::string_view b) const { return Less(a, b); }
  };
};
