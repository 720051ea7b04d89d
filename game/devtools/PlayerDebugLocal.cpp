/*
 * Keeps a text label and a side marker for the parent object's footballer. Two subscriptions, held
 * while the component is enabled, update the stored label and colour, and Draw only reads them.
 */
#include "game/devtools/PlayerDebugLocal.h"

#include <imgui.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/match/TeamBase.h"
#include "game/players/SoccerPlayer.h"

const char* PlayerDebugLocal::StateName(int s) {
  static constexpr const char* kNames[] = {"Idle", "Moving", "Passing", "Shooting", "Tackling"};
  // The names are matched by position to the state's integer value. Any other value gives an empty
  // string, which makes Draw skip the label.
  return s >= 0 && s < 5 ? kNames[s] : "";
}

void PlayerDebugLocal::Awake() {
  if (pw::Transform* parent = transform().parent())
    _parentPlayer = pw::Ref<SoccerPlayer>(parent->gameObject()->GetComponent<SoccerPlayer>());
}

void PlayerDebugLocal::OnEnable() {
  if (SoccerPlayer* p = _parentPlayer.Get()) {
    _changed = p->LocalPlayerChanged.Subscribe([this] { OnStateChanged(); });
    _started = p->PlayerStartedPlaying.Subscribe([this] { OnStartedPlaying(); });
    // Fills the label at once; otherwise it would stay as it was until the next change event.
    OnStateChanged();
  }
}

void PlayerDebugLocal::OnDisable() {
  // The callbacks capture this, so they are dropped whenever the component is disabled.
  _changed.Reset();
  _started.Reset();
}

void PlayerDebugLocal::OnStateChanged() {
  if (SoccerPlayer* p = _parentPlayer.Get()) label = StateName(static_cast<int>(p->State()));
}

void PlayerDebugLocal::OnStartedPlaying() {
  SoccerPlayer* p = _parentPlayer.Get();
  const TeamBase* team = p ? p->ParentTeam() : nullptr;
  if (!team) return;
  // Away is green, any other side yellow. The alpha of 1 is what makes Draw show the marker.
  marker = team->Side() == TeamSide::Away ? pw::Color(0.1f, 0.9f, 0.2f, 1.0f) : pw::Color(1.0f, 0.9f, 0.1f, 1.0f);
}

void PlayerDebugLocal::Draw() const {
  const SoccerPlayer* p = _parentPlayer.Get();
  const pw::Camera* cam = pw::Camera::main();
  if (!p || !cam || label.empty()) return;
  const pw::Vector3 s = cam->WorldToScreenPoint(p->transform().position() + pw::Vector3(0.0f, 2.3f, 0.0f));
  // A point behind the camera would still project to screen coordinates.
  if (s.z <= 0.0f) return;
  const ImVec2 size = ImGui::CalcTextSize(label.c_str());
  // Screen points count y from the bottom, ImGui from the top: on a 720-high display, y 500 with
  // text 13 high starts at 207.
  const ImVec2 at(s.x - size.x * 0.5f, ImGui::GetIO().DisplaySize.y - s.y - size.y);
  ImDrawList* dl = ImGui::GetBackgroundDrawList();
  dl->AddRectFilled(ImVec2(at.x - 3, at.y - 1), ImVec2(at.x + size.x + 3, at.y + size.y + 1), IM_COL32(0, 0, 0, 150), 3.0f);
  if (marker.a > 0.0f)
    dl->AddRectFilled(ImVec2(at.x - 12, at.y + 3), ImVec2(at.x - 5, at.y + size.y - 3),
                      ImGui::ColorConvertFloat4ToU32(ImVec4(marker.r, marker.g, marker.b, 1.0f)));
  dl->AddText(at, IM_COL32(255, 255, 255, 255), label.c_str());
}
