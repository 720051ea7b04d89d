/*
 * Turns formation JSON into slots and hands out pointers to the filled ones. Load fetches the
 * document and passes it to FromJson, which checks each entry through the two helpers and stores
 * it under its array index. One bad entry rejects the whole formation and leaves it empty.
 */
#include "game/devtools/AITeamFormation.h"

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"

namespace {
// The index of the matching name is cast straight to the enum, so the list must follow the enum's
// numeric order: "Defender" is third in the type list and becomes value 2.
template <class E>
bool EnumByName(const nlohmann::json& j, const char* key, std::initializer_list<const char*> names, E& out) {
  // A missing key is accepted and leaves out at the caller's default; a key with an unknown name
  // or a non-string value is an error.
  if (!j.contains(key)) return true;
  if (!j[key].is_string()) return false;
  int i = 0;
  for (const char* n : names) {
    if (j[key].get<std::string>() == n) {
      out = static_cast<E>(i);
      return true;
    }
    ++i;
  }
  return false;
}

bool Point(const nlohmann::json& j, const char* key, pw::Vector3& out) {
  if (!j.contains(key) || !j[key].is_array() || j[key].size() != 3) return false;
  for (int i = 0; i < 3; ++i) {
    // A bad third number returns with x and y already written, so callers must drop the point on
    // false.
    if (!j[key][i].is_number()) return false;
    out[i] = j[key][i].get<float>();
  }
  return true;
}
}  // namespace

// The pointer reaches into the positions vector, so it must not be kept across a reload or any
// change to that vector.
const TeamFormationPosition* AITeamFormation::Position(int index) const {
  if (index < 0 || index >= static_cast<int>(positions.size()) || !positions[static_cast<size_t>(index)]) return nullptr;
  return &*positions[static_cast<size_t>(index)];
}

std::vector<const TeamFormationPosition*> AITeamFormation::Positions() const {
  std::vector<const TeamFormationPosition*> out;
  for (const auto& p : positions)
    if (p) out.push_back(&*p);
  return out;
}

bool AITeamFormation::FromJson(const nlohmann::json& j, AITeamFormation& out, std::string& error) {
  out.positions.clear();
  if (!j.is_object() || !j.contains("positions") || !j["positions"].is_array()) {
    error = "no \"positions\" array";
    return false;
  }
  for (size_t i = 0; i < j["positions"].size(); ++i) {
    const nlohmann::json& e = j["positions"][i];
    if (e.is_null()) {
      // A null entry still takes a place, otherwise later slots would shift and no longer match
      // their players' numbers.
      out.positions.emplace_back();
      continue;
    }
    TeamFormationPosition p;
    if (!e.is_object() ||
        !EnumByName(e, "type", {"Unknown", "Goalkeeper", "Defender", "Midfielder", "Attacker"}, p.type) ||
        !EnumByName(e, "side", {"Unknown", "Left", "Center", "Right"}, p.side) ||
        !Point(e, "defendingPosition", p.defendingPosition) || !Point(e, "attackingPosition", p.attackingPosition)) {
      error = "position " + std::to_string(i) + " is not a type, a side and two [x, y, z] points";
      out.positions.clear();
      return false;
    }
    out.positions.emplace_back(p);
  }
  return true;
}

bool AITeamFormation::Load(std::string_view path, AITeamFormation& out, std::string& error) {
  std::optional<nlohmann::json> j = pw::Resources::LoadJson(path);
  if (!j) {
    // Here out keeps its former content, whereas a failure inside FromJson empties it.
    error = "no formation " + std::string(path);
    return false;
  }
  if (!FromJson(*j, out, error)) {
    error = std::string(path) + ": " + error;
    return false;
  }
  return true;
}
