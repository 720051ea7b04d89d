#pragma once
// The rank bar of the challenge result: four markers (the failed result and three ranks) with
// thresholds and rewards, the rank held before as a background bar, and a fill up to this
// attempt's result that lights each marker it passes. The fill runs on real time, so it also
// runs while the game is paused; in the cups a newly reached rank pops up.
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/content/GameType.h"
#include "game/ui/base/GameWindow.h"

namespace pw {
class ParticleSystem;
}
namespace pw::ui {
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace pw::ui
class BaseChallengeDefinition;

class ChallengeBar : public GameWindow {
 public:
  static constexpr int Markers = 4;

  void Setup(const BaseChallengeDefinition* cDef, GameType gameType, int oldRank, int newRank, int result,
             bool doubleRewards);
  void StartLerp();
  void ChangeTextColors(int rank);
  pw::Routine AnimCor(int newRank, int prevRank);
  void Update() override;
  void OnDestroy() override;

  float NewValue() const { return newValue; }
  float LerpSpeed() const { return lerpSpeed; }
  bool Filling() const { return lerp; }
  bool Lit(int marker) const { return colorChanged[marker]; }

  pw::Ref<pw::ui::Slider> bar;
  pw::Ref<pw::ui::Slider> oldBar;
  pw::Ref<pw::ParticleSystem> psSlider;
  std::vector<pw::Ref<pw::ui::RectTransform>> ranks;  // index 0 the failed result
  std::vector<pw::Ref<pw::ui::Image>> rankIcons;
  std::vector<pw::Ref<pw::ui::Text>> scoreTexts;
  std::vector<pw::Ref<pw::ui::Text>> thresholdTexts;
  std::vector<pw::ui::SpritePtr> icons;  // 0 daily challenges and others, 1 Zeri, 2 VuD
  std::vector<pw::Ref<pw::ParticleSystem>> psExplosions;
  bool test = false;  // set by a developer: the next frame starts the fill

 private:
  void SetMarkerLook(int i, float alpha, float scale);
  void StopAnimations();
  float lerpSpeed = 2.0f;
  std::array<bool, Markers> colorChanged{};
  GameType _gameType = GameType::Unknown;
  int _oldRank = 0;
  float timer = 0.0f;
  float newValue = 0.0f;
  bool lerp = false;
  pw::RoutineId anim;
};
