/*
 * Links the recycling view, its scroll controller and the owning window. Position changes from the
 * controller move the cells and the two progress lines. A cell near the centre reports its team id
 * to the window through the context, while an item selected by the controller may also send its
 * description. UpdateData is the entry point for a new list, and it sets up the links itself if
 * Start has not run yet.
 */
#include "game/ui/screens/legacy/SelectTeamScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/services/AudioManager.h"
#include "game/ui/screens/legacy/SelectTeamScrollCell.h"
#include "game/ui/shell/GameMode.h"

void SelectTeamScrollRect::Hook() {
  // The flag is set on the first call even when the controller is absent, so the scene references
  // must be in place before then; later calls do nothing.
  if (_hooked) return;
  _hooked = true;
  if (!mask) mask = pw::Ref<pw::ui::RectMask>(gameObject()->GetComponent<pw::ui::RectMask>());
  if (pw::ui::ScrollPositionController* c = scrollPositionController.Get()) {
    _position = c->onPositionChanged.Subscribe([this](float p) { UpdatePosition(p); });
    // A line is followed only if its reference is set at this moment.
    if (bgLine) _lines = c->onPositionChanged.Subscribe([this](float p) { UpdateBgLine(p); });
    if (bgLine2) _lines2 = c->onPositionChanged.Subscribe([this](float p) { UpdateBgLine2(p); });
    _selected = c->onItemSelected.Subscribe([this](int i) { CellSelected(i); });
  }
  // The callbacks hold this object's address and the view is given the address of its own context
  // member, so the object must stay where it is in memory.
  _context.OnPressedCell = [this](pw::Transform* cell) { OnPressedCell(cell); };
  _context.OnSwitchedFocusCell = [this](pw::Transform* cell) { SwitchedFocusCell(cell); };
  SetContext(&_context);
}

void SelectTeamScrollRect::OnEnable() {
  if (pw::ui::RectMask* m = mask.Get()) m->SetEnabled(true);
  if (pw::ui::ScrollPositionController* c = scrollPositionController.Get()) c->SetEnabled(true);
}

void SelectTeamScrollRect::OnDisable() {
  if (pw::ui::RectMask* m = mask.Get()) m->SetEnabled(false);
  if (pw::ui::ScrollPositionController* c = scrollPositionController.Get()) c->SetEnabled(false);
}

void SelectTeamScrollRect::UpdateData(const std::vector<ScrollViewCellData>& items, int lockedIdx, bool first) {
  Hook();
  UpdateContents(items);
  const int count = ItemCount();
  pw::ui::ScrollPositionController* c = scrollPositionController.Get();
  // The controller learns the new count before it is asked to scroll to an item.
  if (c) c->SetItemCount(count);
  Refresh();
  if (first && c) c->ScrollTo(0, 0);
  // A shorter list can leave the old index past the end. It is corrected before the window is told
  // the selected id, which is -1 for an empty list.
  if (_context.SelectedIndex >= count) _context.SelectedIndex = 0;
  if (BaseScrollRectWindow* w = parent.Get()) w->SelectItemById(SelectedTeamID(), false);
  // Locked index 0 (no locked item) would give the first line a negative width: it gets none.
  const int k = std::max(lockedIdx - 1, 0);
  if (pw::ui::RectTransform* l = bgLine.Get())
    l->SetSizeWithCurrentAnchors(pw::ui::RectTransform::Axis::Horizontal, cellWidth * static_cast<float>(k));
  if (pw::ui::RectTransform* l = bgLine2.Get()) {
    // With ten items and locked index 4, k is 3: the first line is 3 * 274 = 822 wide, the second
    // starts at 822 and is 6 * 274 = 1644 wide. Together they span the nine gaps between the
    // cells.
    bgLine2Offset = cellWidth * static_cast<float>(k);
    l->SetAnchoredPosition({bgLine2Offset, 0});
    l->SetSizeWithCurrentAnchors(pw::ui::RectTransform::Axis::Horizontal,
                                 cellWidth * static_cast<float>(std::max(count - std::max(lockedIdx, 0), 0)));
  }
}

