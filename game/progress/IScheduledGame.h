#pragma once
// Read-only view of a scheduled match that the season and tournament screens keep as their next
// match: a season fixture (round, home club, away club) or a knock-out tie (stage, first team,
// second team).
class IScheduledGame {
 public:
  virtual ~IScheduledGame() = default;
  virtual int Round() const = 0;
  virtual int HomeTeamId() const = 0;
  virtual int AwayTeamId() const = 0;
};
