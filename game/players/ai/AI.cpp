/*
 * Builds the match's AI object and answers which weight settings a role gets. CreateMatchAI loads
 * a default and then one asset per listed role; a role whose asset does not load gets no entry, so
 * GetSettingsForPosition falls through to the default for it.
 */
#include "game/players/ai/AI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/content/PlayerRoleNames.h"

AISettings* AI::GetSettingsForPosition(PlayerRolePosition pos, PlayerRoleSide side) const {
  // Position and side must both match; an entry with null settings is passed over and the search
  // goes on.
  for (const AIPositionSetting& s : settings)
    if (s.position == pos && s.side == side && s.settings) return s.settings.get();
  return defaultSettings.get();
}

namespace {
template <class E, size_t N>
std::string NameOf(E e, const EnumName (&names)[N]) {
  for (const EnumName& n : names)
    if (n.second == static_cast<int>(e)) return std::string(n.first);
  // A value that is not in the table adds nothing to the asset name.
  return {};
}
}  // namespace

AI* CreateMatchAI(pw::Transform* parent) {
  auto* ai = pw::GameObject::Create("AI", parent)->AddComponent<AI>();
  ai->updateFrameTimeout = 1;
  ai->useSkipUpdateBall = false;
  ai->skipUpdateBallDistance = 7;
  ai->numBestRegions = 3;
  ai->defaultSettings = AISettings::Load("Default");
  struct Role {
    PlayerRolePosition position;
    PlayerRoleSide side;
  };
  static constexpr Role kRoles[] = {
      {PlayerRolePosition::Goalkeeper, PlayerRoleSide::Center}, {PlayerRolePosition::Defender, PlayerRoleSide::Left},
      {PlayerRolePosition::Defender, PlayerRoleSide::Center},   {PlayerRolePosition::Defender, PlayerRoleSide::Right},
      {PlayerRolePosition::Midfielder, PlayerRoleSide::Left},   {PlayerRolePosition::Midfielder, PlayerRoleSide::Center},
      {PlayerRolePosition::Midfielder, PlayerRoleSide::Right},  {PlayerRolePosition::Attacker, PlayerRoleSide::Left},
      {PlayerRolePosition::Attacker, PlayerRoleSide::Center},   {PlayerRolePosition::Attacker, PlayerRoleSide::Right},
  };
  for (const Role& r : kRoles) {
    // Position comes before side, so Defender and Left give "DefenderLeft"; the asset names must
    // keep that order.
    std::string name = NameOf(r.position, kPlayerRolePositionNames) + NameOf(r.side, kPlayerRoleSideNames);
    if (auto s = AISettings::Load(name)) ai->settings.push_back({r.position, r.side, std::move(s)});
  }
  return ai;
}
