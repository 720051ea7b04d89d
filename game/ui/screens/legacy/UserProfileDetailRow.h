#pragma once
// One footballer's line of the older squad page: shirt with number, name, optional flag and
// role, and (in the detailed table) matches, goals, assists and points of the competition.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pw::ui {
class Image;
class Text;
}  // namespace pw::ui
class FormationPosition;
class NationalityDefinition;
class PlayerStats;
class TeamDefinition;
class TeamPlayerDefinition;
class TeamStats;

class UserProfileDetailRow : public pw::Component {
 public:
  static constexpr pw::Color GoalkeeperColor = pw::Color::FromBytes(208, 255, 0, 255);

  // Black on a light shirt, white on a dark one.
  static pw::Color NumberColor(const pw::Color& shirt);
  // "First LAST"; "LAST" with no first name; "Surname" stands in for a missing last name.
  static std::string DisplayName(const std::string& first, const std::string& last);

  void Setup(int iNum, const TeamDefinition* teamData, const TeamPlayerDefinition& playerData,
             const NationalityDefinition* nat, const FormationPosition* pos, const TeamStats* ts);
  // Background alpha by line: 0.25 odd, 0.125 even.
  void SetGradient(int iNum);
  int GetGoals() const;
  int GetAssists() const;
  int GetPoints() const { return GetGoals() + GetAssists(); }
  const PlayerStats* Stats() const { return playerStats.get(); }
  int PlayerId() const { return _playerId; }

  pw::Ref<pw::ui::Image> bg, dress, nationality;
  pw::Ref<pw::ui::Text> num, playerName, position, matchesPlayed, goals, assists, points;
  std::shared_ptr<PlayerStats> playerStats;
  pw::Color goalkeeperColor = GoalkeeperColor;

 private:
  int _playerId = 0;
};
