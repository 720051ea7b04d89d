/*
 * Draws a region panel as a two-column ImGui table and delays its hiding, so a hide followed
 * quickly by a show leaves it on screen without a gap.
 */
#include "game/devtools/RegionInfoDebug.h"

#include <imgui.h>

#include "engine/core/Time.h"
#include "game/devtools/RegionInfoDebugRow.h"

void RegionInfoDebug::Show(bool show) {
  if (show) {
    _visible = true;
    _doFade = false;
  } else if (!_doFade) {
    // Repeated hides do not restart the clock, so the panel still goes away when hidden every
    // frame.
    _doFade = true;
    _fadeTime = 0.0f;
  }
}

void RegionInfoDebug::Update() {
  if (!_doFade) return;
  _fadeTime += pw::Time::unscaledDeltaTime();
  if (_fadeTime >= FadeTimeout) {
    _doFade = false;
    _visible = false;
  }
}

void RegionInfoDebug::Draw() const {
  if (!_visible) return;
  if (!ImGui::CollapsingHeader(header.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) return;
  if (!ImGui::BeginTable(header.c_str(), 2, ImGuiTableFlags_SizingFixedFit)) return;
  for (const RegionInfoDebugRow* r : Rows()) {
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::TextUnformatted(r->label.c_str());
    ImGui::TableNextColumn();
    ImGui::TextColored(ImVec4(r->color.r, r->color.g, r->color.b, 1.0f), "%s", r->val.c_str());
  }
  ImGui::EndTable();
}
