#pragma once
// The orders of the older squad page's statistics table. Up sorts from the largest, Down from the
// smallest; each compares its keys in turn (a line without statistics counts 0) and rows equal on
// every key may end in any order.
#include "game/ui/screens/legacy/UserProfileDetailRow.h"

namespace userprofile {
// Negative: x before y.
inline int Key(int x, int y, bool up) { return up ? (x > y ? -1 : (x < y ? 1 : 0)) : (x < y ? -1 : (x > y ? 1 : 0)); }
}  // namespace userprofile

struct UserProfileComparerPointsUp {
  int Compare(const UserProfileDetailRow& x, const UserProfileDetailRow& y) const {
    if (int c = userprofile::Key(x.GetPoints(), y.GetPoints(), true)) return c;
    if (int c = userprofile::Key(x.GetGoals(), y.GetGoals(), true)) return c;
    return userprofile::Key(x.GetAssists(), y.GetAssists(), true);
  }
};
struct UserProfileComparerPointsDown {
  int Compare(const UserProfileDetailRow& x, const UserProfileDetailRow& y) const {
    if (int c = userprofile::Key(x.GetPoints(), y.GetPoints(), false)) return c;
    if (int c = userprofile::Key(x.GetGoals(), y.GetGoals(), false)) return c;
    return userprofile::Key(x.GetAssists(), y.GetAssists(), false);
  }
};
struct UserProfileComparerGoalsUp {
  int Compare(const UserProfileDetailRow& x, const UserProfileDetailRow& y) const {
    if (int c = userprofile::Key(x.GetGoals(), y.GetGoals(), true)) return c;
    return userprofile::Key(x.GetAssists(), y.GetAssists(), true);
  }
};
struct UserProfileComparerGoalsDown {
  int Compare(const UserProfileDetailRow& x, const UserProfileDetailRow& y) const {
    if (int c = userprofile::Key(x.GetGoals(), y.GetGoals(), false)) return c;
    return userprofile::Key(x.GetAssists(), y.GetAssists(), false);
  }
};
struct UserProfileComparerAssistsUp {
  int Compare(const UserProfileDetailRow& x, const UserProfileDetailRow& y) const {
    return userprofile::Key(x.GetAssists(), y.GetAssists(), true);
  }
};
struct UserProfileComparerAssistsDown {
  int Compare(const UserProfileDetailRow& x, const UserProfileDetailRow& y) const {
    return userprofile::Key(x.GetAssists(), y.GetAssists(), false);
  }
};
