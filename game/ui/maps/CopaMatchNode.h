#pragma once
// A match slot of the Zeri competition row: a group match (numbers 0 to 2) or a knock-out
// match (3 to 5, the final last). Locked (small, dim), open (both alternate flags, the icon
// turning now and then) or completed (the score, the opponent's flag greyed).
#include <memory>
#include <string>

#include "engine/ui/Sprite.h"
#include "game/ui/maps/CopaBaseNode.h"

namespace pw::ui {
class Text;
class UiMaterial;
}  // namespace pw::ui

class CopaMatchNode : public CopaBaseNode {
 public:
  static constexpr const char* MatchResultFormat = "{0}-{1}{2}";
  static constexpr const char* MatchResultShootout = "p";

  void Setup(CopaUI* screen, CopaProgressNode* item, bool forceLock) override;
  void Update() override;
  void UpdateName();
  int Num() const { return num; }
  void SetNum(int n) { num = n; }
  // The player's goals first, "p" after a shoot-out.
  static std::string ResultText(int myGoals, int theirGoals, bool shootout);

  pw::Ref<pw::ui::Text> matchName;
  pw::Ref<pw::ui::Image> homeTeam, awayTeam;
  pw::Ref<pw::ui::Text> matchResult;
  std::shared_ptr<pw::ui::UiMaterial> greyscaleMat;
  pw::ui::SpritePtr activeIcon, inactiveIcon, inactiveBg, activeBg, completedBg;
  int num = 0;
  bool canRotate = false;
  float rotateTimer = 0.0f;
};
