#pragma once
// One row of the achievements window: the achievement's icon, the description of the stage it
// works on, the stage label, a bar and a button that reads the progress ("7 / 10") or, when a
// stage can be claimed, claims it. A claim records the claimed amount, saves, plays its sound
// and carries the row to its next stage or to its done look.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"

namespace pw::ui {
class Button;
class CanvasGroup;
class Image;
class Slider;
class Text;
}  // namespace pw::ui
class AchievementDefinition;
class AchievementProgress;
class AchievementProgressItem;
class AchievementUI;
class AudioManager;

class Achievement : public pw::Component {
 public:
  // The stage a row shows for an item: its number, the amount inside it (kilometres for the
  // distance achievement), its target and the texts of the bar's button.
  struct Shown {
    int stage = 0;
    int inStage = 0;
    int target = 0;
    float shown = 0;       // the bar's value
    float shownMax = 0;    // the bar's maximum
    bool claimable = false;
    std::string progress;  // "7 / 10", "2.3 / 5"
  };
  static Shown ShownStage(const AchievementDefinition& def, int current, int claimed);

  void Init(AchievementUI* parent, std::shared_ptr<AchievementProgress> progress, const AchievementDefinition* definition,
            std::shared_ptr<AchievementProgressItem> item);
  void UpdateAchievement(bool isUpdate);
  void ClaimAchievement();
  pw::Routine ClaimAnimationStage();
  pw::Routine ClaimAnimationComplete();
  void ScaleButton();
  bool IsClaimingAndCompleted() const;
  void StopAnimation();
  const AchievementDefinition* Definition() const { return _definition; }
  const std::shared_ptr<AchievementProgressItem>& ProgressItem() const { return _progressItem; }

  void Start() override;
  void Update() override;

  // What a test reads of the drawn row.
  bool AnimationRunning() const { return _animationRunning; }
  bool ClaimableState() const { return _claimableState; }
  bool Pulsing() const { return scaleButton; }

  // Template parts.
  pw::Ref<pw::ui::Image> bg, icon, sliderFill, buttonGlow, bgGlow, bgGlow2, bg2, doneGlow, doneWave;
  pw::Ref<pw::ui::Text> description, rewardText, currentStageText, buttonText;
  pw::Ref<pw::GameObject> rewardObj;
  pw::Ref<pw::ui::Slider> progressSlider;
  pw::Ref<pw::ui::Button> button;
  pw::Ref<pw::ui::CanvasGroup> doneCanvasGroup;
  pw::ui::SpritePtr bgSpriteNormal, bgSpriteClaim, bgSpriteDone;
  pw::Color orangeColor = pw::Color::FromBytes(246, 146, 30, 255);
  pw::Color greenColor = pw::Color::FromBytes(0, 145, 69, 255);
  float scaleSpeed = 5.0f;

 private:
  AchievementUI* Parent() const;
  void ButtonScale(float s);
  pw::ui::Image* ButtonImage() const;
  void Describe(int target);

  pw::Ref<pw::Component> _parent;
  int _id = 0;
  bool _animationRunning = false;
  bool _claimableState = false;
  std::shared_ptr<AchievementProgress> _progress;
  const AchievementDefinition* _definition = nullptr;
  std::shared_ptr<AchievementProgressItem> _progressItem;
  pw::Ref<AudioManager> _audio;
  bool scaleButton = false;
  bool scaleUp = true;
  float scale = 1.0f;
  int scaleNum = 0;
  float scaleTimer = 0.0f;
  float scaleTimerCurve = 0.0f;
};
