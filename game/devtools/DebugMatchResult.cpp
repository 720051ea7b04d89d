/*
 * Edits inputField through a fixed buffer and hands it to the callback, if set, on Enter or the
 * button.
 */
#include "game/devtools/DebugMatchResult.h"

#include <cstring>

#include <imgui.h>

void DebugMatchResult::Submit() {
  if (_callback) _callback(inputField);
}

void DebugMatchResult::Draw() {
  if (!ImGui::CollapsingHeader("Match result")) return;
  // Copies at most 127 characters, keeping the last byte for the terminator.
  std::strncpy(_buffer, inputField.c_str(), sizeof _buffer - 1);
  const bool entered = ImGui::InputText("##result", _buffer, sizeof _buffer, ImGuiInputTextFlags_EnterReturnsTrue);
  inputField = _buffer;
  ImGui::SameLine();
  if (ImGui::Button("Submit") || entered) Submit();
}
