#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace pw::ui {

void ContentSizeFitter::Fit() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) return;
  ILayoutElement* e = nullptr;
  for (auto& c : gameObject()->components())
    if (c->enabled() && (e = dynamic_cast<ILayoutElement*>(c.get()))) break;
  if (!e) return;
  // Width first, so a wrapped height is measured at the fitted width.
  if (horizontalFit == FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, e->preferredWidth());
  if (verticalFit == FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, e->preferredHeight());
}

}  // namespace pw::ui
