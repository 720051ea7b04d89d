#pragma once
// A graphic showing any texture (a render texture a camera draws into, a loaded picture).
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace pw::ui {

class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> t) {
    texture_ = std::move(t);
    SetVerticesDirty();
  }
  Rect uvRect{0, 0, 1, 1};  // texture coordinates shown, (0,0) at the texture's bottom left
  std::shared_ptr<Texture> mainTexture() const override { return texture_ ? texture_ : Graphic::mainTexture(); }

 protected:
  void OnPopulateMesh(UiMeshBuilder& mb, const Rect& r, float) override {
    if (!texture_) {  // nothing to show: a plain rectangle of the colour
      auto w = Sprites::White();
      if (w) mb.AddQuad(r.min(), r.max(), w->UvAt({0.5f, 0.5f}), w->UvAt({0.5f, 0.5f}), color());
      return;
    }
    mb.AddQuad(r.min(), r.max(), uvRect.min(), uvRect.max(), color());
  }

 private:
  std::shared_ptr<Texture> texture_;
};

}  // namespace pw::ui
