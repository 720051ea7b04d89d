#pragma once
// The user's edit of one footballer: names and shirt number shown in place of the row's.
#include <string>

#include "engine/nrbf/Binding.h"

class TeamCustomizationPlayer {
 public:
  int Id() const { return id; }
  void Id(int v) { id = v; }
  const std::string& FirstName() const { return firstName; }
  void FirstName(std::string v) { firstName = std::move(v); }
  const std::string& LastName() const { return lastName; }
  void LastName(std::string v) { lastName = std::move(v); }
  int JerseyNumber() const { return jerseyNumber; }
  void JerseyNumber(int v) { jerseyNumber = v; }
  int TeamId() const { return teamId; }
  void TeamId(int v) { teamId = v; }

  void SetPlayer(int playerId, std::string first, std::string last, int jersey, int team) {
    id = playerId;
    firstName = std::move(first);
    lastName = std::move(last);
    jerseyNumber = jersey;
    teamId = team;
  }

  static void DescribeSave(pw::nrbf::ClassDesc<TeamCustomizationPlayer>& d) {
    d.Name("TeamCustomizationPlayer")
        .Field("id", &TeamCustomizationPlayer::id)
        .Field("firstName", &TeamCustomizationPlayer::firstName)
        .Field("lastName", &TeamCustomizationPlayer::lastName)
        .Field("jerseyNumber", &TeamCustomizationPlayer::jerseyNumber)
        .Field("teamId", &TeamCustomizationPlayer::teamId);
  }

 private:
  int id = 0;
  std::string firstName;
  std::string lastName;
  int jerseyNumber = 0;
  int teamId = 0;
};

// What the store reads of one roster line of the team editor.
class IRosterLine {
 public:
  virtual ~IRosterLine() = default;
  virtual int PlayerId() const = 0;
  virtual std::string FirstName() const = 0;
  virtual std::string Surname() const = 0;
  // The typed number; 0 when it is not a number.
  virtual int JerseyNumber() const = 0;
  // Team of the line's footballer row; 0 without one.
  virtual int TeamId() const = 0;
};
