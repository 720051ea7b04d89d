#pragma once
// The career map's sliding detail panel: title, description, picture and one button whose
// caption and view follow the node's kind (play, pick a club, claim, or a practice match).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/content/LevelEnums.h"

namespace pw {
class Animator;
class GameObject;
}  // namespace pw
namespace pw::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace pw::ui

class CareerDetailWindow : public pw::Component {
 public:
  void Update() override;
  void SetType(CareerNodeType kind);
  void SetMatch(int minute, int homeScore, int awayScore, pw::ui::SpritePtr homeFlag, pw::ui::SpritePtr awayFlag);
  void SetDesc(const std::string& title, const std::string& desc, pw::ui::SpritePtr sprite, bool isOpen, bool isClaimed);
  CareerNodeType CurrentNodeType() const { return currentNodeType; }
  bool ButtonAnimates() const { return playButtonAnimation; }

  pw::Ref<pw::ui::Text> titleTxt;
  pw::Ref<pw::ui::Button> playButton;
  pw::Ref<pw::ui::Text> playButtonTxt;
  pw::Ref<pw::Animator> playButtonAnimator;
  pw::Ref<pw::GameObject> pratciseObj, descObj;
  pw::Ref<pw::ui::Text> descTxt;
  pw::Ref<pw::ui::Image> pratciseImg, specialImg;
  pw::Ref<pw::GameObject> rewardObj, rewardObjDone;
  pw::Ref<pw::ui::RectTransform> rewardGlow;
  pw::Ref<pw::GameObject> matchObj;
  pw::Ref<pw::ui::Image> homeFlagImg, awayFlagImg;
  pw::Ref<pw::ui::Text> scoreTxt, timeTxt;
  pw::Ref<pw::GameObject> clubObj;
  pw::Ref<pw::ui::Image> clubImg;

 private:
  void Trigger(const char* name);
  float gradientTimer = 0.0f;
  bool playButtonAnimation = false;
  CareerNodeType currentNodeType = CareerNodeType::Unknown;
};
