#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/SpriteBatch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace pw::ui {

UiSystem::UiSystem() = default;
UiSystem::~UiSystem() = default;

UiSystem* UiSystem::Find() { return Engine::HasCurrent() ? Engine::Current().GetSystem<UiSystem>() : nullptr; }

UiSystem& UiSystem::Get() {
  if (UiSystem* s = Find()) return *s;
  return Engine::Current().AddSystem<UiSystem>();
}

void UiSystem::RegisterCanvas(Canvas* c) {
  for (auto& r : canvases_)
    if (r.Get() == c) return;
  canvases_.emplace_back(c);
}

void UiSystem::UnregisterCanvas(Canvas* c) {
  std::erase_if(canvases_, [c](const Ref<Canvas>& r) { return !r || r.Get() == c; });
}

void UiSystem::BeginFrame() {
  UpdateLayout();
  events_.Process(*this);
}

// The pass after LateUpdate places what the frame's draw list shows; without a sprite batch (a
// headless run) nothing draws, and the next frame's first pass lays out before any hit test.
void UiSystem::LateFrame() {
  if (SpriteBatch::Current()) UpdateLayout();
}

void UiSystem::Render() {
  // Without a sprite batch nothing draws the quads (a headless run): no meshes or quads are made.
  SpriteBatch* b = SpriteBatch::Current();
  if (!b) return;
  BuildDrawList();
  Submit(*b);
}

size_t UiSystem::NewLayer(Canvas* c) {
  if (usedLayers_ == layers_.size()) layers_.emplace_back();
  Layer& l = layers_[usedLayers_];
  if (l.canvas != c) l.structureChanged = true;
  l.canvas = c;
  l.order = c->sortingOrder;
  l.camera = c->rootCanvas()->renderMode == RenderMode::ScreenSpaceCamera ? 0 : 1;
  l.flat = c->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay || c->rootCanvas()->orthographic;
  l.seq = usedLayers_;
  l.used = 0;
  return usedLayers_++;
}

void UiSystem::UpdateLayout() {
  std::erase_if(canvases_, [](const Ref<Canvas>& r) { return !r; });
  usedLayers_ = 0;
  lastLayoutCount_ = 0;
  int w = Screen::width(), h = Screen::height();
  for (size_t i = 0; i < canvases_.size(); ++i) {
    Canvas* c = canvases_[i].Get();
    if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    c->UpdateRootRect(w, h);
    Visit(&c->transform(), VisitState{}, NewLayer(c), true);
  }
  for (size_t i = 0; i < layers_.size(); ++i) {
    Layer& L = layers_[i];
    if (i >= usedLayers_) {
      if (L.canvas) L.structureChanged = true;
      L.canvas = nullptr;
      L.used = 0;
    }
    if (L.used != L.nodes.size()) {
      L.nodes.resize(L.used);
      L.structureChanged = true;
    }
  }
  order_.resize(usedLayers_);
  for (size_t i = 0; i < usedLayers_; ++i) order_[i] = i;
  // Camera canvases draw first (among the 3D), overlays on top; then by sort order.
  std::stable_sort(order_.begin(), order_.end(), [&](size_t a, size_t b) {
    const Layer& x = layers_[a];
    const Layer& y = layers_[b];
    if (x.camera != y.camera) return x.camera < y.camera;
    return x.order < y.order;
  });
}

// The layout pass asks every object each frame: an exact type match skips the casts.
static RectTransform* RectOf(const GameObject* go) {
  for (auto& c : go->components())
    if (typeid(*c) == typeid(RectTransform)) return c->IsDestroying() ? nullptr : static_cast<RectTransform*>(c.get());
  return go->GetComponent<RectTransform>();
}

