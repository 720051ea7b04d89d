#pragma once
// Base of everything drawn in a canvas. A graphic builds its quads in local space when
// something changed (SetVerticesDirty, its rectangle or the canvas scale); the UI system
// places them every frame.
#include <memory>

#include "engine/anim/AnimatedProperties.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiMaterial.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRect.h"

namespace pw::ui {

class Canvas;
class RectTransform;

class Graphic : public Component, public IAnimatedProperties {
 public:
  // Clip properties "color" and "alpha".
  bool SetAnimatedProperty(std::string_view name, const AnimatedValue& v) override;
  bool GetAnimatedProperty(std::string_view name, AnimatedValue& out) const override;
  void Awake() override;

  const Color& color() const { return color_; }
  void SetColor(const Color& c);
  void SetAlpha(float a) { SetColor({color_.r, color_.g, color_.b, a}); }
  bool raycastTarget = true;
  // A colour multiplied over the graphic by control transitions, apart from its own colour.
  const Color& tint() const { return tint_; }
  void SetTint(const Color& c) { tint_ = c; }
  const std::shared_ptr<UiMaterial>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<UiMaterial> m) { material_ = std::move(m); }

  RectTransform* rectTransform() const;
  Canvas* canvas() const;
  void SetVerticesDirty() { dirty_ = true; }

  // Hit test beyond the rectangle (a filled image only takes hits where it is filled, ...).
  virtual bool IsRaycastLocationValid(Vector2 /*localPoint*/, const Rect& /*rect*/) const { return true; }
  // The texture the quads sample; graphics without one use the atlas' white sprite. A graphic
  // whose texture changes calls SetVerticesDirty, or the UI keeps its placed quads.
  virtual std::shared_ptr<Texture> mainTexture() const;
  // Quads in local space for this rectangle; `pixelScale` is screen pixels per unit.
  const std::vector<UiVertex>& Mesh(const Rect& r, float pixelScale);
  // Textures of the mesh's quads when they differ (empty: all use mainTexture()).
  const std::vector<std::shared_ptr<Texture>>& quadTextures() const { return mesh_.quadTextures(); }
  // Changes whenever Mesh() rebuilt the quads.
  uint64_t meshVersion() const { return meshVersion_; }

 protected:
  virtual void OnPopulateMesh(UiMeshBuilder& mb, const Rect& r, float pixelScale) = 0;

 private:
  friend class UiSystem;
  // What the UI system last placed this graphic's quads with, and where they sit in its
  // canvas layer's retained quads; an equal key means the placed quads are still right.
  struct PlaceKey {
    Matrix4 world{0.0f};
    Rect rect;
    Rect clip;
    Color tint;
    float alpha = -1.0f;
    float grey = 0.0f;
    float scale = 0.0f;
    bool clipped = false;
    int layerKey = 0;
    const Texture* texture = nullptr;
    const UiMaterial* material = nullptr;
    uint64_t meshVersion = ~uint64_t(0);
    bool operator==(const PlaceKey&) const = default;
  };
  struct Placement {
    PlaceKey key;
    bool valid = false;
    uint64_t layerSerial = 0;       // which build of the layer's quads holds them
    uint32_t first = 0, count = 0;  // in the layer's retained quads
  };
  Placement placed_;
  uint64_t meshVersion_ = 0;
  Color color_ = Color::White();
  Color tint_ = Color::White();
  std::shared_ptr<UiMaterial> material_;
  UiMeshBuilder mesh_;
  Rect meshRect_{0, 0, -1, -1};
  float meshScale_ = -1.0f;
  bool dirty_ = true;
};

// An invisible graphic that only takes pointer hits (a larger tap area, a blocker).
class HitArea : public Graphic {
 protected:
  void OnPopulateMesh(UiMeshBuilder&, const Rect&, float) override {}
};

}  // namespace pw::ui
