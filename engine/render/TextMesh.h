#pragma once
// Text drawn in the 3D frame (zone numbers, station counters, floating scores). Glyphs come
// from the UI font atlas; the text lies in the object's local XY plane, read from -z, with the
// anchor point at the object's origin. Draws with the transparent geometry, ordered among it
// by the renderer's sortingOrder.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/TextLayout.h"

namespace pw {

class TextMesh : public Renderer {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string t);
  // Pixel size the glyphs are rasterised at.
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  // World units per ten font pixels: a line is about fontSize x characterSize / 10 tall.
  float characterSize() const { return characterSize_; }
  void SetCharacterSize(float s);
  ui::TextAnchor anchor() const { return anchor_; }
  void SetAnchor(ui::TextAnchor a);
  bool bold() const { return bold_; }
  void SetBold(bool b);
  // Colour tags in the text ("<color=#FF0000>") multiply with this colour.
  const Color& color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  bool richText() const { return richText_; }
  void SetRichText(bool r);

  // Extent of the laid-out text in the object's local units (zero for an empty text).
  Vector2 size();
  // Local-space meshes, one per atlas page the glyphs sit on (laid out now when out of date).
  struct Page {
    std::shared_ptr<Texture> texture;
    Mesh mesh;
  };
  const std::vector<Page>& pages();

  void Collect(const RenderView& view, std::vector<DrawItem>& out) override;

 private:
  void Rebuild();
  std::string text_;
  int fontSize_ = 48;
  float characterSize_ = 0.1f;
  ui::TextAnchor anchor_ = ui::TextAnchor::MiddleCenter;
  bool bold_ = false;
  bool richText_ = true;
  Color color_ = Color::White();
  bool dirty_ = true;
  Vector2 size_{0, 0};
  std::vector<Page> pages_;
  std::vector<PropertySet> props_;
};

}  // namespace pw
