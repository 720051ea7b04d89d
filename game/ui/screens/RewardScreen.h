#pragma once
// The trophy reward screen (scene 6): the trophy's model on a pedestal with a pulsing glow, its
// name and, for the last Basics trophy, the modes it unlocks. The show clip ends waiting for a
// tap; the tap spins the trophy and brings the continue button, whose TriggerHide counts the
// trophy's achievement; the end of the hide clip hands back to the hub.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Math.h"
#include "game/ui/screens/OverlayWindow.h"

namespace pw {
class MeshRenderer;
class Transform;
}  // namespace pw
namespace pw::ui {
class Image;
class Text;
class UiModelView;
}  // namespace pw::ui
class Effects;

class RewardScreen : public OverlayWindow {
 public:
  static constexpr const char* rewardTitleTextFormat = "{0}:";
  static constexpr const char* rewardTextFormat = "{0}\n{1}\n{2}\n{3}\n{4}\n{5}\n{6}";

  RewardScreen() : OverlayWindow("reward_screen") {}
  void Start() override;
  void Update() override;
  void Show() override;
  void Hide() override;
  void TriggerShow(int type);
  void TriggerTap();
  // The continue button; only the first after a Show counts.
  void TriggerHide();
  void TriggerPart2();
  void TriggerPart3();
  void FadeIn();
  void FadeOut();
  void ShowEventOut();
  void EventOut();
  void BackClicked();
  void SetTrophyWindow(pw::Object*) {}
  bool ReceiveMessage(std::string_view name, const pw::MessageArg& arg) override;

  int RewardId() const { return _rewardId; }
  bool WaitingForTap() const { return _waitForTap; }

  std::vector<pw::Ref<pw::ui::Text>> texts;
  std::vector<pw::Ref<pw::ui::Image>> images;
  pw::Ref<pw::ui::Text> trophyName;
  pw::Ref<pw::ui::Image> fullGlow;
  pw::Ref<pw::MeshRenderer> trophyMeshRenderer;
  pw::Ref<pw::GameObject> trophyTransform;
  pw::Ref<pw::GameObject> confetti;  // moves with the trophy's height
  pw::Ref<Effects> trophyEffects;
  pw::Ref<pw::ParticleSystem> particles;
  pw::Ref<pw::GameObject> reward;
  pw::Ref<pw::ui::Text> rewardTitle, rewardText, rewardText2;
  // Stands for the perspective camera of the trophy: on while shown.
  pw::Ref<pw::ui::UiModelView> modelView;
  float baseTrophyScale = 1.0f;
  pw::Color color{0, 1, 1, 1};

 private:
  bool fadeIn = false, fadeOut = false;
  float fadeInTimer = 0, fadeOutTimer = 0;
  int _rewardId = 0;
  bool _waitForTap = false;
  bool _hiding = false;
};
