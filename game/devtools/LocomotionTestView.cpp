/*
 * Moves the camera with the TestController figure and prints the values the stick drives. Start
 * records the camera's offset once, and LateUpdate adds it to the figure's current position, then
 * draws the readout. The second figure's line appears only when its manager and animator are both
 * there.
 */
#include "game/devtools/LocomotionTestView.h"

#include <imgui.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/imgui/ImGuiHost.h"
#include "game/devtools/NewInputManager.h"
#include "game/devtools/TestController.h"

namespace {
// Negative zero compares equal to zero, so it comes back as plain 0 and prints "0.00" rather than
// "-0.00".
float NoNegativeZero(float v) { return v == 0.0f ? 0.0f : v; }
}  // namespace

void LocomotionTestView::Start() {
  if (TestController* c = controller.Get()) _offset = transform().position() - c->transform().position();
}

void LocomotionTestView::LateUpdate() {
  TestController* c = controller.Get();
  if (!c) return;
  transform().SetPosition(c->transform().position() + _offset);
  // The camera has already moved by now, so it follows the figure even when no overlay frame is
  // open.
  if (!pw::ImGuiHost::FrameOpen()) return;
  ImGui::SetNextWindowPos(ImVec2(10.0f, 10.0f), ImGuiCond_Always);
  ImGui::SetNextWindowBgAlpha(0.75f);
  if (ImGui::Begin("Locomotion", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings)) {
    ImGui::TextUnformatted("Stick or arrows. Left: TestController, right: NewInputManager");
    ImGui::Text("stick %.2f, %.2f   speed %.2f   direction %.2f   angle %.0f", NoNegativeZero(c->joystickX),
                NoNegativeZero(c->joystickY), c->speed, NoNegativeZero(c->direction), NoNegativeZero(c->charAngle));
    ImGui::Text("%s%s", c->IsInLocomotion() ? "locomotion" : "idle", c->IsInPivot() ? ", pivoting" : "");
    if (NewInputManager* m = light.Get())
      if (pw::Animator* a = m->playerAnimator.Get())
        ImGui::Text("right figure: speed %.2f   direction %.2f", a->GetFloat("speed"), NoNegativeZero(a->GetFloat("direction")));
  }
  ImGui::End();
}
