#pragma once
// The achievements window as the menu's single way to change achievement progress: one step,
// completing the current stage, resetting it. A stage reached queues the banner and sets the
// home screen's mark. (Its category cards and rows are built with the achievements screen.)
#include <memory>

#include "game/ui/shell/MenuContracts.h"
#include "game/ui/shell/MenuWindow.h"

class AchievementProgress;

class AchievementUI : public MenuWindow, public IAchievementsWindow {
 public:
  void Start() override;
  void SetupProgress(std::shared_ptr<AchievementProgress> progress) override;
  void UpdateAchievementProgress(int achievementId, bool save) override;
  void CompleteAchievementStage(int achievementId, bool save) override;
  void ResetAchievementStageProgress(int achievementId, bool save) override;
  bool BlockInput() const override { return _blockInput; }
  void SetBlockInput(bool b) { _blockInput = b; }
  void Deselect() { _activeCategory = -1; }

 private:
  void Reached(int achievementId, bool save);
  std::shared_ptr<AchievementProgress> _progress;
  int _activeCategory = -1;
  bool _blockInput = false;
};