void UiSystem::Visit(Transform* t, VisitState st, size_t layer, bool isLayerRoot) {
  GameObject* go = t->gameObject();
  if (!go->activeInHierarchy()) return;
  RectTransform* rt = RectOf(go);
  static const UiParts kNone;
  const UiParts& parts = rt ? rt->parts() : kNone;
  auto live = [](auto* c) { return c && c->enabled() && !c->IsDestroying() ? c : nullptr; };
  if (!isLayerRoot && parts.canvas && !parts.canvas->IsDestroying()) {
    if (!parts.canvas->enabled()) return;  // hides the nested canvases below too
    if (parts.canvas->overrideSorting) layer = NewLayer(parts.canvas);
  }
  if (auto* fit = live(parts.fitter)) fit->Fit();
  Rect r;
  if (rt) {
    bool changed = false;
    r = rt->ApplyLayout(st.parentRect, &changed);
    lastLayoutCount_ += changed;
  }
  const Matrix4& world = t->localToWorldMatrix();  // after the layout moved it
  st.parentRect = r;
  if (auto* g = live(parts.group)) {
    st.alpha = (g->ignoreParentGroups ? 1.0f : st.alpha) * g->alpha;
    st.blocks = (g->ignoreParentGroups ? true : st.blocks) && g->blocksRaycasts;
  }
  // Hits need a raycaster: the one of this layer's canvas, or one found further down.
  if (parts.canvas && (isLayerRoot || parts.canvas->overrideSorting)) st.raycaster = live(parts.raycaster) != nullptr;
  else if (live(parts.raycaster)) st.raycaster = true;
  if (live(parts.mask)) {
    Canvas* canvas = layers_[layer].canvas;
    Vector2 mn(1e30f), mx(-1e30f);
    for (const Vector3& corner : {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0),
                                  Vector3(r.xMax(), r.yMax(), 0), Vector3(r.xMax(), r.yMin(), 0)}) {
      Vector2 sp = canvas->WorldToScreen(Vector3(world * Vector4(corner, 1.0f)));
      mn = glm::min(mn, sp);
      mx = glm::max(mx, sp);
    }
    Rect mask = Rect::MinMax(mn, mx);
    st.clip = st.clipped ? st.clip.Intersect(mask) : mask;
    st.clipped = true;
  }
  for (Graphic* g : parts.graphics) {
    if (!g->isActiveAndEnabled() || g->IsDestroying()) continue;
    Layer& L = layers_[layer];
    if (L.used == L.nodes.size()) L.nodes.emplace_back();
    Node& n = L.nodes[L.used++];
    if (n.graphic.Get() != g) {  // the list differs from the one the quads were placed for
      n.graphic = g;
      n.raw = g;
      n.changed = true;
      L.structureChanged = true;
    }
    if (n.world != world) {
      n.world = world;
      n.inverse = t->worldToLocalMatrix();
      n.changed = true;
    }
    if (!(n.rect == r) || n.alpha != st.alpha || n.clipped != st.clipped || (st.clipped && !(n.clip == st.clip))) {
      n.rect = r;
      n.alpha = st.alpha;
      n.clipped = st.clipped;
      n.clip = st.clip;
      n.changed = true;
    }
    // The quick hit box is made when a hit test first needs it: most placements are never hit.
    n.boundsStale = n.boundsStale || n.changed;
    n.raycastable = st.raycaster && st.blocks;
  }
  for (Transform* child : t->children()) Visit(child, st, layer, false);
}

namespace {

bool AxisAligned(const UiVertex* q) {
  auto eq = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
  return eq(q[0].position.x, q[1].position.x) && eq(q[2].position.x, q[3].position.x) &&
         eq(q[0].position.y, q[3].position.y) && eq(q[1].position.y, q[2].position.y);
}

// Clips an axis-aligned quad to a rectangle, moving texture coordinates along. False when
// nothing is left.
bool ClipQuad(UiVertex* q, const Rect& clip) {
  float x0 = q[0].position.x, x1 = q[2].position.x, y0 = q[0].position.y, y1 = q[1].position.y;
  float cx0 = std::max(std::min(x0, x1), clip.xMin()), cx1 = std::min(std::max(x0, x1), clip.xMax());
  float cy0 = std::max(std::min(y0, y1), clip.yMin()), cy1 = std::min(std::max(y0, y1), clip.yMax());
  if (cx1 <= cx0 || cy1 <= cy0) return false;
  Vector2 uvBL = q[0].uv, uvTR = q[2].uv;
  auto lerpU = [&](float x) { return x1 == x0 ? uvBL.x : uvBL.x + (uvTR.x - uvBL.x) * (x - x0) / (x1 - x0); };
  auto lerpV = [&](float y) { return y1 == y0 ? uvBL.y : uvBL.y + (uvTR.y - uvBL.y) * (y - y0) / (y1 - y0); };
  float nx0 = x0 <= x1 ? cx0 : cx1, nx1 = x0 <= x1 ? cx1 : cx0;
  float ny0 = y0 <= y1 ? cy0 : cy1, ny1 = y0 <= y1 ? cy1 : cy0;
  q[0].position.x = q[1].position.x = nx0;
  q[2].position.x = q[3].position.x = nx1;
  q[0].position.y = q[3].position.y = ny0;
  q[1].position.y = q[2].position.y = ny1;
  q[0].uv = {lerpU(nx0), lerpV(ny0)};
  q[1].uv = {lerpU(nx0), lerpV(ny1)};
  q[2].uv = {lerpU(nx1), lerpV(ny1)};
  q[3].uv = {lerpU(nx1), lerpV(ny0)};
  return true;
}

}  // namespace

