/*
 * Turns the preset table into a list of camera presets. LoadPresets fetches the JSON and hands it
 * to ListFromJson, which reads each row through ReadType and ReadVector and gives up at the first
 * row they refuse. The reason travels back as text, which LoadPresets logs. Trigger hashes are not
 * filled on this path, so UpdateHash has to run before an animated preset is used.
 */
#include "game/match/CameraMode.h"

#include <nlohmann/json.hpp>

#include "engine/anim/AnimHash.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

void CameraMode::UpdateHash() { animTriggerHash = animTrigger.empty() ? 0 : pw::AnimHash(animTrigger); }

namespace {
// An absent key counts as success and leaves the default in `out`; a key that is present must hold
// exactly three numbers.
bool ReadVector(const nlohmann::json& j, const char* key, pw::Vector3& out, std::string& error) {
  if (!j.contains(key)) return true;
  const auto& v = j.at(key);
  if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
    error = std::string("\"") + key + "\" must be three numbers";
    return false;
  }
  out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
  return true;
}

bool ReadType(const nlohmann::json& j, CameraFollowType& out, std::string& error) {
  static const char* const names[] = {"Static", "Moving", "Animated", "Relative"};
  const std::string t = j.value("type", std::string("Static"));
  for (int i = 0; i < 4; ++i)
    if (t == names[i]) {
      // The position in the list becomes the enum value, so both must keep the same order.
      out = static_cast<CameraFollowType>(i);
      return true;
    }
  error = "unknown type \"" + t + "\"";
  return false;
}
}  // namespace

std::vector<CameraMode> CameraMode::ListFromJson(const nlohmann::json& j, std::string& error) {
  std::vector<CameraMode> list;
  // Accepts either a bare array or an object with "presets". An object without that key falls
  // through and is refused as not being an array.
  const nlohmann::json* rows = j.is_object() && j.contains("presets") ? &j.at("presets") : &j;
  if (!rows->is_array()) {
    error = "the presets must be an array";
    return {};
  }
  for (size_t i = 0; i < rows->size(); ++i) {
    const auto& r = (*rows)[i];
    CameraMode m;
    std::string why;
    bool ok = r.is_object() && ReadType(r, m.type, why) && ReadVector(r, "distanceOffset", m.distanceOffset, why) &&
              ReadVector(r, "rotationOffset", m.rotationOffset, why) && ReadVector(r, "clampMin", m.clampMin, why) &&
              ReadVector(r, "clampMax", m.clampMax, why);
    if (ok) {
      // value() uses its default only for an absent key; a present field of the wrong type throws.
      try {
        m.animTrigger = r.value("animTrigger", std::string());
        m.useClamp = r.value("useClamp", false);
        m.useTilt = r.value("useTilt", false);
        m.fieldOfView = r.value("fieldOfView", 0.0f);
        m.ballFocus = r.value("ballFocus", false);
      } catch (const nlohmann::json::exception&) {
        ok = false;
        why = "a field has the wrong type";
      }
    }
    if (!ok) {
      error = "preset " + std::to_string(i) + ": " + (why.empty() ? "not an object" : why);
      // Presets are addressed by index, so dropping just the bad row would shift all those after
      // it.
      return {};
    }
    list.push_back(std::move(m));
  }
  return list;
}

std::vector<CameraMode> CameraMode::LoadPresets() {
  auto j = pw::Resources::LoadJson("Databases/cameraModes");
  if (!j) return {};
  std::string error;
  auto list = ListFromJson(*j, error);
  if (!error.empty()) pw::Log::Warn("Databases/cameraModes: " + error);
  return list;
}
