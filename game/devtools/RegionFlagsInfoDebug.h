#pragma once
// Developer panel of one region's flags: a row per flag, "True" in green when all its bits are set.
#include <vector>

#include "game/devtools/RegionInfoDebug.h"
#include "game/devtools/RegionInfoDebugRow.h"

class RegionFlagsInfoDebugRow : public RegionInfoDebugRow {
 public:
  using RegionInfoDebugRow::UpdateColor;
  void UpdateColor(bool v) override { color = v ? Green : Red; }
};

class RegionFlagsInfoDebug : public RegionInfoDebug {
 public:
  static const char* FlagName(int index);  // the names of RegionFlags by position, "None" first
  void Awake() override;
  using RegionInfoDebug::SetInfo;
  void SetInfo(int flags);
  const std::vector<RegionInfoDebugRow*> Rows() const override;

  std::vector<RegionFlagsInfoDebugRow> rows;
  std::vector<int> flagValues;
};
