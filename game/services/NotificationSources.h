#pragma once
// What the reminders read of the modes' progress. The progress holders of the career, the daily
// challenges, the Zeri and the VuD provide these views; the menu hub hands them to Notifications.

class ICareerReminderSource {
 public:
  virtual ~ICareerReminderSource() = default;
  virtual bool LastTrophyIsClaimed() const = 0;
};

// The Zeri or the VuD.
class ICupReminderSource {
 public:
  virtual ~ICupReminderSource() = default;
  // The path node with level id 1 exists in the save and is completed.
  virtual bool FirstNodeCompleted() const = 0;
  virtual bool TrophyIsClaimed() const = 0;
};

class IDailyChallengeReminderSource {
 public:
  virtual ~IDailyChallengeReminderSource() = default;
  virtual bool HasSave() const = 0;
  // The save exists and holds a non-empty player name.
  virtual bool HasName() const = 0;
  // Seconds left in the running cycle; false when the deadline lay more than a day ahead and was
  // moved back in whole days (the caller then stores it with SaveTimeout).
  virtual bool ValidTimeSpan(double& secondsLeft) = 0;
  virtual void SaveTimeout() = 0;
  virtual int CurrentDivision() const = 0;
  virtual int MaxDivision() const = 0;
  // The ladder's first entry; false when the ladder has none.
  virtual bool FirstLadderEntry(bool& isPc, int& roundNum) const = 0;
  // Every challenge of the running cycle is open and completed.
  virtual bool CycleIsComplete() const = 0;
};