std::shared_ptr<Texture2D> UiSystem::GreyOf(const std::shared_ptr<Texture2D>& src, Vector2 (&uvs)[4]) {
  const int W = src->width(), H = src->height();
  float u0 = uvs[0].x, u1 = u0, v0 = uvs[0].y, v1 = v0;
  for (const Vector2& uv : uvs) {
    u0 = std::min(u0, uv.x), u1 = std::max(u1, uv.x);
    v0 = std::min(v0, uv.y), v1 = std::max(v1, uv.y);
  }
  // The block with a texel around it, so filtering at its edges sees what it saw in the source;
  // a quad that wraps takes the whole texture.
  int x0 = 0, x1 = W, y0 = 0, y1 = H;
  if (u0 >= 0.0f && u1 <= 1.0f && v0 >= 0.0f && v1 <= 1.0f) {
    x0 = std::max(0, static_cast<int>(std::floor(u0 * W)) - 1), x1 = std::min(W, static_cast<int>(std::ceil(u1 * W)) + 1);
    y0 = std::max(0, static_cast<int>(std::floor(v0 * H)) - 1), y1 = std::min(H, static_cast<int>(std::ceil(v1 * H)) + 1);
  }
  const int w = x1 - x0, h = y1 - y0;
  if (w <= 0 || h <= 0) return nullptr;
  GreyEntry* entry = nullptr;
  for (auto& e : greyCache_)
    if (e.x == x0 && e.y == y0 && e.w == w && e.h == h && e.source.lock() == src) entry = &e;
  if (!entry) {
    std::erase_if(greyCache_, [](const GreyEntry& e) { return e.source.expired(); });
    greyCache_.push_back({src, x0, y0, w, h, 0, nullptr});
    entry = &greyCache_.back();
  }
  if (!entry->grey || entry->version != src->version()) {
    // The source's rows run bottom to top; SetPixels takes them from the top.
    const std::vector<uint8_t>& px = src->pixels();
    std::vector<uint8_t> topDown(static_cast<size_t>(w) * h * 4);
    for (int r = 0; r < h; ++r) {
      const uint8_t* from = &px[(static_cast<size_t>(y1 - 1 - r) * W + x0) * 4];
      uint8_t* to = &topDown[static_cast<size_t>(r) * w * 4];
      for (int k = 0; k < w * 4; k += 4) {
        const auto l = static_cast<uint8_t>(0.299f * from[k] + 0.587f * from[k + 1] + 0.114f * from[k + 2]);
        to[k] = to[k + 1] = to[k + 2] = l;
        to[k + 3] = from[k + 3];
      }
    }
    if (!entry->grey) entry->grey = Texture2D::Create(w, h, Color::Clear());
    entry->grey->SetPixels(0, 0, w, h, topDown.data());
    entry->grey->name = src->name + "-grey";
    entry->version = src->version();
  }
  for (Vector2& uv : uvs) uv = {(uv.x * W - x0) / w, (uv.y * H - y0) / h};
  return entry->grey;
}

