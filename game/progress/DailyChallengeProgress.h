#pragma once
// The daily challenges' progress holder: cycles of five challenges and a special-mode match, the
// ladder, and the cycle's deadline (in the stored value "dailyChallengeCycleTimeout", as decimal
// digits of a file time).
#include <memory>
#include <string>
#include <vector>

#include "game/progress/DailyChallengeProgressSave.h"
#include "game/progress/IGameModeProgress.h"

class DailyChallengeProgress : public IGameModeProgress {
 public:
  using SaveRoot = std::shared_ptr<DailyChallengeProgressSave>;
  static constexpr int MaxRound = 5;
  static constexpr int LadderSize = 11;

  const SaveRoot& Save() const { return save; }
  SaveRoot Create();
  // The saved state, else (no file, or one set aside) a new empty one, saved, as the menu does;
  // false when that could not be saved.
  bool LoadOrCreate();
  bool HasName() const { return save && !save->PlayerName().empty(); }
  // Every non-empty position of the cycle is open and completed (false without positions).
  bool CycleIsComplete() const;
  bool GetProgressById(int challengeId, std::shared_ptr<DailyChallengeCycleItem>& item) const;
  // Opens the next challenge of the chain; when `lastLevelId` sat in positions 0 to 3 the
  // computer entries then play the round after the player's next one.
  bool ContinueProgress(int lastLevelId);
  // Opens the special match once every challenge is done and the player leads the ladder.
  bool UpdateSpecialNode();
  // Every challenge's best score (halved in a double-reward cycle) is exactly its top rank's.
  bool IsFullPointCycle() const;
  void PlayRound(int roundNum);
  void PlayCycle();

  bool SaveProgress() override { return SaveProgress(false); }
  bool SaveProgress(bool saveTimeout);
  void SaveTimeout();
  void SaveTimeout(int64_t fileTime);
  bool LoadProgress(bool force) override;

  // What the callers do, in their order:
  // The player entered a ladder name: name, a cycle of the given challenges (and special match,
  // when above 0), a new ladder, saved with the deadline.
  void StartWithName(const std::string& name, const std::vector<int>& challengeIds, int specialLevelId);
  // A new cycle of the given challenges and special match (0: none).
  void NewCycle(const std::vector<int>& challengeIds, int specialLevelId, bool doubleRewards);
  // A new ladder of 11: the player and ten computer entries; the computer plays round 1.
  void NewLadder();
  // A challenge played with `points` earned (0 for a failed attempt): recorded on its open cycle
  // entry and the player's ladder entry, the chain continued after a first win, the special match
  // opened when due, saved. False, changing nothing, when the challenge is not open in the cycle;
  // false too when the save failed.
  bool ChallengePlayed(int levelId, int points, bool won);
  // The special-mode match won: its open entry is completed and saved; false otherwise (and when
  // the save failed).
  bool SpecialMatchWon();

  // A loaded state the holder can use: a ladder division of 0 to 4.
  static bool Validate(const SaveRoot& root, std::string& why);

 private:
  SaveRoot save;
  bool _loaded = false;
};
