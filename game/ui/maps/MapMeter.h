#pragma once
// The star meter at the end of a cup map's qualification path: it counts the stars up after a
// result and, when the count reaches the requirement, turns from the "not qualified" display
// to the qualified logo, or swaps to the "path not finished" display. The transitions are one
// code for every cup map; a map's meter keeps its own count and look.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace pw {
class Animator;
class Component;
class GameObject;
}  // namespace pw
namespace pw::ui {
class Image;
class RectTransform;
}  // namespace pw::ui

class MapMeter {
 public:
  static constexpr float TransitionRate = 5.0f;  // each half of a transition takes 0.2 s

  virtual ~MapMeter() = default;
  // Starts the pending count-up, if any.
  virtual void SliderAnimation() = 0;
  // The count-up or a look transition runs: the routines wait.
  virtual bool MeterBusy() const = 0;
  bool BlockUpdate() const { return blockUpdate; }

  // The three displays, one shown at a time, and the parts of the two panels that animate.
  pw::Ref<pw::ui::Image> logo;
  pw::Ref<pw::GameObject> notqualified, notfinished;
  pw::Ref<pw::ui::RectTransform> notQualifiedText, notQualifiedIcon, notFinishedText, notFinishedIcon;

 protected:
  // A count at `stars` against `required`: once reached (and no transition runs), the logo
  // unlocks from the shown panel when the user can qualify, else the panels swap to "not
  // finished" when the stars are enough. The routine runs on `owner` (the meter's node).
  void UnlockOnReach(pw::Component& owner, int stars, int required, bool canQualify, bool enoughStars);
  pw::Routine UnlockQualified(pw::GameObject* canvas, pw::ui::RectTransform* text, pw::ui::RectTransform* icon);
  pw::Routine UnlockSwapTexts(pw::GameObject* canvasFrom, pw::ui::RectTransform* textFrom, pw::GameObject* canvasTo,
                              pw::ui::RectTransform* textTo);

  // Switched off for the length of a transition (the meter's hint animations), when set.
  pw::Ref<pw::Animator> transitionAnimator;
  bool blockUpdate = false;
};
