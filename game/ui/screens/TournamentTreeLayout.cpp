/*
 * Works out the tree's geometry from its arguments alone. Sample finds a pair's state in the
 * layout controller by hashed name and reads its rectangle from the clip, CentreY interprets that
 * rectangle through the pair's pivot, and the rest place the bubble, the scroll and swipes. No
 * state is kept between calls.
 */
#include "game/ui/screens/TournamentTreeLayout.h"

#include <algorithm>

#include "engine/anim/AnimHash.h"
#include "engine/anim/AnimatorController.h"

namespace TournamentTreeLayout {

std::string StateName(int stage, int index) { return "stage" + std::to_string(stage) + "_index" + std::to_string(index); }

float PairPivotY(int index) { return index % 2 == 0 ? 1.0f : 0.0f; }

float CentreY(const PairRect& r, int index) { return r.position.y + r.size.y * (0.5f - PairPivotY(index)); }

// Only curves on the clip's root object count (empty path), and both position and size must be
// found. On false, out may already hold one of the two, so use it only after true.
bool Sample(const pw::AnimatorController& layout, int stage, int index, float t, PairRect& out) {
  if (layout.layers.empty()) return false;
  const int s = layout.FindState(0, pw::AnimHash(StateName(stage, index)));
  if (s < 0) return false;
  const pw::Motion& m = layout.layers[0].states[static_cast<size_t>(s)].motion;
  if (!m.clip) return false;
  const float sec = std::clamp(t, 0.0f, 1.0f) * m.clip->length;
  bool position = false, size = false;
  for (const pw::PropertyCurves& pc : m.clip->properties) {
    if (pc.channels.size() < 2 || !pc.path.empty()) continue;
    const pw::Vector2 v{pc.channels[0].Evaluate(sec), pc.channels[1].Evaluate(sec)};
    if (pc.property == "anchoredPosition") {
      out.position = v;
      position = true;
    } else if (pc.property == "sizeDelta") {
      out.size = v;
      size = true;
    }
  }
  return position && size;
}

float BubbleOffset(int pos) {
  switch (((pos % 4) + 4) % 4) {
    case 0: return -30.0f;
    case 1: return -182.5f;
    case 2: return 242.5f;
    default: return 90.0f;
  }
}

pw::Vector2 BubblePosition(bool firstLeg, int pos, float pairY) { return {firstLeg ? 450.0f : 530.0f, pairY + BubbleOffset(pos)}; }

PratciseBubbleDirection BubbleDirection(int pos) {
  return pos % 4 < 2 ? PratciseBubbleDirection::TopLeft : PratciseBubbleDirection::BottomLeft;
}

// A tree of 1555 in a view of 800 can scroll 755: depth 1000 gives 600, while depth 1500 gives
// 1100 and is held at 755.
float CenteredScroll(float depth, float viewHeight, float treeHeight) {
  const float range = std::max(0.0f, treeHeight - viewHeight);
  return std::clamp(depth - viewHeight / 2, 0.0f, range);
}

pw::Vector2 SwipeUnits(pw::Vector2 screenPixels, float screenHeight) {
  const float unit = std::max(1.0f, screenHeight) / 10.0f;
  return screenPixels / unit;
}

}  // namespace TournamentTreeLayout
