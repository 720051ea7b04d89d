#pragma once
// The carousel: one row of SelectTeamScrollCells on the recycling scroll view. It reports the
// cell that comes to the centre and the tapped cell to its window, and stretches the progress
// line under the row up to the locked item.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RecyclingScrollView.h"
#include "game/ui/shell/ScrollViewCell.h"

namespace pw::ui {
class RectTransform;
class RectMask;
}  // namespace pw::ui
class BaseScrollRectWindow;
class SelectTeamScrollCell;

class SelectTeamScrollRect : public pw::ui::RecyclingScrollView<ScrollViewCellData, ScrollViewCellContext> {
 public:
  static constexpr float TapScrollTime = 0.4f;

  // Hooks the view to its controller, lines and context once the scene references are set (at
  // start, or earlier when the window fills it first).
  void Hook();
  void Start() override { Hook(); }
  void OnEnable() override;
  void OnDisable() override;

  void UpdateData(const std::vector<ScrollViewCellData>& items, int lockedIdx, bool first);
  void SelectCellByIndex(int index, bool audio, float time);
  std::vector<SelectTeamScrollCell*> CellList() const;
  int SelectedTeamID() const;
  int SelectedIndex() const { return _context.SelectedIndex; }
  void CellSelected(int index);
  void UpdateBgLine(float position);
  void UpdateBgLine2(float position);
  void OnPressedCell(pw::Transform* cell);
  void SwitchedFocusCell(pw::Transform* cell);

  pw::Ref<BaseScrollRectWindow> parent;
  pw::Ref<pw::ui::ScrollPositionController> scrollPositionController;
  pw::Ref<pw::ui::RectTransform> bgLine, bgLine2;  // optional
  float cellWidth = 274;
  pw::Ref<pw::ui::RectMask> mask;

 private:
  int IndexOf(pw::Transform* cell) const;
  ScrollViewCellContext _context;
  float bgLine2Offset = 0;
  pw::Subscription _position, _lines, _lines2, _selected;
  bool _hooked = false;
};
