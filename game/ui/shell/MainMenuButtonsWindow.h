#pragma once
// The home screen: the section tiles (some locked until the Basics career's last trophy is
// claimed, then unlocked once with an animation), the attention marks on the career, trophy
// and achievements tiles, and the first-run onboarding of speech bubbles.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/practice/PratciseBubbleDirection.h"
#include "game/ui/shell/MenuContracts.h"
#include "game/ui/shell/MenuWindow.h"

namespace pw {
class Transform;
}
namespace pw::ui {
class Text;
}
class CareerProgress;
class MainMenuButton;
class MainMenuButtonsAnimation;
class PratciseBubble;

class MainMenuButtonsWindow : public MenuWindow, public IMainButtonsWindow {
 public:
  static constexpr const char* VudFormat = "menu_tutorial_{0}";
  // Plain preference of ours: 1 once the onboarding has been seen to its end.
  static constexpr const char* OnboardingSeenKey = "menuOnboardingSeen";

  // IMainButtonsWindow
  void Setup(std::shared_ptr<CareerProgress> p) override;
  void SetBlockAnimation(bool block) override { blockAnimation = block; }
  void SetCareerMark(bool active) override;
  void SetTrophyMark(bool active) override;
  void SetAchievementsMark(int claimableAchievements) override;

  bool BlockAnimation() const { return blockAnimation; }
  void Show() override;
  void Hide() override;
  void UpdateMenuButtons();
  // Advances the onboarding by one step; taps past the last step end it.
  void SetBubble();
  // Starts the onboarding on a fresh install's first home screen.
  void StartOnboarding() override;
  bool OnboardingActive() const;
  int OnboardingStep() const { return id; }
  // The canvas scaler's match weight for a camera aspect ratio.
  static float CanvasWeightForAspect(float aspect);

  void PreSetup() override;
  void OnDestroy() override;

  pw::Ref<MainMenuButtonsAnimation> menuAnimation;
  std::vector<pw::Ref<MainMenuButton>> unlockableButtons;
  std::vector<pw::Ref<MainMenuButton>> modesButtons;
  pw::Ref<PratciseBubble> bubble;
  std::vector<pw::Ref<pw::GameObject>> allSiblings;  // their transforms are reordered
  std::vector<pw::Vector2> bubbleAnchoredPos;
  std::vector<PratciseBubbleDirection> directions;
  std::vector<pw::Color> colors;
  pw::Ref<pw::GameObject> careerMarkObj, trophyMarkObj;
  pw::Ref<pw::GameObject> achievementsMarkObjectNotif;
  pw::Ref<pw::ui::Text> achievementsText;
  // The onboarding's layer (it holds the cover and catches the taps).
  pw::Ref<pw::GameObject> onboardingRoot;

 private:
  pw::Routine BadgePopIn();
  void EndOnboarding();
  std::shared_ptr<CareerProgress> _progress;
  bool blockAnimation = false;
  int id = 0;
  bool achievNotifAnim = false;
  pw::Subscription _language;
};
