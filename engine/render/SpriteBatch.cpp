/*
 * Gathers a frame's 2D quads and hands them out in draw order. Single quads are filtered and
 * numbered as they arrive, while retained blocks are only noted with their place among the
 * singles. Sorting and merging wait until quads() is called, and the result is reused until
 * something is submitted or Clear runs at the start of a frame.
 */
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

bool SpriteBatch::Accepts(const SpriteQuad& quad) {
  // Fully clipped or invisible quads never reach the renderer.
  if (quad.color.a <= 0.0f) return false;
  // The test uses the quad's bounding box, so a rotated quad whose box merely touches the clip
  // area with an empty corner is still accepted.
  return !(quad.clip && (quad.clip->empty() || quad.bounds().Intersect(*quad.clip).empty()));
}

void SpriteBatch::Draw(SpriteQuad quad) {
  if (!Accepts(quad)) return;
  quad.order = next_++;
  // Comparing with the last quad is enough: while layers arrive in rising order the list stays
  // sorted and quads() can skip the sort.
  if (!quads_.empty() && quads_.back().layer > quad.layer) sorted_ = false;
  quads_.push_back(std::move(quad));
  mergedValid_ = false;
}

void SpriteBatch::DrawRetained(std::shared_ptr<const std::vector<SpriteQuad>> block) {
  if (!block || block->empty()) return;
  // The count of singles so far marks the block's place: after 2 singles it is 2, and the merge
  // puts the block ahead of the third.
  retained_.push_back({std::move(block), quads_.size()});
  mergedValid_ = false;
}

size_t SpriteBatch::size() const {
  size_t n = quads_.size();
  for (const Retained& r : retained_) n += r.block->size();
  return n;
}

const std::vector<SpriteQuad>& SpriteBatch::quads() {
  auto byLayer = [](const SpriteQuad& a, const SpriteQuad& b) { return a.layer < b.layer; };
  if (retained_.empty()) {
    if (!sorted_) {
      // The sort must be stable, as quads on one layer have to keep their submission order.
      std::stable_sort(quads_.begin(), quads_.end(), byLayer);
      sorted_ = true;
    }
    return quads_;
  }
  // Blocks are copied at the merge, so a block its owner rewrites after this point shows its old
  // quads until the next submission or Clear.
  if (mergedValid_) return merged_;
  // Singles were numbered as they came; the merged list renumbers everything in submission order.
  std::stable_sort(quads_.begin(), quads_.end(), [](const SpriteQuad& a, const SpriteQuad& b) { return a.order < b.order; });
  // The list is now in submission order, not layer order. The flag is read only when there are no
  // blocks, and blocks go away only in Clear, which empties this list too.
  sorted_ = true;
  merged_.clear();
  size_t single = 0;
  auto takeSingles = [&](size_t upTo) {
    for (; single < upTo; ++single) merged_.push_back(quads_[single]);
  };
  for (const Retained& r : retained_) {
    takeSingles(r.at);
    merged_.insert(merged_.end(), r.block->begin(), r.block->end());
  }
  takeSingles(quads_.size());
  for (size_t i = 0; i < merged_.size(); ++i) merged_[i].order = static_cast<int>(i);
  std::stable_sort(merged_.begin(), merged_.end(), byLayer);
  mergedValid_ = true;
  return merged_;
}

void SpriteBatch::Clear() {
  quads_.clear();
  retained_.clear();
  merged_.clear();
  mergedValid_ = false;
  sorted_ = true;
  next_ = 0;
}

}  // namespace pw
