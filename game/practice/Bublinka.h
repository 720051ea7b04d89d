#pragma once
// A short warning bubble of the menu screens (no internet, no video, an error, a lost stage):
// fades in over 1/3 s, stays for its time, fades out. The owning screen steps it each frame.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/content/GameType.h"
#include "game/practice/PratciseBubbleDirection.h"

namespace pw::ui {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace pw::ui
class PratciseBubble;

class Bublinka : public pw::Component {
 public:
  void ShowBublinka(bool anchoredPos, float timer, bool noads, bool error, PratciseBubbleDirection direction);
  void ShowBublinkaEvent(GameType gameType, pw::ui::RectTransform* parent, bool isFail, float timer);
  // Shown even while another warning is up.
  void ShowBublinkaCustomText(const std::string& text, pw::Vector2 anchoredPos, PratciseBubbleDirection direction,
                              float timer);
  static std::string GetLostMessage(GameType gameType);
  void HideBublinka(bool disable);
  void FailAnchorPosition(float posX);
  void UpdateBublinka();
  bool Active() const { return bublinkaActive; }
  float Alpha() const;

  pw::Ref<PratciseBubble> bublinka;
  pw::Ref<pw::ui::Canvas> bublinkaCanvas;
  pw::Ref<pw::ui::CanvasGroup> bublinkaCanvasGroup;
  pw::Ref<pw::ui::RectTransform> bublinkaAnchor;
  pw::Ref<pw::ui::RectTransform> bublinkaFailAnchor;
  bool bublinkaActive = false;
  float bublinkaTimer = 0.0f;
  float bublinkaShowTimer = 5.0f;

 private:
  void Begin(const std::string& text, pw::Vector2 point, PratciseBubbleDirection direction, float timer);
  void SetAlpha(float a);
};
