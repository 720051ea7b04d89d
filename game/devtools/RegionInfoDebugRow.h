/*
 * Keeps a row's text and colour together: SetValue writes the text, then lets an overridable
 * UpdateColor pick the colour.
 */
#pragma once
// One row of a region panel: a label and a value whose colour tells its meaning.
#include <string>

#include "engine/core/Math.h"

class RegionInfoDebugRow {
 public:
  static constexpr const char* ValTrue = "True";
  static constexpr const char* ValFalse = "False";
  static constexpr pw::Color Green{0.2f, 0.9f, 0.25f, 1.0f};
  static constexpr pw::Color Red{0.95f, 0.25f, 0.2f, 1.0f};

  virtual ~RegionInfoDebugRow() = default;
  void SetLabel(const std::string& lb) { SetLabel(lb, "0"); }
  void SetLabel(const std::string& lb, const std::string& v) {
    label = lb;
    val = v;
  }
  void SetValue(int v) {
    val = std::to_string(v);
    UpdateColor(v);
  }
  void SetValue(bool v) {
    val = v ? ValTrue : ValFalse;
    UpdateColor(v);
  }
  // The two overloads are separate virtuals, so a subclass may colour one kind of value and leave
  // the other at baseColor. Overriding one hides the other's name unless a using declaration
  // brings it back.
  virtual void UpdateColor(int) { color = baseColor; }
  virtual void UpdateColor(bool) { color = baseColor; }

  std::string label;
  std::string val;
  pw::Color baseColor{0.85f, 0.85f, 0.85f, 1.0f};
  pw::Color color = baseColor;
};
