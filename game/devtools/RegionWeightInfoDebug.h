#pragma once
// Developer panel of one region's weight terms: a row per cause, green at 1 or more, red below 0.
#include <vector>

#include "game/devtools/RegionInfoDebug.h"
#include "game/devtools/RegionInfoDebugRow.h"

class RegionWeightInfoDebugRow : public RegionInfoDebugRow {
 public:
  using RegionInfoDebugRow::UpdateColor;
  void UpdateColor(int v) override { color = v >= 1 ? Green : (v < 0 ? Red : baseColor); }
};

class RegionWeightInfoDebug : public RegionInfoDebug {
 public:
  static const char* TypeName(int index);  // the names of RegionWeightType by position, "All" first
  void Awake() override;
  void SetInfo(const Region& r) override;
  const std::vector<RegionInfoDebugRow*> Rows() const override;

  std::vector<RegionWeightInfoDebugRow> rows;
};
