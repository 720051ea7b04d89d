#pragma once
// The panel of one VuD tie: the user's flag on the home image, the opponent's on the away
// image, and the aggregate once the tie (or the final) is complete. The first leg's set-up
// stores its goals, the second leg's adds its own, so the legs are set up in order.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace pw::ui {
class Image;
class Text;
}  // namespace pw::ui
class VuDMatchNode;

class VuDMatchInfo : public pw::Component {
 public:
  static constexpr int LogoPosX = 120;

  bool IsHomeNode(const VuDMatchNode* n) const;
  bool IsFinalMatchNode(const VuDMatchNode* n) const;
  void SetTeams(pw::ui::SpritePtr home, pw::ui::SpritePtr away, bool completed);
  void SetFinalScore(int myScore, int theirScore, bool wasShootout, bool roundComplete);

  pw::Ref<pw::ui::Image> homeTeamImg, awayTeamImg;
  pw::ui::SpritePtr noTeamImage;
  pw::Ref<VuDMatchNode> homeNode, awayNode;
  pw::Ref<pw::ui::Text> finalScoreText;
  int homeScore = 0, awayScore = 0;
  int logoPosX = LogoPosX;
};
