/*
 * Player-switch events feed ControlSwitched, which records the controller in use and adopts it for
 * inspection only when nothing is inspected yet. Update then refreshes every value's text from the
 * inspected controller, and Draw prints the header and the values as a table. SetInspected changes
 * the inspected controller and the header together, so the two stay in step.
 */
#include "game/devtools/DebugAnimator.h"

#include <iterator>

#include <imgui.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/match/BallOwner.h"
#include "game/match/MatchContracts.h"

std::vector<DebugAnimatorValue> DebugAnimator::DefaultValues() {
  using P = DebugAnimatorParam;
  using T = DebugAnimatorParamType;
  return {{P::Direction, T::Float}, {P::Speed, T::Float},           {P::Angle, T::Float},  {P::Passing, T::Bool},
          {P::Shooting, T::Bool},   {P::Trick, T::Bool},            {P::IdlePivot, T::Bool}, {P::LocomotionPivot, T::Bool},
          {P::TurnDot, T::Float},   {P::XDot, T::Float},            {P::ZDot, T::Float},   {P::Vybeh, T::Bool},
          {P::Tackling, T::Bool}};
}

// Names are looked up by enum value, so their order must follow DebugAnimatorParam; a value
// outside the table reads "None".
const char* DebugAnimator::ParamName(DebugAnimatorParam p) {
  static constexpr const char* kNames[] = {"None",      "Direction", "Speed", "Angle", "Passing", "Shooting", "Trick",
                                           "IdlePivot", "LocomotionPivot", "TurnDot", "XDot", "ZDot", "Vybeh", "Tackling"};
  const int i = static_cast<int>(p);
  return i >= 0 && i < static_cast<int>(std::size(kNames)) ? kNames[i] : "None";
}

void DebugAnimator::Awake() {
  header = None;
  for (DebugAnimatorValue& v : values) {
    if (v.type == DebugAnimatorParamType::Bool) v.SetValue("no");
    else if (v.type == DebugAnimatorParamType::Float) v.SetValue("0.00");
  }
}

// The handler captures this, so OnDisable drops the subscription to stop calls reaching a disabled
// inspector.
void DebugAnimator::OnEnable() {
  _switched = IMatchController::PlayerSwitched().Subscribe([this](BallOwner* p) { ControlSwitched(p ? p->Controller() : nullptr); });
}

void DebugAnimator::OnDisable() { _switched.Reset(); }

void DebugAnimator::SetInspected(NewPlayerController* c) {
  inspectedController = pw::Ref<NewPlayerController>(c);
  header = c ? c->gameObject()->name() : None;
}

void DebugAnimator::ControlSwitched(AbstractController* c) {
  // The cast gives null for any other kind of controller, which leaves nothing current.
  _currentC = pw::Ref<NewPlayerController>(dynamic_cast<NewPlayerController*>(c));
  if (!inspectedController) SetInspected(_currentC.Get());
}

void DebugAnimator::UpdateController() {
  if (!inspectedController) return;
  // With no current controller this clears the inspection and the header reads "None"; the next
  // switch to a suitable controller is then adopted by itself.
  SetInspected(_currentC.Get());
}

void DebugAnimator::Update() {
  if (!inspectedController) return;
  if (pw::Input::GetKeyDown("Z")) UpdateController();
  // Fetched again because the key press above may have changed or cleared the inspected
  // controller.
  if (NewPlayerController* c = inspectedController.Get())
    for (DebugAnimatorValue& v : values) v.SetValue(c->UpdateDebugParam(v.param, v.type, v.value));
}

void DebugAnimator::Draw() const {
  if (!ImGui::CollapsingHeader("Animator (Z: the controlled one)", ImGuiTreeNodeFlags_DefaultOpen)) return;
  ImGui::TextUnformatted(header.c_str());
  // EndTable may only be called when BeginTable returned true, hence the early return.
  if (!ImGui::BeginTable("anim", 2, ImGuiTableFlags_SizingFixedFit)) return;
  for (const DebugAnimatorValue& v : values) {
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::TextUnformatted(ParamName(v.param));
    ImGui::TableNextColumn();
    ImGui::TextUnformatted(v.value.c_str());
  }
  ImGui::EndTable();
}
