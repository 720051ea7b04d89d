#pragma once
// The league order: points, matches played, goal difference, goals scored; before any match
// the clubs' names in the current language's collation. Empty rows (club id 0) and missing rows
// come last and are equal among themselves, so the order is a strict weak ordering.
#include <memory>
#include <vector>

class SeasonProgressTeam;

class SeasonProgressComparer {
 public:
  // Negative when x ranks above y, positive when below, 0 when equal.
  int Compare(const SeasonProgressTeam* x, const SeasonProgressTeam* y) const;
  bool operator()(const std::shared_ptr<SeasonProgressTeam>& x, const std::shared_ptr<SeasonProgressTeam>& y) const {
    return Compare(x.get(), y.get()) < 0;
  }
  // Stable: rows that compare equal keep their order.
  static void Sort(std::vector<std::shared_ptr<SeasonProgressTeam>>& rows);
};
