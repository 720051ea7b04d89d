/*
 * Each panel button drawn in LateUpdate calls one of the small methods here, which change the
 * stored clip index, the global time scale, the two cameras or the turn flags. The turn flags are
 * the only link between the panel and Update, which rotates the character for as long as one is
 * set. The animator is looked up once in Start, so the player reference has to be set before then
 * for clip changes to reach it.
 */
#include "game/devtools/AnimPreviewScript.h"

#include <algorithm>

#include <imgui.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/imgui/ImGuiHost.h"
#include "engine/render/Camera.h"

void AnimPreviewScript::Start() {
  if (pw::GameObject* p = player.Get()) _playerAnimator = pw::Ref<pw::Animator>(p->GetComponent<pw::Animator>());
}

// The index is stored even without an animator, so the panel's counter still moves. No range check
// is made here; the wrapping is done by NextAnim and PreviousAnim.
void AnimPreviewScript::SetAnimIndex(int i) {
  _animIndex = i;
  if (pw::Animator* a = _playerAnimator.Get()) a->SetInteger("AnimIndex", i);
}

// Wraps at both ends: with 11 clips, next from 10 gives 0 and previous from 0 gives 10.
void AnimPreviewScript::NextAnim() { SetAnimIndex(_animIndex + 1 > AnimCount - 1 ? 0 : _animIndex + 1); }
void AnimPreviewScript::PreviousAnim() { SetAnimIndex(_animIndex - 1 < 0 ? AnimCount - 1 : _animIndex - 1); }

void AnimPreviewScript::TimeUp() { pw::Time::SetTimeScale(pw::Time::timeScale() + 1.0f); }
// Steps are whole units, so 0.5 drops to 0 and a following TimeUp gives 1, not 0.5.
void AnimPreviewScript::TimeDown() { pw::Time::SetTimeScale(std::max(0.0f, pw::Time::timeScale() - 1.0f)); }

void AnimPreviewScript::ChangeToFirstPersonCamera() {
  if (pw::Camera* c = firstPersonCamera.Get()) c->SetEnabled(true);
  if (pw::Camera* c = thirdPersonCamera.Get()) c->SetEnabled(false);
}

void AnimPreviewScript::ChangeToThirdPersonCamera() {
  if (pw::Camera* c = thirdPersonCamera.Get()) c->SetEnabled(true);
  if (pw::Camera* c = firstPersonCamera.Get()) c->SetEnabled(false);
}

void AnimPreviewScript::Update() {
  pw::GameObject* p = player.Get();
  if (!p) return;
  const float step = 150.0f * pw::Time::deltaTime();
  // Left wins when both flags are set.
  if (turningLeft) p->transform().SetRotation(p->transform().rotation() * pw::Quat::AngleAxis(step, pw::Vec3::Up));
  else if (turningRight) p->transform().SetRotation(p->transform().rotation() * pw::Quat::AngleAxis(-step, pw::Vec3::Up));
}

void AnimPreviewScript::LateUpdate() {
  if (!pw::ImGuiHost::FrameOpen()) return;
  ImGui::SetNextWindowPos(ImVec2(10.0f, 10.0f), ImGuiCond_Always);
  ImGui::SetNextWindowBgAlpha(0.75f);
  if (ImGui::Begin("Animation preview", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings)) {
    if (ImGui::Button("< Previous")) PreviousAnim();
    ImGui::SameLine();
    ImGui::Text("Clip %d of %d", _animIndex, AnimCount - 1);
    ImGui::SameLine();
    if (ImGui::Button("Next >")) NextAnim();
    if (ImGui::Button("Time -")) TimeDown();
    ImGui::SameLine();
    ImGui::Text("time scale %.0f", pw::Time::timeScale());
    ImGui::SameLine();
    if (ImGui::Button("Time +")) TimeUp();
    if (ImGui::Button("First person")) ChangeToFirstPersonCamera();
    ImGui::SameLine();
    if (ImGui::Button("Third person")) ChangeToThirdPersonCamera();
    // Held buttons: pressed sets the turn, released clears it.
    ImGui::Button("Turn left (hold)");
    // The activation queries refer to the last submitted item, so they must directly follow their
    // own button, before SameLine and the next one.
    if (ImGui::IsItemActivated()) TurnCharacterLeftButtonDown();
    if (ImGui::IsItemDeactivated()) TurnCharacterLeftButtonUp();
    ImGui::SameLine();
    ImGui::Button("Turn right (hold)");
    if (ImGui::IsItemActivated()) TurnCharacterRightButtonDown();
    if (ImGui::IsItemDeactivated()) TurnCharacterRightButtonUp();
  }
  // ImGui needs End after every Begin, even one that returned false for a collapsed window.
  ImGui::End();
}
