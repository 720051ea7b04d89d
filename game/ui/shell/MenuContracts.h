#pragma once
// What the hub needs of the screens and overlays other folders build. A mode screen (a GameMode)
// implements the interface of its mode; the hub skips a screen lacking one. The overlays reach
// the hub through IMenuOverlays; without one an overlay request is traced and routing goes on.
#include <memory>

class CareerProgress;
class DailyChallengeProgress;
class CopaProgress;
class VuDProgress;
class SeasonProgress;
class SeasonSchedule;
class TournamentProgress;
class AchievementProgress;

class ICareerScreen {
 public:
  virtual ~ICareerScreen() = default;
  virtual void Setup(std::shared_ptr<CareerProgress> progress, bool blockAnim) = 0;
  virtual bool BlockAnimation() const = 0;
  virtual void SetBlockAnimation(bool block) = 0;
  virtual bool DelayReward() const = 0;
};

class IDailyChallengesScreen {
 public:
  virtual ~IDailyChallengesScreen() = default;
  virtual void Setup(std::shared_ptr<DailyChallengeProgress> progress) = 0;
  virtual bool BlockAnimation() const = 0;
};

class ICopaScreen {
 public:
  virtual ~ICopaScreen() = default;
  virtual void Setup(std::shared_ptr<CopaProgress> progress) = 0;
};

class IVuDScreen {
 public:
  virtual ~IVuDScreen() = default;
  virtual void Setup(std::shared_ptr<VuDProgress> progress) = 0;
};

class ISeasonScreen {
 public:
  virtual ~ISeasonScreen() = default;
  virtual void Setup(int club, std::shared_ptr<SeasonProgress> progress, std::shared_ptr<SeasonSchedule> schedule) = 0;
  virtual void Clear() = 0;
};

class ITournamentScreen {
 public:
  virtual ~ITournamentScreen() = default;
  virtual void Setup(std::shared_ptr<TournamentProgress> progress, int nation) = 0;
  virtual void Clear() = 0;
};

class ILevelsDebugScreen {
 public:
  virtual ~ILevelsDebugScreen() = default;
  virtual void Setup() = 0;
};

// The mode-cards window.
class IModesWindow {
 public:
  virtual ~IModesWindow() = default;
  virtual void Init() = 0;
  virtual void Setup() = 0;
  virtual bool BlockInput() const = 0;
};

// The home buttons window.
class IMainButtonsWindow {
 public:
  virtual ~IMainButtonsWindow() = default;
  virtual void Setup(std::shared_ptr<CareerProgress> progress) = 0;
  virtual void SetBlockAnimation(bool block) = 0;
};

// The achievements window: every change of achievement progress in the menu goes through it.
class IAchievementsWindow {
 public:
  virtual ~IAchievementsWindow() = default;
  virtual void SetupProgress(std::shared_ptr<AchievementProgress> progress) = 0;
  virtual void UpdateAchievementProgress(int achievementId, bool save) = 0;
  virtual void CompleteAchievementStage(int achievementId, bool save) = 0;
  virtual void ResetAchievementStageProgress(int achievementId, bool save) = 0;
  virtual bool BlockInput() const = 0;
};

// The celebration overlays; each returns false when it could not be shown.
class IMenuOverlays {
 public:
  virtual ~IMenuOverlays() = default;
  virtual bool LevelUp(int claimed, int current) = 0;
  virtual bool RewardScreen(int trophyId) = 0;
  virtual bool CupFinished(int finishCode) = 0;
};
