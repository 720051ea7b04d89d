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
#include "game/core/Core.h"
#include "game/ui/maps/CupMapScreen.h"

namespace pw::ui {
class Image;
}
class CareerProgress;
class CopaBaseNode;
class CopaDatabase;
class CopaDefinition;
class CopaFinalNode2;
class CopaInfo;
class CopaMatchNode;
class CopaMatchProgressNode;
class CopaProgress;
class CopaProgressNode;
class CopaTeamNode;
class CopaUI;
class GameInfo;
class MainMenu;

// The Zeri map's types and its ways for the cup maps' shared screen.
struct ZeriMapTraits {
  using Screen = CopaUI;
  using Progress = CopaProgress;
  using Item = CopaProgressNode;
  using MatchItem = CopaMatchProgressNode;
  using Definition = CopaDefinition;
  using NodeType = CopaNodeType;
  using BaseNode = CopaBaseNode;
  using MatchNode = CopaMatchNode;
  using TeamNode = CopaTeamNode;
  using Meter = CopaFinalNode2;
  static constexpr GameType Game = GameType::Zeri;
  static constexpr ConfirmWindowContext TeamContext = ConfirmWindowContext::CopaTeam;
  static constexpr int TrophyId = Core::CopaTrophyId;
  static constexpr int FinalLevel = 16;
  static constexpr bool TeamLineFromLayout = false, MatchLines = true, RepairFocusOnly = false;
  static constexpr float DimLineAlpha = 0.2f;
  static const CopaDefinition* Level(int id);
  static CopaNodeType TypeOf(const CopaDefinition& row);
  static const CopaDatabase* Table();
  static bool NodeUpdate(const GameInfo& info);
  static void SetNodeUpdate(GameInfo& info, bool on);
  static int SelectedTeam(const MainMenu& hub);
  static void OpenTeamPicker(MainMenu& hub);
  static void SetGame(GameInfo& info, int id);
};

class CopaUI : public CupMapScreen<ZeriMapTraits>, public ICopaScreen {
 public:
  static constexpr float GradientAlphaMaxDistance = 2.0f;
  static constexpr float GradientMaxAlpha = 0.8f;
  static constexpr const char* RoundNumFormat = "{0} {1}";
  static constexpr int FinalLevel = ZeriMapTraits::FinalLevel;  // the last knock-out match: no lost-match bubble

  CopaUI();

  // --- the hub
  void SetupMode() override;
  void Setup(std::shared_ptr<CopaProgress> p) override { SetupProgress(std::move(p)); }
  void UpdateSelectedTeam() override { CupMapScreen::UpdateSelectedTeam(); }
  void BackFromRewardScreen() override;
  void ClearSelectedLevel() { ClearSelection(); }

  // --- taps and the panel
  void NodeClicked(MapNode* node, pw::ui::PointerEventData* eventData) override;
  void ProceedSelectCopaTeam() { ProceedSelectTeam(); }
  GameWindow* LevelPanel() const override;
  // Has no effect (the map has no skip buttons).
  void SkipClicked(int /*numStars*/) {}

  // The pinned meter: at its anchor but never right of the reference point; the gradient behind
  // it shows as the anchor passes the reference.
  void ScrollChanged() override;

  // The title of a match node: the knock-out stage by its index (3 to 5), "Round n + 1" for a
  // group match, nothing for other types.
  static std::string CopaMatchTitle(CopaNodeType t, int n);

  void StartSelectedGame() override;

  // Scene settings (the layout).
  pw::Ref<CopaInfo> levelInfo;
  pw::Ref<pw::ui::RectTransform> qualifyFinalNodeAnchor, qualifyFinalNodeRef;
  pw::Ref<pw::ui::Image> qualifyBgGradient;
  // Never used by code.
  pw::Ref<pw::GameObject> skip1Button, skip3Button;

 protected:
  void UpdateMap() override;
  // The team's three group matches (group match 1 open and seen again once qualified).
  void NewTeam(int team, bool qualified, bool completed) override;
  bool BeforeLayout() override;

 private:
  // The meter's object, taken once from the last node of the path.
  pw::Ref<pw::GameObject> _qualifyFinalNodeTransform;
};
