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

void UiSystem::LateFrame() { UpdateLayout(); }

void UiSystem::Render() {
  BuildDrawList();
  if (SpriteBatch* b = SpriteBatch::Current()) Submit(*b);
}

static Matrix4 LocalMatrix(const Transform& t) {
  return glm::translate(Matrix4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
         glm::scale(Matrix4(1.0f), t.localScale());
}

size_t UiSystem::NewLayer(Canvas* c) {
  if (usedLayers_ == layers_.size()) layers_.emplace_back();
  Layer& l = layers_[usedLayers_];
  l.canvas = c;
  l.order = c->sortingOrder;
  l.camera = c->rootCanvas()->renderMode == RenderMode::ScreenSpaceCamera ? 0 : 1;
  l.seq = usedLayers_;
  return usedLayers_++;
}

void UiSystem::UpdateLayout() {
  std::erase_if(canvases_, [](const Ref<Canvas>& r) { return !r; });
  for (auto& l : layers_) {
    l.nodes.clear();
    l.canvas = nullptr;
  }
  usedLayers_ = 0;
  int w = Screen::width(), h = Screen::height();
  for (size_t i = 0; i < canvases_.size(); ++i) {
    Canvas* c = canvases_[i].Get();
    if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    c->UpdateRootRect(w, h);
    VisitState st;
    Transform* parent = c->transform().parent();
    st.world = parent ? parent->localToWorldMatrix() : Matrix4(1.0f);
    Visit(&c->transform(), st, NewLayer(c), true);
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

void UiSystem::Visit(Transform* t, VisitState st, size_t layer, bool isLayerRoot) {
  GameObject* go = t->gameObject();
  if (!go->activeInHierarchy()) return;
  RectTransform* rt = go->GetComponent<RectTransform>();
  static const UiParts kNone;
  const UiParts& parts = rt ? rt->parts() : kNone;
  auto live = [](auto* c) { return c && c->enabled() && !c->IsDestroying() ? c : nullptr; };
  if (!isLayerRoot && parts.canvas && !parts.canvas->IsDestroying()) {
    if (!parts.canvas->enabled()) return;  // hides the nested canvases below too
    if (parts.canvas->overrideSorting) layer = NewLayer(parts.canvas);
  }
  if (auto* fit = live(parts.fitter)) fit->Fit();
  Rect r = rt ? rt->ApplyLayout(st.parentRect) : Rect{};
  st.world = st.world * LocalMatrix(*t);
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
      Vector2 sp = canvas->WorldToScreen(Vector3(st.world * Vector4(corner, 1.0f)));
      mn = glm::min(mn, sp);
      mx = glm::max(mx, sp);
    }
    Rect mask = Rect::MinMax(mn, mx);
    st.clip = st.clipped ? st.clip.Intersect(mask) : mask;
    st.clipped = true;
  }
  for (Graphic* g : parts.graphics) {
    if (!g->isActiveAndEnabled() || g->IsDestroying()) continue;
    Node& n = layers_[layer].nodes.emplace_back();
    n.graphic = g;
    n.raw = g;
    n.world = st.world;
    n.rect = r;
    n.alpha = st.alpha;
    n.raycastable = st.raycaster && st.blocks;
    n.clipped = st.clipped;
    n.clip = st.clip;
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

const UiDrawList& UiSystem::BuildDrawList() {
  drawList_.Clear();
  auto& verts = drawList_.vertices;
  for (size_t li : order_) {
    Layer& L = layers_[li];
    if (!L.canvas) continue;
    UiDrawLayer dl;
    dl.canvas = L.canvas;
    dl.mode = L.canvas->rootCanvas()->renderMode;
    dl.sortingOrder = L.order;
    dl.firstBatch = static_cast<uint32_t>(drawList_.batches.size());
    bool flat = dl.mode == RenderMode::ScreenSpaceOverlay || L.canvas->rootCanvas()->orthographic;
    float scale = L.canvas->scaleFactor();
    auto& batches = drawList_.batches;
    for (Node& n : L.nodes) {
      Graphic* g = n.graphic.Get();
      if (!g) continue;
      const auto& mesh = g->Mesh(n.rect, scale);
      if (mesh.empty() || n.alpha <= 0.0f) continue;
      const auto& quadTex = g->quadTextures();
      std::shared_ptr<Texture> mainTex = g->mainTexture();
      const UiMaterial* mat = g->material().get();
      const Color tint = g->tint();
      const Color mul(tint.r, tint.g, tint.b, tint.a * n.alpha);
      const bool plain = mul == Color::White();
      const Vector3 ax(n.world[0]), ay(n.world[1]), ao(n.world[3]);  // local z is 0
      for (size_t q = 0; q + 3 < mesh.size(); q += 4) {
        size_t at = verts.size();
        verts.resize(at + 4);
        UiVertex* quad = &verts[at];
        for (int k = 0; k < 4; ++k) {
          const UiVertex& src = mesh[q + k];
          Vector3 w = ax * src.position.x + ay * src.position.y + ao;
          quad[k].position = flat ? Vector3(w.x, w.y, 0) : Vector3(L.canvas->WorldToScreen(w), 0);
          quad[k].uv = src.uv;
          const Color& c = src.color;
          quad[k].color = plain ? c : Color(c.r * mul.r, c.g * mul.g, c.b * mul.b, c.a * mul.a);
        }
        // Axis-aligned quads are cut to the mask here; others keep a scissor rectangle.
        bool scissor = false;
        if (n.clipped) {
          if (AxisAligned(quad)) {
            if (!ClipQuad(quad, n.clip)) {
              verts.resize(at);
              continue;
            }
          } else {
            scissor = true;
          }
        }
        size_t qi = q / 4;
        const std::shared_ptr<Texture>& tex = qi < quadTex.size() && quadTex[qi] ? quadTex[qi] : mainTex;
        bool extend = batches.size() > dl.firstBatch;
        if (extend) {
          const UiDrawBatch& b = batches.back();
          extend = b.texture == tex && b.material == mat && b.clipped == scissor && (!scissor || b.clip == n.clip);
        }
        if (!extend) {
          UiDrawBatch b;
          b.texture = tex;
          b.material = mat;
          b.firstVertex = static_cast<uint32_t>(at);
          b.clipped = scissor;
          b.clip = n.clip;
          batches.push_back(std::move(b));
        }
        batches.back().vertexCount += 4;
      }
    }
    dl.batchCount = static_cast<uint32_t>(drawList_.batches.size()) - dl.firstBatch;
    drawList_.layers.push_back(dl);
  }
  return drawList_;
}

std::vector<RaycastResult> UiSystem::RaycastAll(Vector2 sp) {
  std::vector<RaycastResult> out;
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
      Matrix4 inv = glm::inverse(n.world);
      Vector3 o = Vector3(inv * Vector4(ray.origin, 1.0f));
      Vector3 d = Vector3(inv * Vector4(ray.direction, 0.0f));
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
      out.push_back(std::move(r));
    }
  }
  return out;
}

RaycastResult UiSystem::Raycast(Vector2 sp) {
  auto all = RaycastAll(sp);
  return all.empty() ? RaycastResult{} : all.front();
}

}  // namespace pw::ui

