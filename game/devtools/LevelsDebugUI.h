#pragma once
// The levels-debug map: every daily-challenge level on one horizontal path, a node each in table
// order. A tap opens the level panel (title, picture, challenge line, three ranks); Play starts
// the level as a daily-challenge practice flagged as a debug run, and the menu comes back here
// afterwards, focused on the level just played. Nothing is saved and nothing is unlocked. It is
// the Zeri map's screen reduced to one node kind: the same scroll view, panel and nodes' base.
#include "game/content/LevelEnums.h"
#include "game/ui/maps/CopaBaseNode.h"
#include "game/ui/maps/CopaInfo.h"
#include "game/ui/maps/MapScreen.h"
#include "game/ui/maps/MapScrollRect.h"
#include "game/ui/modes/CareerMode.h"
#include "game/ui/shell/ConfirmWindow.h"

namespace pw::ui {
class Text;
}
class BaseChallengeDefinition;
class DailyChallengeDefinition;
class LevelsDebugUI;

// The map's scroll view: the Zeri map's, a background tap closing the open panel.
using LevelsDebugScrollRect = CopaScrollRect;

class LevelsDebugBaseNode : public CopaBaseNode {
 public:
  using CopaBaseNode::Setup;
  // Keeps the screen; the level id is the node's own (set by the layout).
  virtual void Setup(LevelsDebugUI* screen, const DailyChallengeDefinition* row, bool forceLock);
};

class LevelsDebugNode : public LevelsDebugBaseNode {
 public:
  static constexpr float IconSize = 280.0f;
  using LevelsDebugBaseNode::Setup;
  void Setup(LevelsDebugUI* screen, const DailyChallengeDefinition* row, bool forceLock) override;
  // The icon rests, then makes one full turn in the last second of a 3 to 6 s wait.
  void Update() override;
  void SetupStars(int num);

  pw::Ref<pw::GameObject> completed;
  std::vector<pw::Ref<pw::ui::Image>> stars;
  pw::ui::SpritePtr starSpriteOn, starSpriteOff;
  pw::Ref<pw::ui::Text> nodeName;
  pw::ui::SpritePtr activeIcon, lockIcon, inactiveBg, activeBg, completedBg;
  pw::Ref<pw::ui::RectTransform> glow;
  bool canRotate = false;
  float rotateTimer = 0.0f;
};

// The level panel: the Zeri panel's practice layout filled from a daily-challenge row.
class LevelsDebugInfo : public CopaInfo {
 public:
  // Nothing without a row.
  void Setup(const BaseChallengeDefinition* baseItem, MapNode* node);
};

class LevelsDebugUI : public MapScreen, public ILevelsDebugScreen, public IConfirmWindowClient {
 public:
  static constexpr const char* Header = "Levels Debug";

  LevelsDebugUI();

  // The hub's set-up of the Debug slot (the slot's reference is the only link to the hub).
  void SetupMode() override;
  void Setup() override;
  void Start() override {}
  void OnEnable() override {}
  void OnDisable() override {}

  void NodeClicked(MapNode* node, pw::ui::PointerEventData* eventData) override;
  void PlayClicked();
  GameWindow* LevelPanel() const override;
  void DialogConfirm() override;
  void DialogCancel() override {}
  void DialogHideCallback() override;

  void SetupNodes();
  // Puts `node` in the view's focus at once and aligns the parallax layers.
  void ScrollInstantFocus(MapNode* node);

  // Nothing of the map is progress.
  void SetupNodeFromItem(MapNode*) override {}
  bool IsReplaySelected() const override { return false; }
  void StartSelectedGame() override;
  // No reward screen opens from this map.
  void BackFromRewardScreen() override {}

  pw::Ref<LevelsDebugInfo> levelInfo;

 protected:
  void UpdateMap() override;
};

// The mode card of the debug map, after the career strip's six.
class LevelsDebugCareerMode : public CareerMode {
 public:
  LevelsDebugCareerMode();
  void Setup() override;
  void OnPointerClick(pw::ui::PointerEventData& eventData) override;
  void Update() override;
  void Show() override;
  void UnlockEvent() override { Setup(); }
  void UnlockEndEvent() override;
  void OnLanguageChanged() override {}
  bool Interactable() const { return interactable; }

  pw::Ref<pw::ui::RectTransform> header;
  float shineTimer = 10.0f;
  bool shineEffect = false;
  bool interactable = false;

 private:
  void UpdateBottomText();
};
