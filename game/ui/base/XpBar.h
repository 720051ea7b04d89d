#pragma once
// The experience bar: the shields of the current and the next level, a fill and the XP inside
// the level over the XP the level needs. Its owner calls Setup with the total to show and later
// StartLerp to animate the fill to a new total (the menu's top bar, the match result window
// and the practice result screen hold one).
#include "engine/core/Ref.h"
#include "game/ui/base/GameWindow.h"

namespace pw {
class GameObject;
class ParticleSystem;
}  // namespace pw
namespace pw::ui {
class Image;
class Slider;
class Text;
}  // namespace pw::ui
class Leveling;
class LevelingSettings;

class XpBar : public GameWindow {
 public:
  static constexpr const char* XpFormat = "{0}<color=grey>/{1}</color>";
  static constexpr float Width = 420.0f, Height = 64.0f;

  // Builds a bar of Width x Height centred under `parent` (a canvas or a UI object).
  static XpBar* Create(pw::GameObject* parent);

  // Shows a total: with xp 0 and xpAnim false the user's current XP, otherwise xp itself.
  void Setup(int xp, bool xpAnim = false);
  // Animates the fill from where it is to the total `to` inside the level of the last Setup;
  // 0 stops a running animation where it is.
  void StartLerp(int to);
  void Update() override;

  bool IsLerping() const { return lerp; }
  float Fill() const;
  int BaseXpFrom() const { return _baseXpFrom; }
  int BaseXpTo() const { return _baseXpTo; }
  int XpNeeded() const { return _xpNeeded; }

  pw::Ref<pw::ui::Image> currentLvl;
  pw::Ref<pw::ui::Image> nextLvl;
  pw::Ref<pw::ui::Slider> bar;
  pw::Ref<pw::ui::Text> text;
  pw::Ref<pw::ParticleSystem> psSlider;
  pw::Ref<pw::ParticleSystem> psText;
  float lerpSpeed = 2.0f;

 private:
  const LevelingSettings* Table();
  void SetFill(float f);
  void SetText(int a, int b);
  static void SetShield(pw::ui::Image* image, const LevelingSettings& table, int level);

  pw::Ref<Leveling> _leveling;
  int _baseXpFrom = 0;
  int _baseXpTo = 0;
  int _xpNeeded = 0;
  float timer = 0.0f;
  float oldValue = 0.0f;
  float newValue = 0.0f;
  bool lerp = false;
};
