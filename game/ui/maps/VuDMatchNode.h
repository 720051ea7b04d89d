#pragma once
// One match slot of the VuD knock-out: a leg of a tie or the final. Locked, playable (both
// flags and the play button) or played (the score with the winner's number coloured); it feeds
// its tie panel. Numbers 0, 2, 4 are first legs at home, 1, 3, 5 second legs away, 6 the final.
#include <string>

#include "engine/ui/Sprite.h"
#include "game/ui/maps/VuDBaseNode.h"

namespace pw::ui {
class Canvas;
class GraphicRaycaster;
class Text;
}  // namespace pw::ui
class VuDMatchInfo;
class VuDMatchProgressNode;

class VuDMatchNode : public VuDBaseNode {
 public:
  static constexpr pw::Color InactiveBgColor = pw::Color::FromBytes(4, 28, 105, 255);
  static constexpr pw::Color InactiveBorderColor = pw::Color::FromBytes(255, 255, 255, 50);
  static constexpr pw::Color ActiveBorderColor = pw::Color::FromBytes(131, 255, 244, 255);

  void Setup(LoCUI* screen, VuDProgressNode* item, bool forceLock) override;
  void UpdateName();
  int Num() const { return num; }
  void SetNum(int n) { num = n; }
  // The score line of a played match: home goals first, the winner's number coloured, "p" after
  // a shoot-out.
  static std::string ScoreText(int homeGoals, int awayGoals, bool shootout);
  pw::Transform* PlayButtonTransform() const override;
  pw::ui::Canvas* PlayButtonCanvas() const { return playButtonCanvas.Get(); }
  pw::ui::GraphicRaycaster* PlayButtonRaycaster() const { return playButtonRaycaster.Get(); }

  pw::Ref<pw::ui::Text> matchName;
  pw::Ref<pw::ui::Image> bgBorder, homeTeam, awayTeam;
  pw::Ref<pw::ui::Text> matchResult;
  pw::Ref<pw::GameObject> playButton;
  pw::Ref<pw::ui::Canvas> playButtonCanvas;
  pw::Ref<pw::ui::GraphicRaycaster> playButtonRaycaster;
  pw::ui::SpritePtr inactiveBg, activeBg;
  pw::Ref<VuDMatchInfo> matchParent;
  int num = 0;
};
