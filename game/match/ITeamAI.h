#pragma once
// What a team asks of the AI driver on its own scene object (the team AI).
class Team;
class AI;

class ITeamAI {
 public:
  virtual ~ITeamAI() = default;
  virtual void Setup(Team* team) = 0;
  // The match's AI settings.
  virtual void SetAI(AI* settings) = 0;
  // All footballers of the team exist.
  virtual void SetupPlayers() = 0;
  // Play starts: the driver begins its turns.
  virtual void InitAI() = 0;
};
