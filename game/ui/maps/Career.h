#pragma once
// The career map: a node per career row on a winding path over a map larger than the screen.
// It builds the nodes' looks, lines and effects from the saved progress, replays the unlock of a
// level just won, centres on the node that needs the player, and hands the selected node's
// level to the game through its detail panel.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/content/LevelEnums.h"
#include "game/ui/maps/MapScreen.h"
#include "game/ui/maps/MapScrollRect.h"

class CareerNode;
class CareerDetailWindow;
class CareerProgress;
class CareerProgressNode;
class Leveling;
class AudioManager;
class PratciseBubble;
class XpBar;
namespace pw::ui {
class Canvas;
class Image;
}  // namespace pw::ui

using CareerScrollRect = MapScrollRect;

class Career : public MapScreen, public ICareerScreen, public ICareerOverlayReturn {
 public:
  static constexpr float PanelOpenX = 950.0f, PanelClosedX = 1750.0f;
  static constexpr float SlideRate = 3.0f;
  static constexpr float SelectSpeed = 4.0f;
  static constexpr const char* EmptyInfo = "Empty";

  Career();
  // The scene's map: layout, art and effect templates; hidden when the hub opens it.
  static Career* Build();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void PreSetup() override;
  void Show() override;
  void Hide() override;
  void BackClicked() override;
  void SetupMode() override;
  void ResetWindow() override;

  // --- the hub's contracts
  void Setup(std::shared_ptr<CareerProgress> progress, bool blockAnim) override;
  bool BlockAnimation() const override { return _blockAnimation; }
  void SetBlockAnimation(bool block) override { MapScreen::SetBlockAnimation(block); }
  bool DelayReward() const override { return delayReward; }
  void SetDelayReward(bool d) override { delayReward = d; }
  void UpdateSelectedTeam() override;
  void OpenSpecialNode() override;
  void BackFromRewardScreen() override { Show(); }
  void HideWithoutReset() override { HidePartial(); }
  void ShowWithoutReset() override { ShowPartial(); }
  void OnRewardScreenLoaded() { Hide(); }

  // --- the map
  void SetAllCells(std::shared_ptr<CareerProgress> progress);
  // The layout hands each node over in path order.
  void AddNode(CareerNode* node);
  CareerNode* GetCareerNode(int id) const;
  CareerNode* GetNodeByType(CareerNodeType type) const;
  pw::ui::SpritePtr GetNodeSprite(int i) const { return Item(nodeSprites, i); }
  pw::ui::SpritePtr GetBgSprite(int i) const { return Item(bgSprites, i); }
  pw::ui::SpritePtr GetSpecialIcon(int i) const { return Item(specialIcons, i); }
  // The chosen club's flag; null without a club or its row.
  pw::ui::SpritePtr ClubFlag() const;
  static pw::ui::SpritePtr TeamFlag(int teamId);
  pw::ui::RectTransform* NodesTransformParent() const { return nodesTransformParent.Get(); }
  const std::vector<pw::Ref<CareerNode>>& Nodes() const { return _careerNodes; }
  std::shared_ptr<CareerProgress> Progress() const { return _progress; }
  void ShowPartial();
  void HidePartial();

  // --- scrolling and focus
  // Centres `target` in x and y; speed 4 for a selection, by distance for a focus jump.
  void SetCareerScrolling(pw::Transform* target, bool focus, bool force);
  void CentreNow(pw::Transform* target);
  void UpdateParallaxBoth();
  // The one-time focus hint: shown when no open, unfinished node has a corner on screen.
  void UpdateFocusHint();
  void ShowFocusHint(const char* why);
  // How many of the rectangle's four corners lie on the screen.
  static int CornersOnScreen(pw::ui::RectTransform* rt);
  void FocusClicked(bool ignore);
  float ScrollSpeedModifier() const { return scrollSpeedModifier; }
  pw::Vector2 CentredPosition(pw::Transform* target) const;

  // --- selection and panel
  void NodeClicked(MapNode* node, pw::ui::PointerEventData* eventData) override;
  void ScrollViewClicked() override;
  void PlayClicked();
  void Deselect();
  void ForceCloseDescription();
  void CloseDetailWindow();
  bool DescriptionIsOpen() const;
  int SelectedPratcise() const { return _selectedPratcise; }
  bool PanelSliding() const { return opening; }
  bool PanelOpen() const { return opened; }
  float PanelX() const;

  // --- unlocking
  pw::Routine CareerLineAnim(pw::ui::RectTransform* oldLine, pw::ui::RectTransform* newLine, CareerNode* node, int nextNodeId,
                             bool scroll, bool effects, bool focusHint);
  bool LinesGrowing() const { return _growing > 0; }
  // The claim of the selected Reward or Info node.
  void Claim();
  // The club pick's completion of the selected Interactive node; false when it completes nothing.
  bool CompleteNode();
  // Opens the nodes that follow `finishedId` and starts their lines; returns how many opened.
  // `before` sees the count first, ahead of any line's first step.
  int OpenFollowUps(int finishedId, bool claim, const std::function<void(int)>& before = nullptr);
  pw::Routine DelayedRewardUpdate(CareerNode* node, bool focusRandom);

  // The MapScreen hooks.
  void SetupNodeFromItem(MapNode* node) override;
  bool IsReplaySelected() const override { return false; }
  void StartSelectedGame() override {}

  // Scene settings.
  pw::Ref<pw::ui::RectTransform> descriptionWindowTransform;
  pw::Ref<CareerDetailWindow> descriptionWindow;
  std::vector<pw::Ref<pw::ui::Canvas>> canvases;
  std::array<pw::Ref<pw::ui::RectTransform>, 4> selectors;  // default, Special, Reward, Interactive
  pw::Ref<pw::GameObject> activeNodeParent;
  std::array<Builder, 4> activeNodePrefabs;  // Pratcise and others, Special, Reward, Interactive
  pw::Ref<pw::ui::RectTransform> nodesTransformParent;
  Builder sparklingParticles;
  pw::Ref<XpBar> xpBar;
  pw::Ref<pw::GameObject> focusButton;
  pw::Ref<PratciseBubble> focusBubble;
  std::vector<pw::ui::SpritePtr> nodeSprites, bgSprites, specialIcons;

 protected:
  void UpdateMap() override;

 private:
  static pw::ui::SpritePtr Item(const std::vector<pw::ui::SpritePtr>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : nullptr;
  }
  pw::GameObject* AddOpenEffect(CareerNode* node);
  void DimEffect(CareerNode* node, float alpha);
  bool CareerMarkActive(int skipId);
  void SetDescriptionText(const std::string& title, const std::string& desc, pw::ui::SpritePtr sprite, pw::Transform* node,
                          bool isOpen, bool isClaimed);
  void Click();
  pw::Routine FocusIconRotate();

  std::vector<pw::Ref<CareerNode>> _careerNodes;
  static constexpr int HintSettleFrames = 30;
  int _shownFrames = 0;
  std::vector<pw::Ref<pw::GameObject>> openNodesParticles;
  pw::Ref<pw::ui::RectTransform> activeSelector;
  std::shared_ptr<CareerProgress> _progress;
  pw::Ref<Leveling> _leveling;
  int _selectedPratcise = -1;
  bool opening = false, opened = false;
  float timer = 1.0f;
  bool delayReward = false;
  float scrollSpeedModifier = 4.0f;
  int _growing = 0;
  bool _focusRoutine = false;
  std::vector<CareerNodeType> priorityList;
  pw::Subscription _language;
};
