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
#include "game/core/Core.h"
#include "game/ui/maps/CupMapScreen.h"

namespace pw::ui {
class GraphicRaycaster;
}
class GameInfo;
class LoCUI;
class MainMenu;
class VuDBaseNode;
class VuDDatabase;
class VuDDefinition;
class VuDFinalNode;
class VuDInfo;
class VuDMatchInfo;
class VuDMatchNode;
class VuDMatchProgressNode;
class VuDProgress;
class VuDProgressNode;
class VuDTeamNode;

// The VuD map's types and its ways for the cup maps' shared screen.
struct VuDMapTraits {
  using Screen = LoCUI;
  using Progress = VuDProgress;
  using Item = VuDProgressNode;
  using MatchItem = VuDMatchProgressNode;
  using Definition = VuDDefinition;
  using NodeType = VuDNodeType;
  using BaseNode = VuDBaseNode;
  using MatchNode = VuDMatchNode;
  using TeamNode = VuDTeamNode;
  using Meter = VuDFinalNode;
  static constexpr GameType Game = GameType::VuD;
  static constexpr ConfirmWindowContext TeamContext = ConfirmWindowContext::VuDTeam;
  static constexpr int TrophyId = Core::VuDTrophyId;
  static constexpr int FinalLevel = 15;
  // The team pick's line is the layout's; the legs sit in their tie panels, unlinked.
  static constexpr bool TeamLineFromLayout = true, MatchLines = false, RepairFocusOnly = true;
  static constexpr float DimLineAlpha = 0.0f;
  static const VuDDefinition* Level(int id);
  static VuDNodeType TypeOf(const VuDDefinition& row);
  static const VuDDatabase* Table();
  static bool NodeUpdate(const GameInfo& info);
  static void SetNodeUpdate(GameInfo& info, bool on);
  static int SelectedTeam(const MainMenu& hub);
  static void OpenTeamPicker(MainMenu& hub);
  static void SetGame(GameInfo& info, int id);
};

class LoCUI : public CupMapScreen<VuDMapTraits>, public IVuDScreen {
 public:
  LoCUI();

  // --- the hub
  void SetupMode() override;
  void Setup(std::shared_ptr<VuDProgress> p) override { SetupProgress(std::move(p)); }
  void UpdateSelectedTeam() override { CupMapScreen::UpdateSelectedTeam(); }
  void BackFromRewardScreen() override;

  // --- taps and the panel
  void NodeClicked(MapNode* node, pw::ui::PointerEventData* eventData) override;
  void ProceedSelectVuDTeam() { ProceedSelectTeam(); }
  void DeselectNodeParticles() override;
  GameWindow* LevelPanel() const override;

  static std::string VuDMatchTitle(VuDNodeType t, int n);

  void StartSelectedGame() override;

  // Read by tests.
  pw::Color ActiveSelectorColor() const { return activeSelectorColor; }

  // Scene settings (the layout).
  pw::Ref<VuDInfo> levelInfo;
  std::vector<pw::Ref<VuDMatchInfo>> _matchParents;

 protected:
  void UpdateMap() override;
  // Once qualified, the knock-out for the club with its first leg open and seen.
  void NewTeam(int team, bool qualified, bool completed) override;
  bool BeforeLayout() override { return !_matchParents.empty(); }

 private:
  void RingAnimation();
  void EnableNodeButtons(bool on) override;

  pw::Color activeSelectorColor = pw::Color::White();
  bool activeSelectorTrophy = false;
};
