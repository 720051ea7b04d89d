#pragma once
// The daily-challenge screen: the player's ladder name asked once, then the cycle's five
// challenges on a ring with the special match beside them, the countdown to the cycle's end, the
// double-reward state, the ladder and the info panel of the selected node. It starts the
// challenges (a replay after a rewarded video), claims the division trophy, opens the special
// match's preview, and runs the cycle's end: trophy, division-up overlay, next cycle.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/content/SpecialMode.h"
#include "game/ui/maps/DailyChallengeNodes.h"
#include "game/ui/maps/MapScreen.h"
#include "game/ui/shell/BgClick.h"

namespace pw::ui {
class Button;
class GraphicRaycaster;
class Image;
class InputField;
class RectTransform;
class Text;
}  // namespace pw::ui
class CareerProgress;
class DailyChallengeInfo;
class DailyChallengeLadder;
class DailyChallengeProgress;
class DailyChallengeCycleItem;

// The special match's opponents: ten of the game's clubs (the home side is the career club).
constexpr std::array<int, 10> DailyAwayClubs{104, 105, 109, 119, 112, 126, 133, 136, 139, 142};

class DailyChallengesUI : public MapScreen, public IDailyChallengesScreen, public IDailyChallengesCycleEnd, public IBgClickClient {
 public:
  static constexpr int NameLength = 16;
  static constexpr const char* ZeroTime = "00:00:00";
  static constexpr float RepeatFirst = 10.0f;

  DailyChallengesUI();

  // --- the hub
  void Start() override;
  void SetupMode() override;
  void Setup(std::shared_ptr<DailyChallengeProgress> p) override;
  bool BlockAnimation() const override { return _blockAnimation; }
  void SetBlockAnimation(bool block) override { MapScreen::SetBlockAnimation(block); }
  void Show() override;
  void Hide() override;
  void HideWithoutReset() override;
  void ShowWithoutReset() override;
  void BackClicked() override;
  void UpdateTexts() override;
  void BackFromRewardScreen() override;
  void OnRewardScreenLoaded() { Hide(); }
  void EndCycleEnd(bool doubleRewards) override;
  void Update() override;

  // --- taps
  void BgClicked() override;
  void RewardsButton();
  void EnterNameUpdate();
  void EnterNameSubmit();
  void PlayClicked();
  void NodeClicked(MapNode* node, pw::ui::PointerEventData* eventData) override;
  void ScrollViewClicked() override { BgClicked(); }
  void ClearSelectedLevel();
  void CloseLevelInfo(bool audio);
  void DeselectNodeParticles();
  // The handlers of the skip and end-cycle objects, which the screen does not place.
  void SkipClicked(int) {}
  void SkipCycleClicked() {}
  void EndCycleClicked() {}
  void EndCycleClickedNoDouble() {}

  // --- the cycle
  void CreateCycle(bool doubleRewards, int division);
  void CreateLadder();
  void SetupLadder();
  void EndCycle(bool doubleRewardsNext);
  pw::Routine EndCycle_Coroutine(bool doubleRewardsNext);
  void SpecialModeAchievement(SpecialMode type);
  void UpdateTimerText(bool doEndCycle);
  void DoubleRewardTexts();
  int GetRandomAwayTeam(int myTeam) const;

  // --- the node map
  void SetupNodes();
  void OpenAnimation(DailyChallengeNode* node, MapNode* nextNode, bool specialNode);
  void RepeatAnimationTimer();

  // --- the base's hooks
  void SetupNodeFromItem(MapNode* node) override;
  bool IsReplaySelected() const override;
  void StartSelectedGame() override;

  // Read by tests.
  const std::shared_ptr<DailyChallengeProgress>& Progress() const { return _progress; }
  DailyChallengeSpecialNode* SpecialNode() const { return _specialNode.Get(); }
  DailyChallengeNode* ChallengeNode(int index) const;
  bool SetupDone() const { return _setupDone; }
  bool CycleIsEnding() const { return _cycleIsEnding; }
  bool WaitingForResultScreen() const { return _waitingForResultScreen; }
  bool RewardScreenClaim() const { return rewardScreenClaim; }
  bool InfoShown() const;
  pw::ui::RectTransform* ActiveSelector() const { return activeSelector.Get(); }
  float UpdateTimer() const { return updateTimer; }

  // Scene settings (the layout).
  pw::Ref<pw::GameObject> playerNameWindow, mainWindow;
  pw::Ref<pw::ui::GraphicRaycaster> mainRaycaster, playerNameRaycaster, infoWindowRaycaster, tableWindowRaycaster;
  pw::Ref<pw::ui::InputField> playerNameInput;
  pw::Ref<pw::ui::Button> playerNameSubmitButton;
  pw::Ref<DailyChallengeLadder> ladder;
  pw::Ref<DailyChallengeInfo> levelInfo;
  pw::Ref<pw::ui::Text> timerText;
  int aiHeadStartCycles = 2;
  std::array<pw::Ref<pw::ui::RectTransform>, 2> selectors;  // challenge, special
  pw::Ref<pw::ui::Text> doubleRewardsText, doubleRewardsInfoText, rewardsTextPrefix, rewardsText;
  pw::Ref<pw::GameObject> rewardsObj;
  std::array<pw::Ref<pw::ui::Image>, 2> rewardsImg;
  pw::Ref<DailyChallengeSpecialNode> _specialNode;
  pw::Ref<BgClick> bg;
  std::vector<int> awayTeams{DailyAwayClubs.begin(), DailyAwayClubs.end()};

 protected:
  void UpdateMap() override;

 private:
  void SetupWithValidName();
  void StartSpecialMatch();
  void OpenRewardScreen(int trophyId);
  pw::Routine PlayRoutine();
  CareerProgress* Career() const;
  std::shared_ptr<DailyChallengeCycleItem> SpecialEntry() const;
  DailyChallengeBaseNode* SelectedBaseNode() const;
  void Achievement(int id) const;
  void Raycasters(bool on);
  void ShowLadder(bool on);

  std::shared_ptr<DailyChallengeProgress> _progress;
  pw::Ref<pw::ui::RectTransform> activeSelector;
  float repeatAnimTimer = RepeatFirst;
  float updateTimer = 0.0f;
  bool endCycle = false;
  bool _cycleIsEnding = false;
  bool _waitingForResultScreen = false;
  bool _setupDone = false;
  bool rewardScreenClaim = false;
  bool _started = false;
  bool _revealing = false;
  int _lineFrom = 0;
};
