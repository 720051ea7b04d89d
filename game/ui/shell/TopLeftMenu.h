#pragma once
// The top bar of every section: slides down from the top edge with a header, home, back and
// settings buttons, the XP bar's canvas and an exclamation point on the home button. The slide
// runs on real time, so it moves while the game is paused.
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/shell/MenuWindow.h"

namespace pw::ui {
class Canvas;
class RectTransform;
class Text;
}  // namespace pw::ui

class XpBar;

class TopLeftMenu : public MenuWindow {
 public:
  static constexpr float SlideSpeed = 4.0f;   // a slide lasts 0.25 s
  static constexpr float HiddenOffset = -100.0f;

  // Builds the bar's widgets on a canvas of its own.
  static TopLeftMenu* Build(int sortingOrder);

  void HomeButton();
  void HomeButtonActive(bool active);
  void SettingsButtonActive(bool active);
  void ExclamationPoint(bool active);
  // The settings button is hidden whatever `settings` says; home and back only ever appear here
  // and disappear when the header has slid out.
  void ButtonsActive(bool home, bool settings, bool back);
  void HeaderActive(bool active, bool xpBar, const std::string& text);
  void XpBarActive(bool active);
  static float GetCurvedValue(float t);

  void Update() override;

  float Timer() const { return timer; }
  bool Sliding() const { return headerAnim; }
  bool ShowHeader() const { return showHeader; }
  std::string HeaderText() const;

  pw::Ref<pw::ui::RectTransform> mainTr;
  pw::Ref<pw::GameObject> homeButton, settingsButton, backButton;
  pw::Ref<pw::ui::Canvas> header;
  pw::Ref<pw::ui::Text> headerText;
  pw::Ref<pw::ui::Canvas> xpBar;
  pw::Ref<pw::GameObject> pointIndicator;
  pw::Ref<XpBar> xpBarWidget;

 private:
  void PlaceBar();
  void KeepBannerClear();
  float timer = 0.0f;
  bool headerAnim = false;
  bool showHeader = false;
};
