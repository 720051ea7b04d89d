#pragma once
// Recorded penalty flights: one sample per launch elevation and shot power.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/match/KeyedCurve.h"

class TrajectorySample {
 public:
  TrajectorySample() = default;
  TrajectorySample(float a, float p, float d, KeyedCurve cX, KeyedCurve cY)
      : angleY(a), shotPower(p), distance(d), curveX(std::move(cX)), curveY(std::move(cY)) {}
  // Time of the height curve's last key.
  float Duration();

  float angleY = 0.0f;     // launch elevation, degrees
  float shotPower = 0.0f;  // 0 to 1
  float distance = 0.0f;   // kick spot to resting point
  KeyedCurve curveX;       // horizontal distance over time
  KeyedCurve curveY;       // height over time

 private:
  float _fDuration = 0.0f;
};

class TrajectoryQuery;

// The recorded flights of every grid point (the penalty trajectory asset).
class TrajectorySampleData {
 public:
  void AddData(std::shared_ptr<TrajectorySample> s) { data.push_back(std::move(s)); }
  void Clear() { data.clear(); }
  std::shared_ptr<TrajectorySample> LastData() const { return data.empty() ? nullptr : data.back(); }
  // Selects the up to four samples around an elevation (degrees) and a power.
  void QueryData(float angle, float shotPower, TrajectoryQuery& query) const;

  std::string ToJsonText() const;
  // Nullptr with a message when the text is not a sample asset.
  static std::shared_ptr<TrajectorySampleData> FromJsonText(const std::string& text, std::string* error = nullptr);
  // The shipped asset ("Trajectories/penalty_samples"), or nullptr when it is missing or damaged;
  // parsed once per run and shared by every ball of the run (they only query it).
  static std::shared_ptr<TrajectorySampleData> LoadDefault();
  static constexpr const char* DefaultResource = "Trajectories/penalty_samples";

  std::vector<std::shared_ptr<TrajectorySample>> data;
  float shotDelta = 0.05f;
  float angleDelta = 5.0f;

 private:
  static std::shared_ptr<TrajectorySampleData> ParseDefault();
};

// Orders present samples by elevation then power; missing ones go last.
struct QueryDataComparer {
  int Compare(const TrajectorySample* a, const TrajectorySample* b) const;
};

class TrajectoryQuery {
 public:
  static constexpr int QueryLength = 4;
  void Setup(float a, float p) {
    angle = a;
    power = p;
  }
  bool Add(std::shared_ptr<TrajectorySample> s);
  void Clear();
  void Sort();
  int Size() const { return current; }
  // Interpolated distance (axis 0) or height (axis 1) at time t; false when the flight is over.
  bool Query(float t, int axis, float& result, bool tIsNormalized);
  bool QueryX(float t, float& result, bool tIsNormalized = false) { return Query(t, 0, result, tIsNormalized); }
  bool QueryY(float t, float& result, bool tIsNormalized = false) { return Query(t, 1, result, tIsNormalized); }

  std::array<std::shared_ptr<TrajectorySample>, QueryLength> query{};
  float powerLerp = 0.0f;
  float angleLerp = 0.0f;
  bool anglesAreSame = false;
  int current = 0;
  float angle = 0.0f;
  float power = 0.0f;
};