namespace pw::ui {

namespace {
// Grey copies of textures for materials with "_GrayscaleAmount", refreshed when the source
// changes. The sprite batch has no per-quad shader, so grey is drawn from a grey texture.
struct GreyEntry {
  std::weak_ptr<Texture2D> source;
  uint64_t version = 0;
  std::shared_ptr<Texture2D> grey;
};
std::shared_ptr<Texture2D> GreyOf(const std::shared_ptr<Texture2D>& src, std::vector<GreyEntry>& cache) {
  std::erase_if(cache, [](const GreyEntry& e) { return e.source.expired(); });
  GreyEntry* entry = nullptr;
  for (auto& e : cache)
    if (e.source.lock() == src) entry = &e;
  if (!entry) {
    cache.push_back({src, 0, nullptr});
    entry = &cache.back();
  }
  if (!entry->grey || entry->version != src->version()) {
    std::vector<uint8_t> px = src->pixels();  // rows bottom to top
    for (size_t i = 0; i + 3 < px.size(); i += 4) {
      auto l = static_cast<uint8_t>(0.299f * px[i] + 0.587f * px[i + 1] + 0.114f * px[i + 2]);
      px[i] = px[i + 1] = px[i + 2] = l;
    }
    if (!entry->grey || entry->grey->width() != src->width() || entry->grey->height() != src->height())
      entry->grey = Texture2D::Create(src->width(), src->height(), Color::Clear());
    // SetPixels takes rows from the top: flip back.
    std::vector<uint8_t> topDown(px.size());
    size_t row = static_cast<size_t>(src->width()) * 4;
    for (int y = 0; y < src->height(); ++y)
      std::copy_n(&px[static_cast<size_t>(src->height() - 1 - y) * row], row, &topDown[static_cast<size_t>(y) * row]);
    entry->grey->SetPixels(0, 0, src->width(), src->height(), topDown.data());
    entry->grey->name = src->name + "-grey";
    entry->version = src->version();
  }
  return entry->grey;
}
}  // namespace

void UiSystem::Submit(SpriteBatch& batch) {
  static std::vector<GreyEntry> greyCache;
  for (const UiDrawLayer& layer : drawList_.layers) {
    int layerKey = layer.sortingOrder + (layer.mode == RenderMode::ScreenSpaceCamera ? -100000 : 0);
    for (uint32_t bi = layer.firstBatch; bi < layer.firstBatch + layer.batchCount; ++bi) {
      const UiDrawBatch& b = drawList_.batches[bi];
      float grey = b.material ? Mathf::Clamp01(b.material->GetFloat("_GrayscaleAmount", 0.0f)) : 0.0f;
      auto pixels = std::dynamic_pointer_cast<Texture2D>(b.texture);  // render textures stay in colour
      std::shared_ptr<Texture2D> greyTex = grey > 0.0f && pixels ? GreyOf(pixels, greyCache) : nullptr;
      std::optional<ScreenRect> clip;
      if (b.clipped) clip = ScreenRect(b.clip.x, b.clip.y, b.clip.width, b.clip.height);
      SpriteQuad sq;
      sq.clip = clip;
      sq.layer = layerKey;
      for (uint32_t v = b.firstVertex; v + 3 < b.firstVertex + b.vertexCount; v += 4) {
        const UiVertex* q = &drawList_.vertices[v];
        // Ours run bottom-left, top-left, top-right, bottom-right; the batch's counter-clockwise.
        static const int kOrder[4] = {0, 3, 2, 1};
        for (int k = 0; k < 4; ++k) {
          sq.corners[k] = Vector2(q[kOrder[k]].position);
          sq.uvs[k] = q[kOrder[k]].uv;
        }
        sq.color = q[0].color;
        if (grey < 1.0f || !greyTex) {
          sq.texture = b.texture;
          batch.Draw(sq);
        }
        if (greyTex) {  // the grey copy blended over by the amount
          sq.texture = greyTex;
          if (grey < 1.0f) sq.color.a *= grey;
          batch.Draw(sq);
        }
      }
    }
  }
}

}  // namespace pw::ui
