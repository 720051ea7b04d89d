#pragma once
// The row of rank icons of a challenge level (trophies for daily challenges, stars for the cups)
// with the icon of what the challenge measures.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/content/GameType.h"
#include "game/content/LevelEnums.h"
#include "game/practice/ChallengeIconPulse.h"

namespace pw::ui {
class Canvas;
class Image;
}  // namespace pw::ui

class PratciseChallengeStars : public pw::Component {
 public:
  pw::ui::Canvas* Canvas() const { return canvas.Get(); }
  void Init(GameType gameType, LevelChallengeType challengeType);
  void IconAnimation();
  void UpdateIcons(int stars);
  void Update() override;
  bool Animating() const { return pulse.playing; }

  pw::Ref<pw::ui::Canvas> canvas;
  pw::ui::SpritePtr trophySprite, starCopaSprite, starVudSprite;
  std::vector<pw::Ref<pw::ui::Image>> icons;  // one per rank
  pw::Ref<pw::ui::Image> iconTr;              // the challenge-type icon
  pw::Ref<pw::GameObject> startTransform, endTransform;
  pw::ui::SpritePtr attemptsSprite, attemptsVudSprite, scoreSprite, timeSprite;

 private:
  ChallengeIconPulse pulse;
};

// The type icon's entrance alone, at two thirds of the row's pace (2.25 s).
class PratciseChallengeIcon : public pw::Component {
 public:
  void TimerAnimation();
  void Update() override;
  bool Animating() const { return pulse.playing; }

  pw::Ref<pw::GameObject> iconTr, startTransform, endTransform;

 private:
  ChallengeIconPulse pulse;
};
