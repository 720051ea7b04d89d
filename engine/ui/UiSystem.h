#pragma once
// The UI engine system: lays canvases out (before pointer events, and after LateUpdate when
// something draws), routes pointer events from the input touches at the start of the frame, and
// builds the frame's draw list at render time. It registers itself with the engine on first use.
#include <functional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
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
  // Rectangles whose inputs did not change keep their last layout.
  void UpdateLayout();
  // Rectangles the last UpdateLayout computed anew.
  int lastLayoutCount() const { return lastLayoutCount_; }
  // Builds the draw list from the last layout, placing again only graphics that changed.
  const UiDrawList& BuildDrawList();
  // Graphics whose quads the last BuildDrawList placed anew.
  int lastPlacedCount() const { return lastPlacedCount_; }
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
    Matrix4 inverse{1.0f};  // for hit tests
    Rect rect;
    float alpha = 1.0f;
    bool raycastable = false;  // its canvas raycaster is on and no group blocks it
    bool clipped = false;
    Rect clip;  // screen pixels
    bool changed = true;  // placement inputs differ from the last draw list's
    Rect bounds;          // screen pixels, on flat canvases: a quick first hit test
    bool boundsStale = true;  // placed anew since the bounds were made
  };
  struct Layer {
    Canvas* canvas = nullptr;  // root canvas, or nested canvas with its own sort order
    int order = 0;
    int camera = 0;  // camera canvases draw before overlays
    bool flat = true;  // drawn straight in screen pixels
    size_t seq = 0;
    std::vector<Node> nodes;
    // Retained drawing: quads as the sprite batch takes them (a spare for rebuilds), the
    // batches over them, and whether the node list changed since the quads were placed.
    size_t used = 0;
    bool structureChanged = true;
    uint64_t serial = 0;
    std::shared_ptr<std::vector<SpriteQuad>> quads, spare;
    std::vector<UiDrawBatch> batches;
  };
  const std::vector<Layer>& layers() const { return layers_; }

 private:
  struct VisitState {
    Rect parentRect;
    float alpha = 1.0f;
    bool blocks = true;
    bool raycaster = false;
    bool clipped = false;
    Rect clip;
  };
  void Visit(Transform* t, VisitState st, size_t layer, bool isLayerRoot);
  size_t NewLayer(Canvas* c);
  void BuildLayer(size_t index);
  void PlaceQuads(const Layer& L, const Node& n, const Graphic::PlaceKey& key, std::vector<SpriteQuad>& out);
  void RebuildBatches(Layer& L);
  // Calls hit(result) topmost first until it returns false.
  template <class F>
  void ForEachHit(Vector2 screenPoint, F&& hit);

  std::vector<Ref<Canvas>> canvases_;
  std::vector<Layer> layers_;
  size_t usedLayers_ = 0;
  std::vector<size_t> order_;  // layer indices, bottom to top
  UiDrawList drawList_;
  EventSystem events_;
  std::vector<uint8_t> dirtyNodes_;
  std::vector<SpriteQuad> scratch_;
  uint64_t serials_ = 0;
  int lastLayoutCount_ = 0;
  int lastPlacedCount_ = 0;
  // Grey copies for materials with "_GrayscaleAmount": of the block of a texture a quad samples
  // (a sprite of a shared atlas, not the atlas), kept until the texture changes or goes.
  struct GreyEntry {
    std::weak_ptr<Texture2D> source;
    int x = 0, y = 0, w = 0, h = 0;  // the block, rows from the bottom
    uint64_t version = 0;
    std::shared_ptr<Texture2D> grey;
  };
  std::vector<GreyEntry> greyCache_;
  // The grey copy of the block `uvs` cover, with `uvs` moved into it; none for an empty block.
  std::shared_ptr<Texture2D> GreyOf(const std::shared_ptr<Texture2D>& src, Vector2 (&uvs)[4]);
};

}  // namespace pw::ui
