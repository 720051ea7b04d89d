#pragma once
// The speech bubble of instructions, hints and menu messages: its body is sized to its text
// and its tail points at a given point from one of eleven directions. Opening it from a tap
// pauses the game; its animations run on real time, so closing it always ends.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"
#include "game/practice/PratciseBubbleDirection.h"
#include "game/ui/base/GameWindow.h"

namespace pw {
class Animator;
}
namespace pw::ui {
class RectTransform;
class Text;
}  // namespace pw::ui

class PratciseBubble : public GameWindow {
 public:
  static constexpr const char* EmptyCaps = "EMPTY";

  void Start() override;
  void Show() override;
  bool ReceiveMessage(std::string_view name, const pw::MessageArg& arg) override;

  void Setup(const std::string& text, pw::Vector2 anchoredPos, bool autoTurn, PratciseBubbleDirection dir,
             bool centerText);
  void UpdateText(const std::string& newText);
  void ForceUpdate();
  void ChangeColor(const pw::Color& c);
  // A world point in the body frame's layout coordinates, as if the body sat at (0, 0).
  pw::Vector2 TransformPos(pw::Vector2 p);
  // A tap on the hint: opens it (pausing the game) or closes it; ignored while animating.
  void Clicked();
  void AnimationEventHide();
  void AnimationEventEnd();
  void DefaultState();

  pw::ui::RectTransform* BgRect() const { return bgRect.Get(); }
  pw::ui::RectTransform* BublinqaBg() const { return bublinqaBg.Get(); }
  std::string GetCurrentText() const;
  int ShowCounter() const { return _showCounter; }
  bool Animating() const { return animating; }
  void SetAnimating(bool a) { animating = a; }
  PratciseBubbleDirection Direction() const { return _dir; }
  pw::Vector2 AnchoredPos() const { return _anchoredPos; }

  // Content.
  pw::ui::SpritePtr defaultSprite, centerSprite, verticalSprite;
  pw::Ref<pw::ui::RectTransform> bgRect;      // the body, pivot at its lower left
  pw::Ref<pw::ui::RectTransform> bublinqaBg;  // background image with the tail, stretched over the body
  pw::Ref<pw::ui::Text> contents;
  pw::Ref<pw::Animator> animator;  // "show", "hide" and "default"; end events call back here
  float verticalPadding = 70.0f;
  float horizontalPadding = 75.0f;

 private:
  void _PreSetup();
  void Trigger(const char* name);

  int _showCounter = 0;
  pw::Vector2 _anchoredPos{0, 0};
  bool _autoTurn = true;
  PratciseBubbleDirection _dir = PratciseBubbleDirection::Center;
  pw::ui::TextAnchor _baseTextAnchor = pw::ui::TextAnchor::MiddleLeft;
  bool _preSetupDone = false;
  bool animating = false;
};
