#pragma once
// One card of the achievements window's category list: the category's name, how many of its
// achievements are finished (x/y and a bar), a mark while something can be claimed and a lock
// while the category is not yet open to the player. A tap opens the category. It plays the
// unlock of a locked category, the bar's climb after a claim and the category's completion,
// which hands over to the window's re-sort.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Sprite.h"
#include "game/content/AchievementDefinition.h"

namespace pw::ui {
class CanvasGroup;
class Image;
class Slider;
class Text;
}  // namespace pw::ui
class AchievementProgress;
class AchievementUI;

class AchievementCategory : public pw::Component,
                            public pw::ui::IPointerClickHandler,
                            public pw::ui::IPointerDownHandler,
                            public pw::ui::IPointerUpHandler {
 public:
  static std::string GetCategoryName(AchievementCategoryType type);

  void Init(AchievementUI* parent, int id, std::shared_ptr<AchievementProgress> progress, AchievementCategoryType type);
  // Recounts and redraws; isUpdate is the animated refresh after a claim.
  void UpdateProgress(bool isUpdate);
  void SetState(bool active);
  void Default();
  void UnlockAchievementCategory(float delay, bool unblock);
  pw::Routine UnlockAnimation(float delay, bool unblock);
  pw::Routine CompleteAnimation();

  void OnPointerClick(pw::ui::PointerEventData& e) override;
  void OnPointerDown(pw::ui::PointerEventData& e) override;
  void OnPointerUp(pw::ui::PointerEventData& e) override;
  void Update() override;

  int Id() const { return id; }
  void Id(int v) { id = v; }
  AchievementCategoryType CategoryType() const { return categoryType; }
  bool Completed() const { return _completed; }
  bool IsLocked() const { return _locked; }
  // What a test reads of the drawn card.
  float ShownValue() const { return _currentSliderValue; }
  float TargetValue() const { return _newSliderValue; }
  bool NotificationShown() const;
  float PressScale() const { return tmp; }

  // Template parts.
  pw::Ref<pw::ui::Image> bg, glowImage, sliderFill, lockImg, bgGlow, bg2, doneGlow, doneWave;
  pw::Ref<pw::ui::Text> nameText, progressText;
  pw::Ref<pw::ui::Slider> progressSlider;
  pw::Ref<pw::ui::CanvasGroup> progressSliderGroup, doneCanvasGroup;
  pw::Ref<pw::GameObject> notificationObject;
  pw::ui::SpritePtr activeBgSprite, inactiveBgSprite, lockedBgSprite, inactiveCompletedBgSprite;
  pw::Color orangeColor = pw::Color::FromBytes(246, 146, 30, 255);
  pw::Color greenColor = pw::Color::FromBytes(0, 145, 69, 255);

 private:
  bool Blocked() const;
  void ProgressText();
  void BarScale(float s);

  AchievementUI* Parent() const;
  pw::Ref<pw::Component> _parent;
  int id = 0;
  AchievementCategoryType categoryType = AchievementCategoryType::General;
  std::shared_ptr<AchievementProgress> _progress;
  bool _completed = false;
  bool _locked = false;
  bool heldDown = false;
  float scaleProgress = 1.0f;
  float tmp = 0.9f;
  float _currentSliderValue = 0.0f;
  float _newSliderValue = 0.0f;
  bool _categoryCompleteAnim = false;
};
