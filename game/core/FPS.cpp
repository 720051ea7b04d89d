/*
 * Shows a frame-time line in an overlay and totals the AI's timed work between two displays.
 * Enabling the component turns on timing in the active clients, whose steps arrive through
 * AddAITimer. LateUpdate then smooths the frame time, builds the text, clears the totals, traces
 * the text about once a second and draws it if an ImGui frame is open.
 */
#include "game/core/FPS.h"

#include <imgui.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/imgui/ImGuiHost.h"
#include "game/core/IFpsDebugClient.h"
#include "game/core/StringFormat.h"

namespace {
// One pair for the whole run, so each team AI reports without knowing an overlay.
struct AITotals {
  double timer = 0.0;
  double hits = 0.0;
};
AITotals& Totals() { return pw::Engine::Current().State<AITotals>(); }
}  // namespace

void FPS::AddAITimer(double ms) {
  AITotals& t = Totals();
  t.timer += ms;
  t.hits += 1.0;
}

double FPS::AITimer() { return Totals().timer; }
double FPS::AIHitCount() { return Totals().hits; }

std::string FPS::Format(std::string_view format, float dt, double hits, double aiMs) {
  const float ms = dt * 1000.0f;
  const float fps = dt > 0.0f ? 1.0f / dt : 0.0f;
  return StringFormat(format, ms, fps, static_cast<int64_t>(hits), aiMs);
}

void FPS::Display(float unscaledFrameTime) {
  // Moves a tenth of the way to the new value, so a single slow frame barely shows. Starting from
  // 0, a steady 0.016 s reads 0.0016 after the first frame and 0.00304 after the second.
  deltaTime += (unscaledFrameTime - deltaTime) * 0.1f;
  AITotals& t = Totals();
  fpsText = Format(fpsFormat, deltaTime, t.hits, t.timer);
  t = AITotals{};
}

void FPS::SwitchTiming(bool on) {
  for (pw::Component* c : pw::GameObject::FindObjectsOfType<pw::Component>())
    if (c->isActiveAndEnabled())
      if (auto* client = dynamic_cast<IFpsDebugClient*>(c)) client->EnableFpsDebug(on);
}

void FPS::OnEnable() { SwitchTiming(true); }
void FPS::OnDisable() { SwitchTiming(false); }

void FPS::LateUpdate() {
  const float dt = pw::Time::unscaledDeltaTime();
  Display(dt);
  _sinceTrace += dt;
  if (_sinceTrace >= 1.0f) {
    // Keeps the remainder, so a sum of 1.004 starts the next second at 0.004 and the interval
    // doesn't drift.
    _sinceTrace -= 1.0f;
    pw::Trace::Write("devtools_fps", {{"text", fpsText}});
  }
  if (!pw::ImGuiHost::FrameOpen()) return;
  ImGui::SetNextWindowPos(ImVec2(8.0f, ImGui::GetIO().DisplaySize.y - 34.0f), ImGuiCond_Always);
  ImGui::SetNextWindowBgAlpha(0.6f);
  constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                      ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                      ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoInputs;
  if (ImGui::Begin("##fps", nullptr, kFlags)) ImGui::TextUnformatted(fpsText.c_str());
  // ImGui needs End after each Begin of a window, even one that returned false.
  ImGui::End();
}
