#include "engine/render/SpriteBatch.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace pw {

ScreenRect SpriteQuad::bounds() const {
  Vector2 lo = corners[0], hi = corners[0];
  for (const auto& c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

SpriteBatch* SpriteBatch::Current() {
  return Engine::HasCurrent() ? Engine::Current().GetSystem<SpriteBatch>() : nullptr;
}

void SpriteBatch::DrawRect(const ScreenRect& r, const Color& color, std::shared_ptr<Texture> texture,
                           const ScreenRect& uv, int layer, std::optional<ScreenRect> clip) {
  SpriteQuad q;
  q.corners[0] = {r.x, r.y};
  q.corners[1] = {r.xMax(), r.y};
  q.corners[2] = {r.xMax(), r.yMax()};
  q.corners[3] = {r.x, r.yMax()};
  q.uvs[0] = {uv.x, uv.y};
  q.uvs[1] = {uv.xMax(), uv.y};
  q.uvs[2] = {uv.xMax(), uv.yMax()};
  q.uvs[3] = {uv.x, uv.yMax()};
  q.color = color;
  q.texture = std::move(texture);
  q.layer = layer;
  q.clip = clip;
  Draw(std::move(q));
}

void SpriteBatch::Draw(SpriteQuad quad) {
  // Fully clipped or invisible quads never reach the renderer.
  if (quad.color.a <= 0.0f) return;
  if (quad.clip && (quad.clip->empty() || quad.bounds().Intersect(*quad.clip).empty())) return;
  quad.order = next_++;
  if (!quads_.empty() && quads_.back().layer > quad.layer) sorted_ = false;
  quads_.push_back(std::move(quad));
}

const std::vector<SpriteQuad>& SpriteBatch::quads() {
  if (!sorted_) {
    std::stable_sort(quads_.begin(), quads_.end(), [](const SpriteQuad& a, const SpriteQuad& b) { return a.layer < b.layer; });
    sorted_ = true;
  }
  return quads_;
}

void SpriteBatch::Clear() {
  quads_.clear();
  sorted_ = true;
  next_ = 0;
}

}  // namespace pw