void SelectTeamScrollRect::UpdateBgLine(float p) {
  // The position counts in cells, so 2.5 shifts the line by -685 and keeps it under the row.
  if (pw::ui::RectTransform* l = bgLine.Get()) l->SetAnchoredPosition({-cellWidth * p, l->anchoredPosition().y});
}

void SelectTeamScrollRect::UpdateBgLine2(float p) {
  if (pw::ui::RectTransform* l = bgLine2.Get())
    l->SetAnchoredPosition({bgLine2Offset - cellWidth * p, l->anchoredPosition().y});
}

int SelectTeamScrollRect::IndexOf(pw::Transform* cell) const {
  if (!cell) return -1;
  auto* c = cell->gameObject()->GetComponent<SelectTeamScrollCell>();
  return c ? c->DataIndex() : -1;
}

void SelectTeamScrollRect::OnPressedCell(pw::Transform* cell) {
  const int i = IndexOf(cell);
  if (i >= 0) SelectCellByIndex(i, true, TapScrollTime);
}

// The index is stored and passed on as given, so the caller must keep it within the list.
void SelectTeamScrollRect::SelectCellByIndex(int index, bool audio, float time) {
  Hook();
  if (audio)
    if (AudioManager* a = AudioManager::Instance()) a->PlayRandomSoundOfType(SoundType::ButtonClick, true);
  if (pw::ui::ScrollPositionController* c = scrollPositionController.Get()) c->ScrollTo(index, time);
  _context.SelectedIndex = index;
  Refresh();
}

void SelectTeamScrollRect::CellSelected(int index) {
  const int count = ItemCount();
  if (count == 0) {
    _context.SelectedIndex = 0;
    return;
  }
  index = std::clamp(index, 0, count - 1);
  _context.SelectedIndex = index;
  Refresh();
  const ScrollViewCellData& item = Items()[static_cast<size_t>(index)];
  // The items of the team window set none of these three fields, so a plain team stops here and
  // sends no description.
  if (item.title.empty() || item.desc.empty() || !item.practiceImage) return;
  // The view reuses its cells, so the one to pass on must be active and bound to this index; if
  // there is none, the window is not told.
  for (const auto& cell : Cells())
    if (SelectTeamScrollCell* c = dynamic_cast<SelectTeamScrollCell*>(cell.Get());
        c && c->gameObject()->activeSelf() && c->DataIndex() == index)
      if (BaseScrollRectWindow* w = parent.Get()) {
        w->SetDescriptionText(item.title, item.desc, item.practiceImage, &c->transform());
        return;
      }
}

void SelectTeamScrollRect::SwitchedFocusCell(pw::Transform* cell) {
  const int count = ItemCount();
  if (count == 0) return;
  // A transform without a cell gives -1, which the clamp turns into the first item.
  const int i = std::clamp(IndexOf(cell), 0, count - 1);
  if (BaseScrollRectWindow* w = parent.Get()) w->SelectItemById(Items()[static_cast<size_t>(i)].teamId, false);
}

int SelectTeamScrollRect::SelectedTeamID() const {
  const int i = _context.SelectedIndex;
  // An index outside the list falls back to the first item's team, and an empty list gives -1.
  if (i < 0 || i >= ItemCount()) return Items().empty() ? -1 : Items().front().teamId;
  return Items()[static_cast<size_t>(i)].teamId;
}

std::vector<SelectTeamScrollCell*> SelectTeamScrollRect::CellList() const {
  std::vector<SelectTeamScrollCell*> out;
  for (const auto& cell : Cells())
    if (auto* c = dynamic_cast<SelectTeamScrollCell*>(cell.Get())) out.push_back(c);
  return out;
}
