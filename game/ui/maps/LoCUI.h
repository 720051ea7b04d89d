#pragma once
// The VuD map: a horizontal map of placed nodes, the qualification path (team pick, practices
// earning 0 to 3 stars, the star meter) and the knock-out (three two-leg ties, the final and the
// trophy). A tap opens the level panel sliding in from the right; its play button starts a
// practice, opens the match preview, routes the team pick to the hub or claims the trophy. After
// a game the map plays the return animations of the base's routines.
#include <memory>
#include <string>
#include <vector>

#include "game/content/LevelEnums.h"
#include "game/ui/maps/MapScreen.h"
#include "game/ui/shell/ConfirmWindow.h"

namespace pw::ui {
class GraphicRaycaster;
}
class VuDBaseNode;
class VuDInfo;
class VuDMatchInfo;
class VuDProgress;
class VuDProgressNode;

class LoCUI : public MapScreen, public IVuDScreen, public IConfirmWindowClient {
 public:

  LoCUI();

  // --- the hub
  void SetupMode() override;
  void Setup(std::shared_ptr<VuDProgress> p) override;
  void UpdateTexts() override;
  void UpdateSelectedTeam() override;
  void BackFromRewardScreen() override;
  void OnRewardScreenLoaded() { Hide(); }
  void DialogCancel() override {}
  void DialogConfirm() override { ProceedSelectVuDTeam(); }
  void DialogHideCallback() override;

  // --- taps and the panel
  void NodeClicked(MapNode* node, pw::ui::PointerEventData* eventData) override;
  void PlayClicked();
  void ProceedSelectVuDTeam();
  bool CompleteNode();
  void DeselectNodeParticles() override;
  GameWindow* LevelPanel() const override;

  // --- layout of the nodes from the progress
  void SetupNodes(bool focus, bool instantFocus);

  // --- lookups
  MapNode* GetNodeByType(VuDNodeType t) const;
  static std::string VuDMatchTitle(VuDNodeType t, int n);
  const std::shared_ptr<VuDProgress>& Progress() const { return _progress; }
  VuDProgressNode* ItemOf(int levelId) const;

  // --- the base's hooks
  void SetupNodeFromItem(MapNode* node) override;
  bool IsReplaySelected() const override;
  void StartSelectedGame() override;
  bool TakeFirstMatchOpening() override;
  bool AllStarsCollected() const override;

  // Read by tests.
  pw::Color ActiveSelectorColor() const { return activeSelectorColor; }

  // Scene settings (the layout).
  pw::Ref<VuDInfo> levelInfo;
  std::vector<pw::Ref<VuDMatchInfo>> _matchParents;

 protected:
  void UpdateMap() override;

 private:
  void SubSetupNodes(bool matches, int animLevelId, int matchLostID, bool wavesEverywhere, bool nodeUpdate);
  void RingAnimation();
  void EnableNodeButtons(bool on) override;
  VuDBaseNode* Node(MapNode* n) const;

  std::shared_ptr<VuDProgress> _progress;
  bool _keepLocked = false;
  pw::Color activeSelectorColor = pw::Color::White();
  bool activeSelectorTrophy = false;
};
