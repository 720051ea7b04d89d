#pragma once
// Base of the map screens' level info panels: title, picture, mode line, the play buttons (plain
// and after a video), three rank rows and a glow that turns behind the picture while shown.
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/base/GameWindow.h"
#include "game/ui/modes/CareerModeInfoRank.h"

namespace pw::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace pw::ui

class CareerModeInfoWindow : public GameWindow {
 public:
  static constexpr const char* GameModeFormat = "{0}: {1}";
  static constexpr const char* RankDescFormat = "- {0}";
  static constexpr int NumRanks = 3;
  // Turns the glow 4 degrees per second of game time while shown.
  static constexpr float GlowDegreesPerSecond = 4.0f;

  void Awake() override {}
  void Update() override;

  pw::Ref<pw::ui::Text> title, gameMode, playButtonText, playAdButtonText, playAdInfoText;
  pw::Ref<pw::ui::Image> image;
  pw::Ref<pw::ui::Button> playButton;
  pw::Ref<pw::GameObject> playButtonObj, playAdButtonObj;
  pw::Ref<pw::ui::RectTransform> playAdButtonIcon, glowik;
  std::vector<CareerModeInfoRank> ranks;
};
