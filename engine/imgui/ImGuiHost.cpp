#include "engine/imgui/ImGuiHost.h"

#include <algorithm>

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlPlatform.h"

namespace pw {

namespace {
// ImGui keeps one current context per process; each call switches to this host's first.
struct ContextScope {
  ImGuiContext* previous;
  explicit ContextScope(ImGuiContext* c) : previous(ImGui::GetCurrentContext()) { ImGui::SetCurrentContext(c); }
  ~ContextScope() { ImGui::SetCurrentContext(previous); }
};
}  // namespace

ImGuiHost::ImGuiHost() {
  IMGUI_CHECKVERSION();
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ctx_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(ctx_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no imgui.ini in whatever folder the game was started from
  io.LogFilename = nullptr;
  ImGui::StyleColorsDark();
  ImGui::GetStyle().WindowRounding = 3.0f;
  io.DisplaySize = ImVec2(static_cast<float>(std::max(1, Screen::width())), static_cast<float>(std::max(1, Screen::height())));
  Engine& e = Engine::Current();
  auto* window = e.headless() ? nullptr : dynamic_cast<SdlPlatform*>(&e.platform());
  RenderSystem* render = e.GetSystem<RenderSystem>();
  if (window && render && !render->headless()) {
    sdl_ = ImGui_ImplSDL2_InitForOpenGL(window->window(), window->glContext());
    gl_ = sdl_ && ImGui_ImplOpenGL3_Init("#version 330 core");
    eventHookId_ = window->AddEventHook([this](const SDL_Event& ev) { return TakeEvent(&ev); });
    overlayId_ = render->AddOverlay([this] { DrawOverlay(); });
  } else {
    // Undrawn: the font atlas is still built, as a frame needs one.
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &w, &h);
  }
  ImGui::SetCurrentContext(previous);
}

ImGuiHost::~ImGuiHost() {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(ctx_);
  // Systems go newest first and this one comes last, so the renderer and the window are still there.
  if (Engine::HasCurrent()) {
    Engine& e = Engine::Current();
    if (overlayId_)
      if (RenderSystem* render = e.GetSystem<RenderSystem>()) render->RemoveOverlay(overlayId_);
    if (eventHookId_)
      if (auto* window = dynamic_cast<SdlPlatform*>(&e.platform())) window->RemoveEventHook(eventHookId_);
  }
  if (open_) ImGui::EndFrame();
  if (gl_) ImGui_ImplOpenGL3_Shutdown();
  if (sdl_) ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext(ctx_);
  ImGui::SetCurrentContext(previous == ctx_ ? nullptr : previous);
  ctx_ = nullptr;
}

ImGuiHost* ImGuiHost::Current() { return Engine::HasCurrent() ? Engine::Current().GetSystem<ImGuiHost>() : nullptr; }

ImGuiHost& ImGuiHost::Ensure() {
  if (ImGuiHost* h = Current()) return *h;
  return Engine::Current().AddSystem<ImGuiHost>();
}

bool ImGuiHost::FrameOpen() {
  ImGuiHost* h = Current();
  return h && h->open_ && ImGui::GetCurrentContext() == h->ctx_;
}

bool ImGuiHost::PointerOverInterface() {
  ImGuiHost* h = Current();
  if (!h) return false;
  ContextScope scope(h->ctx_);
  return ImGui::GetIO().WantCaptureMouse;
}

void ImGuiHost::BeginFrame() {
  ImGui::SetCurrentContext(ctx_);
  if (open_) ImGui::EndFrame();
  ImGuiIO& io = ImGui::GetIO();
  io.DeltaTime = std::max(1e-4f, Time::unscaledDeltaTime());
  if (gl_) {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
  } else {
    io.DisplaySize = ImVec2(static_cast<float>(std::max(1, Screen::width())), static_cast<float>(std::max(1, Screen::height())));
  }
  ImGui::NewFrame();
  open_ = true;
  rendered_ = false;
}

void ImGuiHost::LateFrame() {
  if (!open_) return;
  ImGui::SetCurrentContext(ctx_);
  ImGui::Render();
  open_ = false;
  rendered_ = true;
}

void ImGuiHost::EndFrame() {}

bool ImGuiHost::TakeEvent(const void* event) {
  const SDL_Event& ev = *static_cast<const SDL_Event*>(event);
  ContextScope scope(ctx_);
  ImGui_ImplSDL2_ProcessEvent(&ev);
  const ImGuiIO& io = ImGui::GetIO();
  // A press on an overlay window, or typing into one of its fields, is not the game's. A release
  // always goes on, so the game never keeps a touch it saw begin.
  switch (ev.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEWHEEL: return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_TEXTINPUT: return io.WantCaptureKeyboard || io.WantTextInput;
    default: return false;
  }
}

void ImGuiHost::DrawOverlay() {
  if (!gl_ || !rendered_) return;
  ContextScope scope(ctx_);
  if (ImDrawData* d = ImGui::GetDrawData()) ImGui_ImplOpenGL3_RenderDrawData(d);
}

}  // namespace pw
