#pragma once
// The achievements section of the menu: category cards on the left, the open category's rows on
// the right. It is also the menu's single way to change achievement progress: one step,
// completing the current stage, resetting it. A stage reached queues the banner and sets the
// home screen's mark. Cards and rows are made from their templates once and reused.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/progress/AchievementWrapper.h"
#include "game/ui/shell/MenuContracts.h"
#include "game/ui/shell/MenuWindow.h"

namespace pw {
class Transform;
}
namespace pw::ui {
class RectTransform;
}
class Achievement;
class AchievementCategory;
class AchievementProgress;
class AudioManager;
class ScrollWithGradients;

class AchievementUI : public MenuWindow, public IAchievementsWindow, public IAchievementsScreen {
 public:
  static constexpr const char* CategoriesLockedKey = "achievementCategoriesLocked";

  void Start() override;
  void Update() override;
  void Hide() override;
  void BackClicked() override;

  // --- IAchievementsWindow
  void SetupProgress(std::shared_ptr<AchievementProgress> progress) override;
  void UpdateAchievementProgress(int achievementId, bool save) override;
  void UpdateAchievementProgressTest(int achievementId) { UpdateAchievementProgress(achievementId, true); }
  void CompleteAchievementStage(int achievementId, bool save) override;
  void ResetAchievementStageProgress(int achievementId, bool save) override;
  bool BlockInput() const override { return _blockInput; }
  void SetBlockInput(bool b) { _blockInput = b; }

  // --- IAchievementsScreen
  void SetupAchievements() override;

  void CategoryClick(int id);
  void UpdateCurrentCategory();
  void AchievementsInCategoryComplete();
  int ClaimAnimationsRunning() const;
  void Deselect();
  void CategoryCompletedAnimation();
  void ClaimScaleButtonAnimations();
  pw::Routine MoveCategories();
  pw::Routine CategoryPositionLerp(pw::Ref<pw::ui::RectTransform> tr, pw::Vector3 oldPos, pw::Vector3 newPos, bool follow);

  // The slot of index i in a list whose template has that height and vertical scale.
  static float Pitch(float templateHeight, float templateScaleY) { return (templateHeight + 30.0f) * templateScaleY; }
  static float SlotY(float pitch, int i) { return -pitch / 2 - 15.0f - pitch * static_cast<float>(i); }

  // State, read by tests and the trace.
  int ActiveCategory() const { return _activeCategory; }
  const std::vector<pw::Ref<AchievementCategory>>& Categories() const { return _categoriesList; }
  const std::vector<pw::Ref<Achievement>>& Rows() const { return _achievementsList; }
  const std::vector<AchievementWrapper>& Wrappers() const { return achievWrappers; }
  float ClaimScaleTimer() const { return claimScaleTimer; }
  AchievementProgress* Progress() const { return _progress.get(); }

  // Scene settings: the templates are builders that put a new card or row under the given parent
  // (the list's content); their height and vertical scale give the lists' pitch.
  std::function<AchievementCategory*(pw::Transform* parent)> achievementCategoryPrefab;
  std::function<Achievement*(pw::Transform* parent)> achievementPrefab;
  float categoryTemplateHeight = 70.0f, categoryTemplateScaleY = 0.9f;
  float achievementTemplateHeight = 80.0f, achievementTemplateScaleY = 1.0f;
  pw::Ref<ScrollWithGradients> achievementCategoriesScroll, achievementsScroll;

 private:
  void Reached(int achievementId, bool save);
  void ContentHeight(ScrollWithGradients* scroll, float height);
  void ToTop(ScrollWithGradients* scroll);
  float CategoryPitch() const { return Pitch(categoryTemplateHeight, categoryTemplateScaleY); }
  float RowPitch() const { return Pitch(achievementTemplateHeight, achievementTemplateScaleY); }
  bool ValidCategory(int i) const { return i >= 0 && i < static_cast<int>(_categoriesList.size()); }

  std::shared_ptr<AchievementProgress> _progress;
  std::vector<pw::Ref<AchievementCategory>> _categoriesList;
  std::vector<pw::Ref<Achievement>> _achievementsList;
  int _activeCategory = -1;
  pw::Ref<AudioManager> _audio;
  std::vector<AchievementWrapper> achievWrappers;
  bool _blockInput = false;
  float claimScaleTimer = 0.0f;
};
