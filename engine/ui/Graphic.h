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
  // The texture the quads sample; graphics without one use the atlas' white sprite.
  virtual std::shared_ptr<Texture> mainTexture() const;
  // Quads in local space for this rectangle; `pixelScale` is screen pixels per unit.
  const std::vector<UiVertex>& Mesh(const Rect& r, float pixelScale);
  // Textures of the mesh's quads when they differ (empty: all use mainTexture()).
  const std::vector<std::shared_ptr<Texture>>& quadTextures() const { return mesh_.quadTextures(); }

 protected:
  virtual void OnPopulateMesh(UiMeshBuilder& mb, const Rect& r, float pixelScale) = 0;

 private:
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
