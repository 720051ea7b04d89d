#pragma once
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace pw::ui {

class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Fill origins: horizontal Left 0 / Right 1; vertical Bottom 0 / Top 1;
  // radial Bottom 0, Right 1, Top 2, Left 3.

  const SpritePtr& sprite() const { return sprite_; }
  void SetSprite(SpritePtr s);
  Type type() const { return type_; }
  void SetType(Type t);
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m);
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f);
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int o);
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool c);
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool c);
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool p);

  std::shared_ptr<Texture> mainTexture() const override;
  // Adds the clip property "fillAmount".
  bool SetAnimatedProperty(std::string_view name, const AnimatedValue& v) override;
  bool GetAnimatedProperty(std::string_view name, AnimatedValue& out) const override;
  bool IsRaycastLocationValid(Vector2 localPoint, const Rect& rect) const override;
  float preferredWidth() override;
  float preferredHeight() override;
  // Sizes the rectangle to the sprite's size in units.
  void SetNativeSize();

 protected:
  void OnPopulateMesh(UiMeshBuilder& mb, const Rect& r, float pixelScale) override;

 private:
  const Sprite& ActiveSprite() const;
  void Simple(UiMeshBuilder& mb, Rect r) const;
  void Sliced(UiMeshBuilder& mb, const Rect& r) const;
  void Tiled(UiMeshBuilder& mb, const Rect& r) const;
  void Filled(UiMeshBuilder& mb, const Rect& r) const;
  // Fill fraction covered at a point in 0..1 sprite space, for hit tests.
  bool FilledAt(Vector2 st) const;

  SpritePtr sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1.0f;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool fillCenter_ = true;
  bool preserveAspect_ = false;
};

}  // namespace pw::ui