// One graphic's mesh placed on the screen, cut to its mask, as sprite quads. A grey material
// adds the grey copy of each quad blended over by its amount (the sprite batch has no
// per-quad shader).
void UiSystem::PlaceQuads(const Layer& L, const Node& n, const Graphic::PlaceKey& key, std::vector<SpriteQuad>& out) {
  Graphic* g = n.raw;
  const std::vector<UiVertex>& mesh = g->mesh_.vertices();
  if (mesh.empty() || n.alpha <= 0.0f) return;
  const bool flat = L.canvas->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay || L.canvas->rootCanvas()->orthographic;
  const auto& quadTex = g->quadTextures();
  std::shared_ptr<Texture> mainTex = g->mainTexture();
  const Color& tint = key.tint;
  const Color mul(tint.r, tint.g, tint.b, tint.a * n.alpha);
  const bool plain = mul == Color::White();
  const Vector3 ax(n.world[0]), ay(n.world[1]), ao(n.world[3]);  // local z is 0
  for (size_t q = 0; q + 3 < mesh.size(); q += 4) {
    UiVertex quad[4];
    for (int k = 0; k < 4; ++k) {
      const UiVertex& src = mesh[q + k];
      Vector3 w = ax * src.position.x + ay * src.position.y + ao;
      quad[k].position = flat ? Vector3(w.x, w.y, 0) : Vector3(L.canvas->WorldToScreen(w), 0);
      quad[k].uv = src.uv;
      quad[k].color = src.color;
    }
    // Axis-aligned quads are cut to the mask here; others keep a scissor rectangle.
    bool scissor = false;
    if (n.clipped) {
      if (AxisAligned(quad)) {
        if (!ClipQuad(quad, n.clip)) continue;
      } else {
        scissor = true;
      }
    }
    size_t qi = q / 4;
    const std::shared_ptr<Texture>& tex = qi < quadTex.size() && quadTex[qi] ? quadTex[qi] : mainTex;
    SpriteQuad sq;
    if (scissor) sq.clip = ScreenRect(n.clip.x, n.clip.y, n.clip.width, n.clip.height);
    sq.layer = key.layerKey;
    // Ours run bottom-left, top-left, top-right, bottom-right; the batch's counter-clockwise.
    static const int kOrder[4] = {0, 3, 2, 1};
    for (int k = 0; k < 4; ++k) {
      sq.corners[k] = Vector2(quad[kOrder[k]].position);
      sq.uvs[k] = quad[kOrder[k]].uv;
    }
    const Color& c = quad[0].color;
    sq.color = plain ? c : Color(c.r * mul.r, c.g * mul.g, c.b * mul.b, c.a * mul.a);
    auto pixels = key.grey > 0.0f ? std::dynamic_pointer_cast<Texture2D>(tex) : nullptr;  // render textures stay in colour
    Vector2 greyUvs[4] = {sq.uvs[0], sq.uvs[1], sq.uvs[2], sq.uvs[3]};
    std::shared_ptr<Texture2D> greyTex = pixels ? GreyOf(pixels, greyUvs) : nullptr;
    if (key.grey < 1.0f || !greyTex) {
      sq.texture = tex;
      if (SpriteBatch::Accepts(sq)) out.push_back(sq);
    }
    if (greyTex) {
      sq.texture = greyTex;
      for (int k = 0; k < 4; ++k) sq.uvs[k] = greyUvs[k];
      if (key.grey < 1.0f) sq.color.a *= key.grey;
      if (SpriteBatch::Accepts(sq)) out.push_back(std::move(sq));
    }
  }
}

// Batches follow the layer's quads graphic by graphic: a new one where texture, material or
// scissor changes.
void UiSystem::RebuildBatches(Layer& L) {
  L.batches.clear();
  const std::vector<SpriteQuad>& quads = *L.quads;
  for (const Node& n : L.nodes) {
    const Graphic::Placement& p = n.raw->placed_;
    const UiMaterial* mat = p.key.material;
    for (uint32_t i = p.first; i < p.first + p.count; ++i) {
      const SpriteQuad& q = quads[i];
      bool scissor = q.clip.has_value();
      bool extend = !L.batches.empty();
      if (extend) {
        const UiDrawBatch& b = L.batches.back();
        extend = b.texture == q.texture && b.material == mat && b.clipped == scissor && (!scissor || b.clip == n.clip);
      }
      if (!extend) {
        UiDrawBatch& b = L.batches.emplace_back();
        b.texture = q.texture;
        b.material = mat;
        b.firstQuad = i;
        b.clipped = scissor;
        b.clip = n.clip;
      }
      ++L.batches.back().quadCount;
    }
  }
}

