/*
 * Turns the enabled cameras, renderers and lights into sorted draw lists each frame and hands them
 * to a backend. Render orders the cameras, gathers the lights once for all of them, then runs
 * BuildView and the backend's DrawView per camera, with sprite quads and overlays following. The
 * lists are members that are cleared and refilled, so their contents hold only until the next
 * camera is built. Capture runs a whole Render before it reads pixels, and SaveScreenshot writes
 * what Capture returns. With a backend that draws no frames, Render returns at once and the other
 * two report failure.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

#include <stb_image_write.h>

namespace pw {

namespace {
// std::stable_sort takes a temporary buffer on every call; this merge sort keeps its own.
template <class T, class Less>
void StableSort(std::vector<T>& v, std::vector<T>& scratch, Less less) {
  const size_t n = v.size();
  if (n < 2) return;
  // The scratch vector must be a different one from v, since each pass reads one and writes the
  // other.
  scratch.resize(n);
  std::vector<T>* from = &v;
  std::vector<T>* to = &scratch;
  // Before each pass, from holds sorted runs of width items; the pass merges neighbouring pairs
  // into to. Five items take three passes (widths 1, 2 and 4).
  for (size_t width = 1; width < n; width *= 2) {
    for (size_t lo = 0; lo < n; lo += 2 * width) {
      // Clamping to n covers a short tail: with n = 5 and width 1, lo = 4 gives mid = hi = 5, an
      // empty second run, so the last item is just copied across.
      size_t mid = std::min(lo + width, n), hi = std::min(lo + 2 * width, n);
      std::merge(from->begin() + lo, from->begin() + mid, from->begin() + mid, from->begin() + hi, to->begin() + lo, less);
    }
    std::swap(from, to);
  }
  // After an odd number of passes the result lies in the scratch buffer. Swapping the vectors
  // hands it over without copying and leaves the old storage for the next call.
  if (from != &v) v.swap(scratch);
}
}  // namespace

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {
  // A null argument becomes the null backend, so the other methods use backend_ without checking
  // it.
  if (!backend_) backend_ = std::make_unique<NullRenderBackend>();
}

RenderSystem* RenderSystem::Current() {
  return Engine::HasCurrent() ? Engine::Current().GetSystem<RenderSystem>() : nullptr;
}

// List order decides which lights count: the first enabled directional one, and the first
// kMaxPointLights of the others. Further lights are dropped whatever their distance or brightness.
LightData RenderSystem::GatherLights() {
  LightData L;
  L.ambient = RenderSettings::ambientLight();
  bool haveDir = false;
  for (Light* l : Light::allLights()) {
    if (!l->isActiveAndEnabled()) continue;
    // Intensity is folded into the colour here, as LightData has no field for it.
    Color c{l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity, 1};
    if (l->type == LightType::Directional) {
      if (haveDir) continue;  // one sun
      haveDir = true;
      // The light shines along its forward axis, while LightData wants the direction back towards
      // it, hence the minus.
      L.directionToLight = -Vec3::Normalized(l->transform().forward());
      L.directionalColor = c;
    } else if (L.pointCount < LightData::kMaxPointLights) {
      L.pointPosition[L.pointCount] = l->transform().position();
      L.pointColor[L.pointCount] = c;
      L.pointRange[L.pointCount] = l->range;
      ++L.pointCount;
    }
  }
  return L;
}

// Fills the view and both lists for one camera, replacing what the lists held. It shares items_
// and sortScratch_ with every other call on this system, so calls must not overlap.
void RenderSystem::BuildView(Camera& cam, CameraView& v, std::vector<DrawItem>& opaque, std::vector<DrawItem>& transparent) {
  opaque.clear();
  transparent.clear();
  ScreenRect px = cam.pixelRect();
  v.view = cam.worldToCameraMatrix();
  v.projection = cam.projectionMatrix();
  v.viewProjection = v.projection * v.view;
  v.position = cam.transform().position();
  v.x = static_cast<int>(px.x);
  v.y = static_cast<int>(px.y);
  v.width = static_cast<int>(px.width);
  v.height = static_cast<int>(px.height);
  v.clear = cam.clearFlags;
  v.background = cam.backgroundColor;
  v.target = cam.targetTexture.get();
  auto sky = RenderSettings::skybox();
  // The raw pointer stays valid after the local sky goes, because the render settings keep their
  // own reference until the skybox is replaced.
  v.skybox = cam.clearFlags == CameraClearFlags::Skybox && sky ? sky.get() : nullptr;

  RenderView rv;
  rv.camera = &cam;
  rv.position = v.position;
  rv.forward = cam.transform().forward();
  rv.up = cam.transform().up();
  // Built from projection times view, the planes come out in world space, where renderers test
  // their bounds.
  rv.SetFrustum(v.viewProjection);
  // Given to the renderers as well, since the name test below sees only the renderer's own object
  // and not parts a group renderer merges.
  if (!dev_.names.empty()) rv.hiddenNames = &dev_.names;
  std::vector<DrawItem>& items = items_;  // kept between cameras and frames
  items.clear();
  // Names are looked up only while a switch needs them; a normal frame takes the short path in the
  // loop.
  const bool filtered = !dev_.names.empty() || dumpThisFrame_;
  for (Renderer* r : Renderer::allRenderers()) {
    if (!r->isActiveAndEnabled() || r->collectedBy()) continue;
    // Masking with 31 keeps the shift within the 32-bit mask: layer 3 tests bit 3. Group renderers
    // pass here because their parts may lie on other layers than their own.
    if (!r->checksPartLayers() && !(cam.cullingMask & (1u << (r->gameObject()->layer() & 31)))) continue;
    if (!filtered) {
      r->Collect(rv, items);
      continue;
    }
    const std::string& name = r->gameObject()->name();
    if (std::any_of(dev_.names.begin(), dev_.names.end(), [&](const std::string& n) { return name.find(n) != std::string::npos; }))
      continue;
    // Collect appends, so the items from this index on are the ones this renderer added.
    size_t before = items.size();
    r->Collect(rv, items);
    if (dumpThisFrame_)
      for (size_t i = before; i < items.size(); ++i) {
        const DrawItem& d = items[i];
        Log::Info("draw: camera " + cam.gameObject()->name() + " object " + name + " queue " + std::to_string(d.queue) +
                  " shader " + std::to_string(d.material ? static_cast<int>(d.material->shader) : -1) + " program " +
                  (d.material ? d.material->program : std::string()) + " triangles " +
                  std::to_string(d.mesh ? d.mesh->indices.size() / 3 : 0) + " distance " + std::to_string(d.distance) +
                  (d.parts ? " parts " + std::to_string(d.parts->count) : std::string()));
      }
  }
  for (auto& d : items) {
    // Queue 2499 is still opaque and 2500 is already transparent; the two lists are sorted by
    // different rules.
    bool t = d.queue >= 2500;
    if (t ? dev_.transparent : dev_.opaque) continue;
    (t ? transparent : opaque).push_back(d);
  }
  std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    // By program (few program changes), then front to back: what lies nearer fills the depth
    // buffer first, so the surfaces behind it fail the depth test instead of being shaded and
    // then covered. Material last, for the order among equally far items.
    if (a.material && b.material && a.material->shader != b.material->shader) return a.material->shader < b.material->shader;
    if (a.material && b.material && a.material->program != b.material->program) return a.material->program < b.material->program;
    // Merged figures use a program of their own: together, and first (they stand in front of the pitch).
    if ((a.parts != nullptr) != (b.parts != nullptr)) return a.parts != nullptr;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.material < b.material;
  });
  // Blending needs the farther item first, so distance 10 comes before distance 3, but queue and
  // sortingOrder outrank distance. A stable sort keeps full ties in the order they were collected.
  StableSort(transparent, sortScratch_, [](const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.distance > b.distance;
  });
}

void RenderSystem::Render() {
  if (!backend_->drawsFrames()) return;
  // The environment is read on the first drawn frame only; later changes to the variables have no
  // effect.
  if (!devRead_) {
    devRead_ = true;
    if (const char* off = std::getenv("PW_RENDER_OFF")) {
      std::stringstream list(off);
      // A bare "name:" ends up in the warning, since an empty text would be found in every object
      // name and hide them all.
      for (std::string w; std::getline(list, w, ',');) {
        if (w == "sky") dev_.sky = true;
        else if (w == "opaque") dev_.opaque = true;
        else if (w == "transparent") dev_.transparent = true;
        else if (w == "sprites") dev_.sprites = true;
        else if (w.rfind("name:", 0) == 0 && w.size() > 5) dev_.names.push_back(w.substr(5));
        else Log::Warn("PW_RENDER_OFF: unknown pass \"" + w + "\"");
      }
    }
    if (const char* d = std::getenv("PW_RENDER_DUMP")) dev_.dumpFrame = std::atol(d);
  }
  // The default of -1 matches no frame, so nothing is dumped unless PW_RENDER_DUMP is set.
  dumpThisFrame_ = dev_.dumpFrame >= 0 && Engine::Current().time().frameCount == dev_.dumpFrame;
  backend_->drawCalls = 0;
  backend_->BeginFrame(Screen::width(), Screen::height());
  // Cameras into textures first (their pictures feed materials), then the screen, by depth.
  std::vector<Camera*>& cams = cameras_;
  cams.clear();
  for (Camera* c : Camera::allCameras())
    if (c->isActiveAndEnabled()) cams.push_back(c);
  // A texture camera of depth 5 still comes before a screen camera of depth 0; depth only orders
  // cameras within the same group. Equal depths keep their list order.
  StableSort(cams, cameraScratch_, [](Camera* a, Camera* b) {
    bool ta = a->targetTexture != nullptr, tb = b->targetTexture != nullptr;
    if (ta != tb) return ta;
    return a->depth < b->depth;
  });
  LightData lights = GatherLights();
  lastItems_ = 0;
  // Sprite quads by target: the screen's go last, a render texture's right after its camera.
  SpriteBatch* batch = dev_.sprites ? nullptr : SpriteBatch::Current();
  // A static empty list lets the reference below bind to either source without copying the batch's
  // quads.
  static const std::vector<SpriteQuad> kNone;
  const std::vector<SpriteQuad>& all = batch ? batch->quads() : kNone;
  if (dumpThisFrame_) {
    double area = 0;
    for (const auto& q : all) {
      // Shoelace area of the quad in pixels: how much of the screen the UI blends over.
      double a = 0;
      // The sum is twice the area, signed by the winding: a 10 x 20 rectangle gives 400 or -400,
      // and so 200 pixels. Overlapping quads are counted once each.
      for (int i = 0; i < 4; ++i) a += q.corners[i].x * q.corners[(i + 1) % 4].y - q.corners[(i + 1) % 4].x * q.corners[i].y;
      area += std::abs(a) / 2;
    }
    Log::Info("draw: " + std::to_string(all.size()) + " sprite quads covering " + std::to_string(area) + " pixels");
  }
  // Without targeted quads, the batch's own list goes to the backend as it is, with no splitting
  // or copying.
  bool anyTargeted = std::any_of(all.begin(), all.end(), [](const SpriteQuad& q) { return q.target != nullptr; });
  std::vector<RenderTexture*>& drawnTargets = drawnTargets_;
  drawnTargets.clear();
  // Draws the quads of one texture and records it in drawnTargets, so that no texture gets its
  // quads twice in a frame.
  auto drawTargeted = [&](RenderTexture* rt) {
    std::vector<SpriteQuad>& list = targetQuads_;
    list.clear();
    for (const auto& q : all)
      if (q.target.get() == rt) list.push_back(q);
    backend_->DrawSprites(list, rt, rt->width(), rt->height());
    drawnTargets.push_back(rt);
  };
  for (Camera* c : cams) {
    CameraView v;
    BuildView(*c, v, opaque_, transparent_);
    if (dev_.sky) v.skybox = nullptr;
    if (dumpThisFrame_)
      Log::Info("draw: camera " + c->gameObject()->name() + " viewport " + std::to_string(v.width) + "x" +
                std::to_string(v.height) + (v.target ? " into a texture" : " on the screen") + " clear " +
                std::to_string(static_cast<int>(v.clear)) + (v.skybox ? " skybox" : ""));
    lastItems_ += static_cast<int>(opaque_.size() + transparent_.size());
    backend_->DrawView(v, lights, opaque_, transparent_);
    if (anyTargeted && v.target && std::find(drawnTargets.begin(), drawnTargets.end(), v.target) == drawnTargets.end())
      drawTargeted(v.target);
  }
  // Textures that have quads but no camera were not reached by the loop above, so they are drawn
  // now, before the screen's quads. targetQuads_ is free again for the screen list after that.
  if (anyTargeted) {
    for (const auto& q : all)
      if (q.target && std::find(drawnTargets.begin(), drawnTargets.end(), q.target.get()) == drawnTargets.end())
        drawTargeted(q.target.get());
    std::vector<SpriteQuad>& screen = targetQuads_;
    screen.clear();
    for (const auto& q : all)
      if (!q.target) screen.push_back(q);
    backend_->DrawSprites(screen, nullptr, Screen::width(), Screen::height());
  } else {
    backend_->DrawSprites(all, nullptr, Screen::width(), Screen::height());
  }
  // Overlays run before EndFrame and therefore show up in captures. A callback must not add or
  // remove overlays, as that would change the vector under this loop.
  for (auto& [id, draw] : overlays_) draw();
  backend_->EndFrame();
}

int RenderSystem::AddOverlay(std::function<void()> draw) {
  overlays_.emplace_back(nextOverlay_, std::move(draw));
  // The entry above was stored under this same id; the increment comes afterwards. Ids start at 1
  // and are not handed out again after removal.
  return nextOverlay_++;
}

void RenderSystem::RemoveOverlay(int id) {
  // An id that is not in the list removes nothing.
  std::erase_if(overlays_, [id](const auto& o) { return o.first == id; });
}

bool RenderSystem::Capture(int& w, int& h, std::vector<uint8_t>& rgba) {
  if (!backend_->drawsFrames()) return false;
  Render();
  return backend_->ReadPixels(nullptr, w, h, rgba);
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& path, std::string& error) {
  if (!backend_->drawsFrames()) {
    error = "--screenshot needs a window and the renderer (not available with --headless)";
    return false;
  }
  int w = 0, h = 0;
  std::vector<uint8_t> px;
  // The size check also guards the row arithmetic below, which needs at least one row.
  if (!Capture(w, h, px) || w <= 0 || h <= 0) {
    error = "could not read the frame back";
    return false;
  }
  // PNG rows run top to bottom.
  int stride = w * 4;
  // The pixels are bottom row first, so writing starts at the last row and steps backwards. For 4
  // x 3 pixels the stride is 16 bytes, and the rows are read from offsets 32, 16 and 0.
  if (!stbi_write_png(path.string().c_str(), w, h, 4, px.data() + static_cast<size_t>(h - 1) * stride, -stride)) {
    error = "could not write " + path.string();
    return false;
  }
  return true;
}

}  // namespace pw
