/*
 * Turns sprites and blob shadows into draw items for one view. Both Collect methods cull by a
 * bounding sphere, copy the renderer's property block, add their own colour to the copy and emit a
 * shared unit mesh scaled to size. A draw item points at the renderer's own props_, so the
 * renderer has to stay alive and unchanged until the item is drawn.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/ResourceCache.h"
#include "engine/core/Transform.h"

namespace pw {

namespace {
std::shared_ptr<Mesh> UnitQuad() {
  return ResourceCache::Shared<Mesh>("SpriteQuad", [](const std::string&) { return Mesh::Quad(1, 1); });
}
std::shared_ptr<Mesh> UnitGroundQuad() {
  return ResourceCache::Shared<Mesh>("SpriteGroundQuad", [](const std::string&) { return Mesh::Plane(1, 1, 1); });
}
std::shared_ptr<Material> DefaultSpriteMaterial() {
  return ResourceCache::Shared<Material>("Sprite", [](const std::string& name) {
    auto mat = Material::Create(ShaderKind::UnlitTransparent);
    mat->name = name;
    return mat;
  });
}
std::shared_ptr<Material> ShadowMaterial() {
  return ResourceCache::Shared<Material>("BlobShadow", [](const std::string& name) {
    auto mat = Material::Create(ShaderKind::UnlitTransparent, Color(0, 0, 0, 1));
    mat->name = name;
    mat->renderQueue = 2900;  // before other transparent geometry
    mat->SetMainTexture(BlobShadow::SoftDiscTexture());
    return mat;
  });
}
}  // namespace

void SpriteRenderer::Collect(const RenderView& view, std::vector<DrawItem>& out) {
  if (color.a <= 0.0f) return;
  Matrix4 m = transform().localToWorldMatrix() *
              glm::scale(Matrix4(1), {size.x * (flipX ? -1.0f : 1.0f), size.y * (flipY ? -1.0f : 1.0f), 1.0f});
  Vector3 c = Vector3(m[3]);
  // The matrix columns already include the size, so their lengths are the quad's world width and
  // height. Half the diagonal of a square is about 0.707 of its side, which 0.75 covers: a 2 x 2
  // sprite gets radius 1.5 against 1.414 needed.
  if (!view.SphereVisible(c, 0.75f * std::max(glm::length(Vector3(m[0])), glm::length(Vector3(m[1]))))) return;
  const Material* mat = sharedMaterial ? sharedMaterial.get() : DefaultSpriteMaterial().get();
  // The sprite's colour and texture are set after the copy, so they win over the same names in the
  // property block.
  props_ = propertyBlock();
  props_.SetColor("_Color", color);
  if (sprite) props_.SetTexture("_MainTex", sprite);
  DrawItem d = MakeItem(UnitQuad().get(), m);
  d.material = mat;
  d.queue = mat->renderQueue;
  d.overrides = &props_;
  // Depth along the view direction, not straight-line distance.
  d.distance = glm::dot(c - view.position, view.forward);
  out.push_back(d);
}

// Height is the object's world y, not its distance above groundHeight. With the default values, y
// = 7.5 is halfway to maxHeight, so the factor is 0.625 and the alpha about 0.34. Above maxHeight
// the alpha stays at opacity * minAlpha, and a maxHeight of 0 or less turns the fade off.
float BlobShadow::currentAlpha() const {
  float h = transform().position().y;
  float t = maxHeight > 0 ? Mathf::Clamp(h, 0.0f, maxHeight) / maxHeight : 0.0f;
  return opacity * Mathf::Lerp(1.0f, minAlpha, t);
}

void BlobShadow::Collect(const RenderView& view, std::vector<DrawItem>& out) {
  Vector3 p = transform().position();
  Vector3 c{p.x, groundHeight, p.z};
  if (!view.SphereVisible(c, radius * 1.5f)) return;
  props_ = propertyBlock();
  props_.SetColor("_Color", Color(0, 0, 0, currentAlpha()));
  // Built from position and radius alone, so the disc stays flat and round however the object is
  // turned or scaled.
  Matrix4 m = glm::translate(Matrix4(1), c) * glm::scale(Matrix4(1), {radius * 2, 1, radius * 2});
  const Material* mat = sharedMaterial ? sharedMaterial.get() : ShadowMaterial().get();
  DrawItem d = MakeItem(UnitGroundQuad().get(), m);
  d.material = mat;
  d.queue = mat->renderQueue;
  d.overrides = &props_;
  d.distance = glm::dot(c - view.position, view.forward);
  out.push_back(d);
}

std::shared_ptr<Texture2D> BlobShadow::SoftDiscTexture() {
  return ResourceCache::Shared<Texture2D>("SoftDisc", [](const std::string&) {
    const int n = 64;
    auto tex = Texture2D::Create(n, n, Color::Clear());
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
        float r = std::sqrt(dx * dx + dy * dy);
        // Alpha falls from the centre to 0 at the inscribed circle, which leaves the corners
        // clear. The smoothstep below flattens both ends of the ramp, so neither the middle nor
        // the rim shows a hard edge; halfway out it is still 0.5.
        float a = Mathf::Clamp01(1.0f - r);
        tex->SetPixel(x, y, Color(1, 1, 1, a * a * (3 - 2 * a)));
      }
    tex->name = "SoftDisc";
    return tex;
  });
}

}  // namespace pw
