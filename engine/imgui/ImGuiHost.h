#pragma once
// A Dear ImGui context for developer overlays, one per Engine. A frame opens at the engine's
// BeginFrame, so components may add widgets in Update and LateUpdate; it closes after LateUpdate
// and is drawn over the rendered frame (and into screenshots). Headless runs build the same frame
// without drawing it, so the texts an overlay computes are still there for tests.
#include <memory>

#include "engine/core/EngineSystem.h"

struct ImGuiContext;

namespace pw {

class ImGuiHost : public EngineSystem {
 public:
  ImGuiHost();
  ~ImGuiHost() override;
  ImGuiHost(const ImGuiHost&) = delete;
  ImGuiHost& operator=(const ImGuiHost&) = delete;

  // The current Engine's host, or nullptr when none was made.
  static ImGuiHost* Current();
  // The current Engine's host, made on first use.
  static ImGuiHost& Ensure();
  // True while a frame is open on the current Engine's host: widgets may be added.
  static bool FrameOpen();
  // True when the pointer is over an overlay window (the game should leave that press alone).
  static bool PointerOverInterface();

  int Priority() const override { return 5000; }
  void BeginFrame() override;
  void LateFrame() override;
  void EndFrame() override;

  bool drawn() const { return gl_; }
  ImGuiContext* context() const { return ctx_; }

 private:
  void DrawOverlay();
  // Feeds one SDL event to the overlay; true when the overlay keeps it from the game.
  bool TakeEvent(const void* sdlEvent);
  ImGuiContext* ctx_ = nullptr;
  bool sdl_ = false;  // fed by the SDL window's events
  bool gl_ = false;   // drawn through OpenGL
  bool open_ = false;
  bool rendered_ = false;
  int overlayId_ = 0;
  int eventHookId_ = 0;
};

}  // namespace pw
