#pragma once
// The frame of one group of a group-stage table: its name ("Group A"), expand and collapse
// buttons that reach the season table, and a highlight. No screen shows one yet.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace pw::ui {
class Image;
class RectTransform;
class Text;
}  // namespace pw::ui
class SeasonMainTable;

class VuDGroup : public pw::Component {
 public:
  pw::ui::RectTransform* RowsParent() const { return rowsParent.Get(); }
  pw::ui::RectTransform* Triangle() const { return triangle.Get(); }
  void SetGroupNum(int num);
  void LanguageChanged();
  void SetParent(SeasonMainTable* table);
  void ExpandClicked();
  void CollapseClicked();
  void SetGlow(bool active);
  void OnEnable() override;
  void OnDisable() override;

  pw::Ref<pw::ui::RectTransform> rowsParent;
  pw::Ref<pw::ui::Image> glow;
  int groupNum = 1;
  pw::Ref<pw::ui::Text> groupName;
  pw::Ref<pw::ui::RectTransform> triangle;
  pw::Ref<SeasonMainTable> parent;

 private:
  pw::Subscription _language;
};
