#pragma once
// Where a banner passing over a menu screen may rest: the screen's own controls (buttons, toggles,
// fields) and visible texts, in window pixels, and the first resting place that covers none.
#include <vector>

#include "engine/ui/UiRect.h"

namespace pw {
class GameObject;
}
namespace pw::ui {
class RectTransform;
}

namespace BannerPlacement {

// The rectangles, in screen pixels (origin bottom left), of every control and non-empty text a
// player sees now: active, its canvases on, not faded out, clipped to the lists it scrolls in, and
// not under a window of another screen drawn over it. Objects under `ignore` (the banner itself)
// are left out.
std::vector<pw::ui::Rect> VisibleControls(const pw::GameObject* ignore);

// The band a bar sliding along the top edge takes once it is down (the top of its parent, the
// bar's height), in screen pixels: where it is now, in the middle of its slide or while an
// overlay hides it for a moment, does not matter.
pw::ui::Rect RestingBand(const pw::ui::RectTransform& bar);

// The index of the first of `slots` that overlaps none of `controls`; `current` is kept while it
// is clear. When every slot covers something, the one covering the least area among the first
// `fallbacks` (a slot used only when clear comes after them).
int ClearSlot(const std::vector<pw::ui::Rect>& slots, const std::vector<pw::ui::Rect>& controls, int current, size_t fallbacks);

}  // namespace BannerPlacement
