#pragma once
// The UI engine system: lays canvases out (before pointer events and after LateUpdate),
// routes pointer events from the input touches at the start of the frame, and builds the
// frame's draw list at render time. It registers itself with the engine on first use.
#include <functional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRect.h"

namespace pw {
class SpriteBatch;
}

namespace pw::ui {

class Canvas;
class Graphic;

class UiSystem : public EngineSystem {
 public:
  UiSystem();
  ~UiSystem() override;
  // The current engine's UI system, added on first use.
  static UiSystem& Get();
  static UiSystem* Find();

  int Priority() const override { return 50; }
  void BeginFrame() override;
  void LateFrame() override;
  void Render() override;

  void RegisterCanvas(Canvas* c);
  void UnregisterCanvas(Canvas* c);

  // Lays out every enabled canvas for the current screen size and records drawing order.
  void UpdateLayout();
  // Builds the draw list from the last layout.
  const UiDrawList& BuildDrawList();
  const UiDrawList& drawList() const { return drawList_; }
  // Hands the draw list to the sprite batch (when the run has one).
  void Submit(SpriteBatch& batch);

  // Every graphic under a screen point that takes pointer hits, topmost first.
  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
  RaycastResult Raycast(Vector2 screenPoint);

  EventSystem& events() { return events_; }

  // A graphic in drawing order with what its ancestors contribute.
  struct Node {
    Ref<Graphic> graphic;
    Graphic* raw = nullptr;
    Matrix4 world{1.0f};
    Rect rect;
    float alpha = 1.0f;
    bool raycastable = false;  // its canvas raycaster is on and no group blocks it
    bool clipped = false;
    Rect clip;  // screen pixels
  };
  struct Layer {
    Canvas* canvas = nullptr;  // root canvas, or nested canvas with its own sort order
    int order = 0;
    int camera = 0;  // camera canvases draw before overlays
    size_t seq = 0;
    std::vector<Node> nodes;
  };
  const std::vector<Layer>& layers() const { return layers_; }

 private:
  struct VisitState {
    Matrix4 world{1.0f};
    Rect parentRect;
    float alpha = 1.0f;
    bool blocks = true;
    bool raycaster = false;
    bool clipped = false;
    Rect clip;
  };
  void Visit(Transform* t, VisitState st, size_t layer, bool isLayerRoot);
  size_t NewLayer(Canvas* c);

  std::vector<Ref<Canvas>> canvases_;
  std::vector<Layer> layers_;
  size_t usedLayers_ = 0;
  std::vector<size_t> order_;  // layer indices, bottom to top
  UiDrawList drawList_;
  EventSystem events_;
};

}  // namespace pw::ui
