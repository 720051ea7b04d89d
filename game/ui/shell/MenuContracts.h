#pragma once
// What the hub needs of the screens and overlays other folders build. A mode screen (a GameMode)
// implements the interface of its mode; the hub skips a screen lacking one. The overlays reach
// the hub through IMenuOverlays; without one an overlay request is traced and routing goes on.
#include <memory>
#include <string>

#include "game/content/GameType.h"
#include "game/content/TeamEnums.h"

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
  // The career club changed (or the picker was left): the map refreshes its team.
  virtual void UpdateSelectedTeam() = 0;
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
  // A new Zeri nation: the map builds its group or knock-out stage for it and saves.
  virtual void UpdateSelectedTeam() = 0;
};

class IVuDScreen {
 public:
  virtual ~IVuDScreen() = default;
  virtual void Setup(std::shared_ptr<VuDProgress> progress) = 0;
  // A new VuD club: the map builds its knock-out stage for it and saves.
  virtual void UpdateSelectedTeam() = 0;
};

class ISeasonScreen {
 public:
  virtual ~ISeasonScreen() = default;
  virtual void Setup(int club, std::shared_ptr<SeasonProgress> progress, std::shared_ptr<SeasonSchedule> schedule) = 0;
  virtual void Clear() = 0;
  // Plays the next fixture (the older preview and squad page call it).
  virtual void PlayMatch() {}
  // The season table's detail view and its close.
  virtual bool IsDetailView() const { return false; }
  virtual void ExpandTableCloseClicked() {}
};

// The map screens (daily challenges, Zeri, VuD) put away and bring back for a match preview
// keeping their node selection and scroll position.
class IMapScreen {
 public:
  virtual ~IMapScreen() = default;
  virtual void HideWithoutReset() = 0;
  virtual void ShowWithoutReset() = 0;
  virtual void SetBlockAnimation(bool block) = 0;
};

// The quick-match screen; its preview form shows kits, stadium and rules before a mode's match.
class IQuickMatchScreen {
 public:
  virtual ~IQuickMatchScreen() = default;
  virtual void SetupQuickMatch() = 0;
  virtual void SetupMatchPreview(GameType type, int homeID, int awayID, const std::string& titleText, int stadiumID) = 0;
  virtual bool IsPreview() const = 0;
  virtual void ShowCustomization() {}
};

// The team picker: a competition's team choice, or the chosen team's mode overview.
class ITeamSelection {
 public:
  virtual ~ITeamSelection() = default;
  // The grid page: why it opens, the region or cup filter, clubs or nations.
  virtual void SetupTeamSelect(SelectTeamContext context, TeamTypeFlag filter, TeamType type) = 0;
  // The running competition's overview page: Core::TypeSeason or Core::TypeTournament.
  virtual void SetupModeInfo(int type) = 0;
};

// The trophy room (its own scene), the achievements list and the team editor.
class ITrophyRoom {
 public:
  virtual ~ITrophyRoom() = default;
  virtual void Setup(std::shared_ptr<CareerProgress> progress) = 0;
};
class IAchievementsScreen {
 public:
  virtual ~IAchievementsScreen() = default;
  virtual void SetupAchievements() = 0;
};
class ITeamCustomization {
 public:
  virtual ~ITeamCustomization() = default;
  virtual void Setup() = 0;
  virtual void RefreshTeam() = 0;
};

class ITournamentScreen {
 public:
  virtual ~ITournamentScreen() = default;
  virtual void Setup(std::shared_ptr<TournamentProgress> progress, int nation) = 0;
  virtual void Clear() = 0;
  // Plays the next leg (the older preview and squad page call it).
  virtual void PlayMatch() {}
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
  virtual void SetCareerMark(bool active) = 0;
  virtual void SetTrophyMark(bool active) = 0;
  virtual void SetAchievementsMark(int claimable) = 0;
  // The first-run onboarding, on a fresh install's first home screen.
  virtual void StartOnboarding() {}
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
  // The division-up overlay over the daily challenges; the back key hides it first.
  virtual bool DivisionUpVisible() const { return false; }
  virtual void HideDivisionUp() {}
};
