/*
 * Holds the state and interface of a scroll window that keeps two parallel sets of cells, one for
 * practice levels and one for rewards. Item data and cell references live in separate vectors per
 * set, and a pair of raw pointers can be aimed at whichever set is in use. The window takes part
 * in the carousel's protocol by overriding SelectItemById and SetDescriptionText, which
 * SelectTeamScrollRect calls on its parent. Timers, flags and start and end positions are kept
 * between frames, so a slide or scroll can span several updates.
 */
#pragma once
// The older practice list: every practice level and practice reward as a cell on a strip with
// three parallax layers, a sliding description panel and a play / claim button. A category's
// levels can also be listed on the carousel.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ui/shell/GameMode.h"
#include "game/ui/shell/ScrollViewCell.h"

namespace pw::ui {
// Forward declarations are enough because the class holds these types through Ref, pointers and
// signatures; code that reaches into them needs their full headers.
class Canvas;
class Image;
class RectTransform;
class ScrollRect;
class Text;
class NonDrawingGraphic;
}  // namespace pw::ui
class SelectTeamScrollCell;
class SelectTeamScrollRect;

class PracticeSelect : public BaseScrollRectWindow {
 public:
  // The shown position has the smaller x, so opening moves the panel 790 units towards lower x and
  // closing moves it back.
  static constexpr float PanelShownX = 960, PanelHiddenX = 1750;
  static constexpr float SlideSpeed = 3.0f, ScrollSpeed = 4.0f;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void Show() override;
  void Hide() override;
  void BackClicked() override;
  void SelectItemById(int id, bool force) override;
  void SetDescriptionText(const std::string& title, const std::string& desc, pw::ui::SpritePtr sprite,
                          pw::Transform* cell) override;

  void SetAllCells();
  void SetDesc(const std::string& str);
  void SetScroll(int category, int index);
  void PlayClicked();
  void ClaimClicked();
  void SetDefault();
  void DescriptionState();
  bool DescriptionIsOpen() const;
  void SetCellState(int idx, int state);
  pw::Routine TestCoroutine(float delay, int idx, int state);
  void ScrollTest();
  static pw::Vector2 ParallaxPosition(float x, float y, float power);

  int SelectedTeamId() const { return _selectedTeamId; }
  int SelectedIdx() const { return selectedIdx; }
  int SelectedReward() const { return selectedReward; }
  bool Opening() const { return opening; }
  bool Scrolling() const { return scrolling; }
  // Both list accessors return references to the window's own vectors, so a caller sees later
  // changes and must not keep iterators across a refill.
  const std::vector<ScrollViewCellData>& CellData() const { return cellData; }
  const std::vector<ScrollViewCellData>& CellRewardData() const { return cellRewardData; }

  pw::Ref<SelectTeamScrollRect> scrollRect;
  pw::Ref<pw::ui::RectTransform> descriptionWindow;
  pw::Ref<pw::ui::Text> titleText, descriptionText;
  pw::Ref<pw::ui::Image> fieldImage;
  std::vector<pw::Ref<pw::ui::Canvas>> canvases;
  std::vector<pw::Ref<SelectTeamScrollCell>> allCells, rewardCells;
  pw::Ref<pw::ui::ScrollRect> scrollMain, scrollParallax1, scrollParallax2, scrollParallax3;
  pw::Ref<pw::ui::RectTransform> selector;
  // Builds a marker under the given parent at the given local position (the marker template).
  std::function<pw::ui::RectTransform*(pw::GameObject* parent)> activeSelector;
  pw::Ref<pw::ui::NonDrawingGraphic> dragImage;
  pw::ui::SpritePtr lockSprite, unlockSprite;
  pw::Ref<pw::ui::Text> playButtonText;

 private:
  void ForceCloseDescription();
  void ClearSelection();
  pw::Vector2 CentringPosition(pw::Transform* cell) const;
  void SetScrolling(int idx, bool reward);
  SelectTeamScrollCell* CellAt(int idx, bool reward) const;
  void PlaceMarker(SelectTeamScrollCell* cell, float scale);

  std::vector<SelectTeamScrollCell*> cellList;
  std::vector<ScrollViewCellData> cellData, cellRewardData;
  int _selectedTeamId = -1;
  bool opening = false, opened = false;
  float timer = 1;
  int _previousCategory = -1;
  // Index 0 is a real item, so -1 is the starting value that stands for no selection.
  int selectedIdx = -1;
  int selectedReward = -1;
  // These do not own what they point at and start null, so they need a check before use. They
  // address the vector objects, not elements, and so stay valid when a vector grows.
  std::vector<ScrollViewCellData>* selectedData = nullptr;
  std::vector<pw::Ref<SelectTeamScrollCell>>* selectedCells = nullptr;
  pw::Vector2 scrollStartPos{0, 0}, scrollEndPos{0, 0};
  bool scrolling = false;
  float scrollTimer = 0;
  std::vector<pw::Ref<pw::GameObject>> _markers;
  pw::Subscription _language, _scrollChanged;
};