void UiSystem::BuildLayer(size_t li) {
  Layer& L = layers_[li];
  if (!L.quads) L.quads = std::make_shared<std::vector<SpriteQuad>>();
  if (!L.spare) L.spare = std::make_shared<std::vector<SpriteQuad>>();
  Canvas* root = L.canvas->rootCanvas();
  const bool flat = root->renderMode == RenderMode::ScreenSpaceOverlay || root->orthographic;
  const float scale = L.canvas->scaleFactor();
  const int layerKey = L.order + (root->renderMode == RenderMode::ScreenSpaceCamera ? -100000 : 0);
  // Which graphics need placing again: a changed key, or placed for another layer's quads.
  dirtyNodes_.assign(L.nodes.size(), 0);
  bool anyDirty = false;
  for (size_t i = 0; i < L.nodes.size(); ++i) {
    Node& n = L.nodes[i];
    Graphic* g = n.raw;
    Graphic::Placement& p = g->placed_;
    const UiMaterial* mat = g->material().get();
    // Nothing this graphic is placed from has changed: no need to build its key. (A new
    // texture always comes with SetVerticesDirty.)
    if (flat && p.valid && p.layerSerial == L.serial && !n.changed && !g->dirty_ && p.key.scale == scale &&
        p.key.layerKey == layerKey && p.key.tint == g->tint() && p.key.material == mat &&
        (!mat || p.key.grey == Mathf::Clamp01(mat->GetFloat("_GrayscaleAmount", 0.0f))))
      continue;
    n.changed = false;
    g->Mesh(n.rect, scale);
    Graphic::PlaceKey k;
    k.world = n.world;
    k.rect = n.rect;
    k.clipped = n.clipped;
    k.clip = n.clipped ? n.clip : Rect{};
    k.tint = g->tint();
    k.alpha = n.alpha;
    k.scale = scale;
    k.layerKey = layerKey;
    k.material = g->material().get();
    k.grey = k.material ? Mathf::Clamp01(k.material->GetFloat("_GrayscaleAmount", 0.0f)) : 0.0f;
    k.texture = g->mainTexture().get();
    k.meshVersion = g->meshVersion();
    // Camera canvases project through their camera, which may move: placed every frame.
    bool dirty = !flat || !p.valid || p.layerSerial != L.serial || !(p.key == k);
    if (dirty) {
      p.key = k;
      dirtyNodes_[i] = 1;
      anyDirty = true;
    }
  }
  if (!anyDirty && !L.structureChanged) return;
  std::vector<SpriteQuad>& cur = *L.quads;
  bool inPlace = !L.structureChanged;
  if (inPlace) {
    // Same graphics in the same order: rewrite the changed ones where they are, as long as
    // each keeps its number of quads.
    for (size_t i = 0; i < L.nodes.size() && inPlace; ++i) {
      if (!dirtyNodes_[i]) continue;
      Node& n = L.nodes[i];
      Graphic::Placement& p = n.raw->placed_;
      scratch_.clear();
      PlaceQuads(L, n, p.key, scratch_);
      ++lastPlacedCount_;
      if (scratch_.size() != p.count) {
        inPlace = false;
        p.valid = false;  // placed again below
        break;
      }
      std::copy(scratch_.begin(), scratch_.end(), cur.begin() + p.first);
      dirtyNodes_[i] = 0;
    }
  }
  if (!inPlace) {
    // Everything in order into the spare: unchanged graphics copied, the others placed.
    std::vector<SpriteQuad>& next = *L.spare;
    next.clear();
    uint64_t serial = ++serials_;
    for (size_t i = 0; i < L.nodes.size(); ++i) {
      Node& n = L.nodes[i];
      Graphic::Placement& p = n.raw->placed_;
      auto first = static_cast<uint32_t>(next.size());
      if (dirtyNodes_[i] || !p.valid) {
        PlaceQuads(L, n, p.key, next);
        ++lastPlacedCount_;
      } else {
        next.insert(next.end(), cur.begin() + p.first, cur.begin() + p.first + p.count);
      }
      p.first = first;
      p.count = static_cast<uint32_t>(next.size()) - first;
      p.valid = true;
      p.layerSerial = serial;
    }
    std::swap(L.quads, L.spare);
    L.serial = serial;
    L.structureChanged = false;
  }
  RebuildBatches(L);
}

