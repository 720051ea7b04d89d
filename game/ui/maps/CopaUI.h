#pragma once
// The Zeri map: a horizontal map of placed nodes in two rows, the qualifying path (the team
// pick, eight practices earning 0 to 3 stars, the star meter) and the competition (three group
// matches, the quarter-final, the semi-final, the final and the trophy). The screen pairs the
// i-th progress item with the i-th node, draws the lines between them and the waves on the
// nodes that invite play, and plays the return animations after a cup game. A tap opens the
// level panel; its play button starts a practice, opens the match preview, routes the team
// pick to the hub or claims the trophy. The pinned meter follows the map but stops at its
// reference point. The levels-debug map builds on this screen, its scroll view and panel.
#include <memory>
#include <string>
#include <vector>

#include "game/content/LevelEnums.h"
#include "game/ui/maps/MapScreen.h"
#include "game/ui/shell/ConfirmWindow.h"

namespace pw::ui {
class Image;
}
class CopaBaseNode;
class CopaInfo;
class CopaProgress;
class CopaProgressNode;

class CopaUI : public MapScreen, public ICopaScreen, public IConfirmWindowClient {
 public:
  static constexpr float GradientAlphaMaxDistance = 2.0f;
  static constexpr float GradientMaxAlpha = 0.8f;
  static constexpr const char* RoundNumFormat = "{0} {1}";
  static constexpr int FinalLevel = 16;  // the last knock-out match: no lost-match bubble

  CopaUI();

  // --- the hub
  void SetupMode() override;
  void Setup(std::shared_ptr<CopaProgress> p) override;
  void UpdateTexts() override;
  void UpdateSelectedTeam() override;
  void BackFromRewardScreen() override;
  void OnRewardScreenLoaded() { Hide(); }
  void ClearSelectedLevel() { ClearSelection(); }
  void DialogCancel() override {}
  void DialogConfirm() override { ProceedSelectCopaTeam(); }
  void DialogHideCallback() override;

  // --- taps and the panel
  void NodeClicked(MapNode* node, pw::ui::PointerEventData* eventData) override;
  void PlayClicked();
  void ProceedSelectCopaTeam();
  bool CompleteNode();
  GameWindow* LevelPanel() const override;
  // Has no effect (the map has no skip buttons).
  void SkipClicked(int /*numStars*/) {}

  // --- layout of the nodes from the progress
  void SetupNodes(bool focus, bool instantFocus);
  // The pinned meter: at its anchor but never right of the reference point; the gradient behind
  // it shows as the anchor passes the reference.
  void ScrollChanged() override;

  // --- lookups
  MapNode* GetNodeByType(CopaNodeType t) const;
  // The title of a match node: the knock-out stage by its index (3 to 5), "Round n + 1" for a
  // group match, nothing for other types.
  static std::string CopaMatchTitle(CopaNodeType t, int n);
  const std::shared_ptr<CopaProgress>& Progress() const { return _progress; }
  CopaProgressNode* ItemOf(int levelId) const;

  // --- the base's hooks
  void SetupNodeFromItem(MapNode* node) override;
  bool IsReplaySelected() const override;
  void StartSelectedGame() override;
  bool TakeFirstMatchOpening() override;
  bool AllStarsCollected() const override;

  // Scene settings (the layout).
  pw::Ref<CopaInfo> levelInfo;
  pw::Ref<pw::ui::RectTransform> qualifyFinalNodeAnchor, qualifyFinalNodeRef;
  pw::Ref<pw::ui::Image> qualifyBgGradient;
  // Never used by code.
  pw::Ref<pw::GameObject> skip1Button, skip3Button;

 protected:
  void UpdateMap() override;

 private:
  void SubSetupNodes(bool matches, int animLevelId, int matchLostID, bool wavesEverywhere, bool nodeUpdate);
  CopaBaseNode* Node(MapNode* n) const;

  std::shared_ptr<CopaProgress> _progress;
  bool _keepLocked = false;
  // The meter's object, taken once from the last node of the path.
  pw::Ref<pw::GameObject> _qualifyFinalNodeTransform;
};
