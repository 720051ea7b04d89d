#pragma once
// The menu's line that progress could not be saved: shown for a few seconds whenever a save or
// a preference flush of this run has failed since it last showed, so a failed save is never
// passed over as if the progress had been kept.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace pw::ui {
class Canvas;
class Text;
}  // namespace pw::ui

class SaveFailedNotice : public pw::Component {
 public:
  static constexpr float ShowSeconds = 5.0f;

  static SaveFailedNotice* Build(int sortingOrder);
  void Update() override;
  bool Showing() const;

  pw::Ref<pw::ui::Canvas> canvas;
  pw::Ref<pw::ui::Text> text;

 private:
  float _hideAt = -1;
};
