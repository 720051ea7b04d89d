/*
 * Shows one region's flag word as rows of true or false. Awake builds rows and flagValues side by
 * side and SetInfo pairs them by index, so the two must stay equal in length.
 */
#include "game/devtools/RegionFlagsInfoDebug.h"

#include <iterator>

namespace {
constexpr const char* kNames[] = {"None",          "TEAMON_FLAG",         "TEAMNEIGHBOUR_FLAG", "ENEMYON_FLAG",
                                  "ENEMYNEIGHBOUR_FLAG", "TEAMFOV_FLAG",  "ENEMYFOV_FLAG",      "MOVERANGE_FLAG",
                                  "ENEMYWITHBALL_FLAG", "MY_FOV",         "BALL_TRAJECTORY",    "BALL_TARGET",
                                  "BALL_CURRENT",  "GOAL_FLAG",           "ENEMYGOALKEEPER_FLAG", "MOVESUBRANGE_FLAG",
                                  "ENEMYTOGOALIE_FLAG", "ENEMYTOBALL_FLAG"};
}  // namespace

const char* RegionFlagsInfoDebug::FlagName(int i) {
  return i >= 0 && i < static_cast<int>(std::size(kNames)) ? kNames[i] : "";
}

void RegionFlagsInfoDebug::Awake() {
  if (header.empty()) header = "Region flags";
  rows.clear();
  flagValues.clear();
  // Skips "None", which has no bit, and gives the other names their bit by position: index 1 tests
  // 1, index 4 tests 8. Reordering kNames therefore changes which bit a row reads.
  for (int i = 1; i < static_cast<int>(std::size(kNames)); ++i) {
    RegionFlagsInfoDebugRow r;
    r.SetLabel(kNames[i]);
    rows.push_back(r);
    flagValues.push_back(1 << (i - 1));
  }
}

void RegionFlagsInfoDebug::SetInfo(int flags) {
  for (size_t i = 0; i < rows.size(); ++i) rows[i].SetValue((flags & flagValues[i]) == flagValues[i]);
}

const std::vector<RegionInfoDebugRow*> RegionFlagsInfoDebug::Rows() const {
  std::vector<RegionInfoDebugRow*> out;
  for (const auto& r : rows) out.push_back(const_cast<RegionFlagsInfoDebugRow*>(&r));
  return out;
}
