/*
 * Lays text out as textured quads in local space and submits them as transparent geometry. Setters
 * that affect the layout only mark it dirty, and size(), pages() or Collect then rebuilds it once,
 * however many setters ran. Glyphs are grouped into one mesh per atlas texture, so each page
 * becomes one draw item with its own property set. The overall colour is applied at draw time and
 * needs no rebuild.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/ResourceCache.h"
#include "engine/core/Transform.h"
#include "engine/ui/RichText.h"

namespace pw {

namespace {
std::shared_ptr<Material> TextMaterial() {
  return ResourceCache::Shared<Material>("TextMesh", [](const std::string& name) {
    auto mat = Material::Create(ShaderKind::UnlitTransparent);
    mat->name = name;
    mat->doubleSided = true;  // flat labels on the grass are seen from either side
    return mat;
  });
}

// Where the anchor point sits inside a w x h box, as fractions from its lower left.
Vector2 AnchorFraction(ui::TextAnchor a) {
  // The anchors are read as a 3 x 3 grid, row by row from the upper left: value 0 gives (0, 1), 4
  // gives (0.5, 0.5) and 8 gives (1, 0). Reordering the enum would break this.
  int i = static_cast<int>(a);
  float fx = (i % 3) * 0.5f;
  float fy = 1.0f - (i / 3) * 0.5f;
  return {fx, fy};
}
}  // namespace

void TextMesh::SetText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  dirty_ = true;
}

void TextMesh::SetFontSize(int size) {
  // Clamped before the comparison, so asking for 0 when the size is already 1 causes no rebuild.
  size = std::max(size, 1);
  if (size == fontSize_) return;
  fontSize_ = size;
  dirty_ = true;
}

void TextMesh::SetCharacterSize(float s) {
  if (s == characterSize_) return;
  characterSize_ = s;
  dirty_ = true;
}

void TextMesh::SetAnchor(ui::TextAnchor a) {
  if (a == anchor_) return;
  anchor_ = a;
  dirty_ = true;
}

void TextMesh::SetBold(bool b) {
  if (b == bold_) return;
  bold_ = b;
  dirty_ = true;
}

void TextMesh::SetRichText(bool r) {
  if (r == richText_) return;
  richText_ = r;
  dirty_ = true;
}

Vector2 TextMesh::size() {
  if (dirty_) Rebuild();
  return size_;
}

const std::vector<TextMesh::Page>& TextMesh::pages() {
  if (dirty_) Rebuild();
  return pages_;
}

void TextMesh::Rebuild() {
  dirty_ = false;
  pages_.clear();
  size_ = {0, 0};
  // Empty text ends here with no pages and zero size, and Collect then emits nothing.
  if (text_.empty()) return;
  std::vector<ui::RichSpan> spans = richText_ ? ui::ParseRichText(text_) : ui::PlainText(text_);
  ui::TextSettings s;
  s.fontSize = fontSize_;
  s.fontStyle = bold_ ? ui::FontStyle::Bold : ui::FontStyle::Normal;
  s.alignment = anchor_;
  s.wrap = false;
  s.truncate = false;
  // Measured first, so the box can be placed with its anchor point on the origin.
  ui::TextLayoutResult m = ui::LayoutText(spans, s, {0, 0}, {1e5f, 1e5f}, 1.0f, true);
  Vector2 box{m.width, m.height};
  Vector2 f = AnchorFraction(anchor_);
  // The box starts at minus its anchor fraction: a 200 x 50 box anchored at its middle starts at
  // (-100, -25), which puts the origin at its centre.
  ui::TextLayoutResult laid = ui::LayoutText(spans, s, -box * f, box, 1.0f);
  // Font pixels to local units: the default character size of 0.1 gives 0.01, so 200 pixels become
  // 2 units.
  const float k = characterSize_ / 10.0f;
  size_ = box * k;
  for (const ui::LaidGlyph& g : laid.glyphs) {
    if (!g.texture) continue;
    Page* page = nullptr;
    // The page is looked up again for each glyph, because adding a page can move the vector's
    // elements and leave an older pointer dangling.
    for (auto& p : pages_)
      if (p.texture == g.texture) page = &p;
    if (!page) {
      pages_.push_back({g.texture, Mesh()});
      page = &pages_.back();
      page->mesh.name = "TextMesh";
      page->mesh.dynamic = true;
    }
    Mesh& mesh = page->mesh;
    uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
    // Corners bottom-left, top-left, top-right, bottom-right; wound as Mesh::Quad is.
    const Vector2* c = g.corners;
    mesh.vertices.insert(mesh.vertices.end(), {Vector3(c[0] * k, 0), Vector3(c[3] * k, 0), Vector3(c[2] * k, 0),
                                               Vector3(c[1] * k, 0)});
    mesh.uvs.insert(mesh.uvs.end(), {g.uvMin, {g.uvMax.x, g.uvMin.y}, g.uvMax, {g.uvMin.x, g.uvMax.y}});
    // Untagged glyphs stay white, so the text colour set in Collect shows unaltered on them.
    Color tint = g.tagged ? g.color : Color::White();
    mesh.colors.insert(mesh.colors.end(), {tint, tint, tint, tint});
    mesh.normals.insert(mesh.normals.end(), 4, Vec3::Back);
    // Indices count from the page's vertices so far: the second glyph on a page has base 4 and
    // uses 4, 5, 6 and 4, 6, 7.
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  for (auto& p : pages_) p.mesh.Changed();
}

void TextMesh::Collect(const RenderView& view, std::vector<DrawItem>& out) {
  if (color_.a <= 0.0f) return;
  if (dirty_) Rebuild();
  if (pages_.empty()) return;
  Matrix4 m = transform().localToWorldMatrix();
  const Material* mat = sharedMaterial ? sharedMaterial.get() : TextMaterial().get();
  // Sized before the loop because draw items keep pointers into this vector; growing it while
  // items are added would invalidate the earlier ones.
  props_.resize(pages_.size());
  for (size_t i = 0; i < pages_.size(); ++i) {
    const Mesh& mesh = pages_[i].mesh;
    Vector3 center = Vector3(m * Vector4(mesh.bounds().center(), 1.0f));
    // Text is flat in local XY, so the larger of those two axis scales is enough for the bounding
    // sphere. Pages are culled one by one, and part of a text can drop out while the rest is
    // drawn.
    float sc = std::max(glm::length(Vector3(m[0])), glm::length(Vector3(m[1])));
    if (!view.SphereVisible(center, glm::length(mesh.bounds().extents()) * sc)) continue;
    PropertySet& ps = props_[i];
    ps = propertyBlock();
    ps.SetColor("_Color", color_);
    ps.SetTexture("_MainTex", pages_[i].texture);
    DrawItem d = MakeItem(&mesh, m);
    d.material = mat;
    d.queue = mat->renderQueue;
    d.overrides = &ps;
    d.distance = glm::dot(center - view.position, view.forward);
    out.push_back(d);
  }
}

}  // namespace pw