const UiDrawList& UiSystem::BuildDrawList() {
  drawList_.Clear();
  lastPlacedCount_ = 0;
  for (size_t li : order_) {
    Layer& L = layers_[li];
    if (!L.canvas) continue;
    BuildLayer(li);
    UiDrawLayer& dl = drawList_.layers.emplace_back();
    dl.canvas = L.canvas;
    dl.mode = L.canvas->rootCanvas()->renderMode;
    dl.sortingOrder = L.order;
    dl.firstBatch = static_cast<uint32_t>(drawList_.batches.size());
    dl.batchCount = static_cast<uint32_t>(L.batches.size());
    dl.quads = L.quads;
    drawList_.batches.insert(drawList_.batches.end(), L.batches.begin(), L.batches.end());
  }
  return drawList_;
}

std::vector<RaycastResult> UiSystem::RaycastAll(Vector2 sp) {
  std::vector<RaycastResult> out;
  ForEachHit(sp, [&](RaycastResult&& r) {
    out.push_back(std::move(r));
    return true;
  });
  return out;
}

template <class F>
void UiSystem::ForEachHit(Vector2 sp, F&& hit) {
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    Layer& L = layers_[*it];
    if (!L.canvas) continue;
    Ray ray = L.canvas->ScreenRay(sp);
    for (size_t i = L.nodes.size(); i-- > 0;) {
      Node& n = L.nodes[i];
      if (!n.raycastable) continue;
      Graphic* g = n.graphic.Get();
      if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
      if (n.clipped && !n.clip.Contains(sp)) continue;
      if (L.flat && n.boundsStale) {
        Vector2 mn(1e30f), mx(-1e30f);
        const Rect& r = n.rect;
        for (Vector2 c : {r.min(), Vector2(r.xMin(), r.yMax()), r.max(), Vector2(r.xMax(), r.yMin())}) {
          Vector2 p(n.world * Vector4(c, 0.0f, 1.0f));
          mn = glm::min(mn, p);
          mx = glm::max(mx, p);
        }
        n.bounds = Rect::MinMax(mn - Vector2(1.0f), mx + Vector2(1.0f));  // a pixel of slack for rounding
        n.boundsStale = false;
      }
      if (L.flat && !n.bounds.Contains(sp)) continue;
      Vector3 o = Vector3(n.inverse * Vector4(ray.origin, 1.0f));
      Vector3 d = Vector3(n.inverse * Vector4(ray.direction, 0.0f));
      if (std::fabs(d.z) < 1e-8f) continue;
      Vector3 p = o + d * (-o.z / d.z);
      Vector2 lp(p.x, p.y);
      if (!n.rect.Contains(lp) || !g->IsRaycastLocationValid(lp, n.rect)) continue;
      RaycastResult r;
      r.gameObject = g->gameObject();
      r.graphic = g;
      r.screenPosition = sp;
      r.sortingOrder = L.order;
      r.depth = static_cast<int>(i);
      if (!hit(std::move(r))) return;
    }
  }
}

RaycastResult UiSystem::Raycast(Vector2 sp) {
  RaycastResult first;
  ForEachHit(sp, [&](RaycastResult&& r) {
    first = std::move(r);
    return false;
  });
  return first;
}

}  // namespace pw::ui

namespace pw::ui {

void UiSystem::Submit(SpriteBatch& batch) {
  for (const UiDrawLayer& layer : drawList_.layers) batch.DrawRetained(layer.quads);
}

}  // namespace pw::ui
