#pragma once
// Where the knock-out tree puts things, as pure functions of the layout asset and the page: the
// pairs' rectangles sampled from their frozen layout clips, the tree's height, the tip bubble's
// place and the vertical scroll that centres a pair. Nothing here reads a live window, so the
// layout of a page is the same however the tree is scrolled or resized.
#include <string>

#include "engine/core/Math.h"
#include "game/practice/PratciseBubbleDirection.h"

namespace pw {
class AnimatorController;
}

namespace TournamentTreeLayout {
constexpr const char* AssetPath = "Animations/TournamentTree";
constexpr float ExpandedSize = 1555.0f, CollapsedSize = 785.0f;
constexpr float TieWidth = 390.0f, TieHeight = 150.0f;

// "stage{s}_index{i}".
std::string StateName(int stage, int index);
// The normalised layout time of a page: 0, 0.5, 1.
inline float PageTime(int page) { return static_cast<float>(page) * 0.5f; }
inline float TreeHeight(int page) { return page == 0 ? ExpandedSize : CollapsedSize; }

// A pair's rectangle in the tree's container, whose origin is its top-left corner (y down is
// negative). `position` is the pair's top edge centre for an even index, its bottom edge centre
// for an odd one (see PairPivotY).
struct PairRect {
  pw::Vector2 position{0, 0};
  pw::Vector2 size{0, 0};
};
float PairPivotY(int index);
// The y of the pair's centre in the container.
float CentreY(const PairRect& r, int index);
// The pair's layout clip sampled at normalised time t; false when the asset lacks the state.
bool Sample(const pw::AnimatorController& layout, int stage, int index, float t, PairRect& out);

// The tip bubble beside round-of-16 tie `pos` (0..7) of pair pos / 2 at `pairY`.
float BubbleOffset(int pos);
pw::Vector2 BubblePosition(bool firstLeg, int pos, float pairY);
PratciseBubbleDirection BubbleDirection(int pos);

// The content offset (0 shows the top) that brings a point `depth` below the tree's top to the
// middle of a view `viewHeight` high, within the tree's range.
float CenteredScroll(float depth, float viewHeight, float treeHeight);

// Swipes are measured in world units of the menu's camera: 1 unit is a tenth of the screen's height
// (72 px of the 1280x720 reference).
pw::Vector2 SwipeUnits(pw::Vector2 screenPixels, float screenHeight);
}  // namespace TournamentTreeLayout
