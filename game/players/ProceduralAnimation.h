#pragma once
// Description of one animator state's procedural move: the goalkeepers' saves (stretch, scale,
// catching moment) and the curve-driven turns. Authored per footballer template.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationCurve.h"

class ProceduralAnimation {
 public:
  // The clip curves each curve field reproduces, in field order; for content authors.
  static constexpr const char* XCurveSource = "RootT.x";
  static constexpr const char* YCurveSource = "RootT.y";
  static constexpr const char* ZCurveSource = "RootT.z";
  static constexpr const char* RotXCurveSource = "RootQ.x";
  static constexpr const char* RotYCurveSource = "RootQ.y";
  static constexpr const char* RotZCurveSource = "RootQ.z";
  static constexpr const char* RotWCurveSource = "RootQ.w";

  // Hash of stateName, computed on first use; a later rename needs UpdateHash.
  int32_t StateHash();
  void UpdateHash();
  void SetEventTime(float t) {
    eventTime = t;
    hasEventTime = true;
  }

  const std::string& ClipName() const { return clipName; }
  float EventTime() const { return eventTime; }
  bool HasEventTime() const { return hasEventTime; }
  bool PositionChange() const { return positionChange; }
  const pw::AnimationCurve& XCurve() const { return xCurve; }
  const pw::AnimationCurve& YCurve() const { return yCurve; }
  const pw::AnimationCurve& ZCurve() const { return zCurve; }
  float PositionScale() const { return positionScale; }
  bool SourceIsMirrored() const { return sourceIsMirrored; }
  bool RotationChange() const { return rotationChange; }
  const pw::AnimationCurve& RotXCurve() const { return rotXCurve; }
  const pw::AnimationCurve& RotYCurve() const { return rotYCurve; }
  const pw::AnimationCurve& RotZCurve() const { return rotZCurve; }
  const pw::AnimationCurve& RotWCurve() const { return rotWCurve; }
  float Speed() const { return speed; }
  int TypeParam() const { return typeParam; }
  float BaseDistanceUnit() const { return baseDistanceUnit; }
  float MaxDistance() const { return maxDistance; }
  bool KickinAfterFinish() const { return kickinAfterFinish; }

  // {"stateName", "clipName", "positionScale", "rotationChange", "speed", "typeParam",
  //  "baseDistanceUnit", "maxDistance", ...}; curves as keyed arrays. Throws std::runtime_error.
  static ProceduralAnimation FromJson(const nlohmann::json& j);

  std::string stateName;
  std::string clipName;
  bool hasEventTime = false;
  float eventTime = 0.0f;
  int32_t stateHash = 0;
  bool positionChange = true;
  pw::AnimationCurve xCurve, yCurve, zCurve;
  float positionScale = 1.0f;
  bool sourceIsMirrored = false;
  bool rotationChange = true;
  pw::AnimationCurve rotXCurve, rotYCurve, rotZCurve, rotWCurve;
  float speed = 1.0f;
  int typeParam = 0;
  float baseDistanceUnit = 1.0f;
  float maxDistance = 0.0f;
  bool kickinAfterFinish = false;
};
