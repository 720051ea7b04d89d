#pragma once
// Draws every enabled camera's view, then the sprite batch, through a backend.
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SpriteBatch.h"

namespace pw {

class RenderSystem : public EngineSystem {
 public:
  explicit RenderSystem(std::unique_ptr<RenderBackend> backend = std::make_unique<NullRenderBackend>());
  static RenderSystem* Current();
  int Priority() const override { return SpriteBatch::kDrawPriority; }
  void Render() override;

  RenderBackend& backend() { return *backend_; }
  bool headless() const { return !backend_->drawsFrames(); }

  // Draws the current state once more and writes the window's pixels as PNG.
  bool SaveScreenshot(const std::filesystem::path& path, std::string& error);
  // The window's pixels after drawing the current state once more (bottom row first).
  bool Capture(int& w, int& h, std::vector<uint8_t>& rgba);

  // Draw lists of one camera (also used by the benchmark and tests).
  void BuildView(Camera& camera, CameraView& view, std::vector<DrawItem>& opaque, std::vector<DrawItem>& transparent);
  static LightData GatherLights();
  int lastDrawItems() const { return lastItems_; }
  // Drawn over each finished frame, screenshots included (developer overlays). Returns its id.
  int AddOverlay(std::function<void()> draw);
  void RemoveOverlay(int id);

 private:
  std::unique_ptr<RenderBackend> backend_;
  // Lists of the frame, kept so that a steady frame allocates nothing.
  std::vector<DrawItem> opaque_, transparent_, items_, sortScratch_;
  std::vector<Camera*> cameras_, cameraScratch_;
  std::vector<RenderTexture*> drawnTargets_;
  std::vector<SpriteQuad> targetQuads_;
  int lastItems_ = 0;
  // Developer switches from PW_RENDER_OFF (a comma list: "sky", "opaque", "transparent",
  // "sprites", "name:TEXT" for objects whose name holds TEXT) and PW_RENDER_DUMP (a frame
  // number: that frame's draw lists go to the log), read once.
  struct DevSwitches {
    bool sky = false, opaque = false, transparent = false, sprites = false;
    std::vector<std::string> names;
    long dumpFrame = -1;
  };
  DevSwitches dev_;
  bool devRead_ = false;
  bool dumpThisFrame_ = false;
  std::vector<std::pair<int, std::function<void()>>> overlays_;
  int nextOverlay_ = 1;
};

}  // namespace pw
