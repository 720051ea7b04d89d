#pragma once
// The career section: a horizontal strip of six mode cards in a fixed order (0 career, 1 daily
// challenges, 2 VuD, 3 Zeri, 4 tournament, 5 season). When the career's last trophy is claimed the
// strip plays a one-time sequence: the career card's state line turns to "completed", the card
// slides to the end, the view scrolls to the first new card and each new card unlocks. Pending
// unlocks are the plain stored flags "unlock<Mode>".
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"
#include "game/ui/shell/GameModeType.h"
#include "game/ui/shell/MenuContracts.h"
#include "game/ui/shell/MenuWindow.h"

namespace pw::ui {
class ScrollRect;
}
class CareerMode;

class ModesUI : public MenuWindow, public IModesWindow {
 public:
  static constexpr int NumCards = 6;
  // Where a card scrolled to comes to rest: its centre this far from the strip's left edge.
  static constexpr float OriginInset = 155.0f;
  struct Pending {
    bool dc = false, copa = false, vud = false, tournament = false, season = false;
    bool Any() const { return dc || copa || vud || tournament || season; }
    bool All() const { return dc && copa && vud && tournament && season; }
  };

  // The strip is set up by the hub, not by itself when first active.
  void Start() override {}
  void Setup() override;
  void Init() override;
  void Show() override;
  void Hide() override;
  void GameModeClicked(CareerMode* mode);
  void SetBlockInput(bool active);
  bool BlockInput() const override { return _blockInput; }
  const std::vector<pw::ui::SpritePtr>& NewLabelSprites() const { return newLabelSprites; }
  CareerMode* GetMode(GameModeType type) const;
  CareerMode* Card(int i) const;
  void ScrollTo(pw::Vector3 pos);
  Pending ReadPending() const;
  bool SequenceRunning() const { return _sequenceRunning; }

  std::array<pw::Ref<CareerMode>, NumCards> careerModes;
  // Cards after the six (developer modes), set up, shown and hidden with them.
  std::vector<pw::Ref<CareerMode>> extraModes;
  std::vector<pw::ui::SpritePtr> newLabelSprites;
  pw::Ref<pw::ui::ScrollRect> scrollRect;

 private:
  void Capture();
  void ShowCards();
  pw::Vector3 CardWorld(int i) const;
  pw::Routine UnlockSequence(Pending p);
  bool _blockInput = false;
  bool _sequenceRunning = false;
  std::optional<std::array<pw::Vector2, NumCards>> modesLocalPos;
};
