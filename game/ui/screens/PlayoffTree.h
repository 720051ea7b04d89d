#pragma once
// The tournament screen (sub-scene 19): the knock-out tree of 16 nations paged by stage, two
// stages side by side (round of 16 and quarter-finals, quarter- and semi-finals, semi-finals and
// final). Arrows or a horizontal swipe change the page; the user's next leg glows with a play
// button that opens its match preview; a tip bubble explains the legs in the round of 16; once
// the final is played a start-new button abandons the tournament after a question.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/progress/TournamentProgressMatch.h"
#include "game/ui/shell/ConfirmWindow.h"
#include "game/ui/shell/GameMode.h"
#include "game/ui/shell/MenuContracts.h"

namespace pw {
class AnimatorController;
class GameObject;
class Transform;
}  // namespace pw
namespace pw::ui {
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace pw::ui
class PratciseBubble;
class TeamDefinition;
class TournamentMatch;
class TournamentMatchPair;
class TournamentProgress;

class PlayoffTree : public GameMode, public ITournamentScreen, public IConfirmWindowClient {
 public:
  static constexpr const char* BubbleTextFormat = "tournament_info_{0}";
  static constexpr int NumSlots = 8;

  PlayoffTree() : GameMode(GameModeType::Tournament) {}

  // --- ITournamentScreen
  void Setup(std::shared_ptr<TournamentProgress> progress, int myTeam) override;
  void Clear() override;

  void Awake() override;
  void Update() override;
  void SetupMode() override;
  void Show() override;
  void Hide() override;
  void BackClicked() override;
  void UpdateTexts() override;

  void FocusMyTeam();
  void RightClicked(bool audio);
  void LeftClicked(bool audio);
  void ChangeStageProgress(int p);
  static std::string StageName(int p, bool right);
  void UpdateStageTexts();
  void UpdateStageProgress(float progress);
  void ChangeContainerSize(float ySize);
  void ProcessStageMatch(int stage, TournamentProgressMatch* tie, int slot, int myTeam, bool first);
  void SetupSlot(TournamentMatch* widget, TournamentProgressMatch& tie, const TeamDefinition* first,
                 const TeamDefinition* second, int myTeam, bool isNextMatch);
  TournamentMatchPair* CreateMatchPair(int i, int stage, float progress, bool isFinale);
  void PlayClicked();
  // The older screens' play: the user's next leg, as the tree's play button and its preview do.
  void PlayMatch() override;
  void StartNewClicked();
  void DialogCancel() override {}
  void DialogConfirm() override;
  void DialogHideCallback() override;
  pw::Routine SetBubbleTest(bool first, int pos);
  int GetMinStage() const;
  float SetupStageProgress(int p, int myStage);

  // State, read by tests and the trace.
  const IScheduledGame* NextMatch() const { return _nextMatch.get(); }
  int StageProgress() const { return stageProgress; }
  bool IsChanging() const { return _isChanging; }
  float TreeHeight() const;
  int BubbleInfoId() const { return _bubbleInfoId; }
  TournamentMatchPair* Slot(int i) const;
  TournamentMatchPair* FocusPair() const { return myPair.Get(); }
  int MyTeamStagePosition() const { return myTeamStagePosition; }
  // The tree's vertical scroll: 0 shows its top.
  float ScrollOffset() const;

  // Scene settings.
  std::function<TournamentMatchPair*(pw::Transform* parent)> matchPairPrefab, finaleMatchPrefab;
  pw::Ref<pw::ui::RectTransform> matchParent;
  pw::Ref<pw::ui::ScrollRect> matchParentScroll;
  float viewHeight = 780.0f;  // the scroll view's height in the tree's units
  pw::AnimationCurve progressCurve;
  pw::Ref<pw::ui::Text> lavyStlpec, pravyStlpec;
  pw::Ref<pw::ui::Image> topGradient;
  pw::Ref<pw::GameObject> startNewButton;
  pw::Ref<PratciseBubble> bubble;

 private:
  pw::Routine PageChange(int target, bool animateHeight);
  void FillGameInfo();
  MainMenu* Hub() const;
  const pw::AnimatorController* Layout() const;
  void TraceTree();
  void Swipe();

  std::array<pw::Ref<TournamentMatchPair>, NumSlots> slots;
  mutable std::shared_ptr<const pw::AnimatorController> _layout;
  bool _built = false;
  int stageProgress = 0;
  bool _isChanging = false;
  float _expandedSize = 1555.0f, _collapsedSize = 785.0f;
  std::shared_ptr<TournamentProgressMatch> _nextMatch;
  std::shared_ptr<TournamentProgress> _progress;
  int _mySelectedTeamID = 0;
  bool isMyIndex = false;
  pw::Ref<TournamentMatchPair> myPair;
  int myTeamStagePosition = 0;
  int _bubbleInfoId = 0;
  std::string _language;
  pw::Vector2 startPosition{0, 0};
  bool swiping = false, blockSwipe = false;
};
