#pragma once
// One preset of the match camera, read from the preset table "Databases/cameraModes".
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

enum class CameraFollowType { Static = 0, Moving = 1, Animated = 2, Relative = 3 };

class CameraMode {
 public:
  CameraFollowType Type() const { return type; }
  float FieldOfView() const { return fieldOfView; }
  int32_t AnimTriggerHash() const { return animTriggerHash; }
  pw::Vector3 RotationOffset() const { return rotationOffset; }
  bool BallFocus() const { return ballFocus; }
  pw::Vector3 DistanceOffset() const { return distanceOffset; }
  bool UseTilt() const { return useTilt; }
  bool UseClamp() const { return useClamp; }
  pw::Vector3 ClampMin() const { return clampMin; }
  pw::Vector3 ClampMax() const { return clampMax; }
  void UpdateHash();
  void SetMinClamp(const pw::Vector3& c) { clampMin = c; }
  void SetMaxClamp(const pw::Vector3& c) { clampMax = c; }

  // The preset list of a table: an array of presets, one per index. Throws nothing: a bad
  // table gives an empty list and `error` says why.
  static std::vector<CameraMode> ListFromJson(const nlohmann::json& j, std::string& error);
  // "Databases/cameraModes"; empty (with a warning) when the table is missing or damaged.
  static std::vector<CameraMode> LoadPresets();

  CameraFollowType type = CameraFollowType::Static;
  std::string animTrigger;
  pw::Vector3 distanceOffset{0.0f};
  pw::Vector3 rotationOffset{0.0f};
  bool useClamp = false;
  bool useTilt = false;
  pw::Vector3 clampMin{0.0f};
  pw::Vector3 clampMax{0.0f};
  float fieldOfView = 0.0f;
  bool ballFocus = false;
  int32_t animTriggerHash = 0;
};
