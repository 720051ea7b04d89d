#pragma once
#include "engine/anim/AnimatedProperties.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace pw::ui {

// Fades and gates a whole subtree: alpha multiplies into every graphic below; a group that
// is not interactable turns its controls off; one that does not block raycasts lets
// pointer events pass through its graphics.
class CanvasGroup : public Component, public IAnimatedProperties {
 public:
  // Clip property "alpha", or "groupAlpha" where a graphic on the object would take "alpha".
  bool SetAnimatedProperty(std::string_view name, const AnimatedValue& v) override {
    if (name != "alpha" && name != "groupAlpha") return false;
    alpha = v.x;
    return true;
  }
  bool GetAnimatedProperty(std::string_view name, AnimatedValue& out) const override {
    if (name != "alpha" && name != "groupAlpha") return false;
    out = AnimatedValue::Float(alpha);
    return true;
  }
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

// Clips the graphics below it to its rectangle, for drawing and for pointer hits.
class RectMask : public Component {};

// Sizes its rectangle to the preferred size of the layout element on the same object (a Text).
class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  void Fit();
};

// Something that knows its preferred size (texts and images).
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual float preferredWidth() = 0;
  virtual float preferredHeight() = 0;
};

// Whether controls under this object may react: every group up to an ignoring one must allow it.
bool GroupsAllowInteraction(const Component& c);

}  // namespace pw::ui
