/*
 * Attach creates a single host object when at least one overlay is enabled, and the host's Awake
 * adds a component for each enabled panel. Update does the work that needs the scene: giving
 * footballers their labels and passing the region cell under the pointer to the two region panels.
 * LateUpdate then draws the labels and the shared window. A panel reference left empty means that
 * overlay is off, and the later steps rely on this.
 */
#include "game/devtools/DevOverlays.h"

#include <imgui.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/imgui/ImGuiHost.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/devtools/DebugAnimator.h"
#include "game/devtools/DebugMatchResult.h"
#include "game/devtools/DebugMemory.h"
#include "game/devtools/DebugPlayer.h"
#include "game/devtools/DevTools.h"
#include "game/devtools/GameStatsDebug.h"
#include "game/devtools/PlayerDebugLocal.h"
#include "game/devtools/RegionFlagsInfoDebug.h"
#include "game/devtools/RegionWeightInfoDebug.h"
#include "game/players/SoccerPlayer.h"
#include "game/players/ai/Region.h"
#include "game/players/ai/RegionUI.h"
#include "game/players/ai/Regions.h"
#include "game/players/ai/RegionsUI.h"

namespace DevOverlays {
void Attach() {
  for (const char* t : {"labels", "stats", "memory", "animator", "stagger", "result", "regions"})
    if (DevTools::Enabled(t)) {
      // Returning after the first enabled name keeps it to one host, however many overlays are on.
      pw::GameObject::Create("DevOverlays")->AddComponent<DevOverlaysHost>();
      return;
    }
}
}  // namespace DevOverlays

void DevOverlaysHost::Awake() {
  pw::GameObject* go = gameObject();
  _labels = DevTools::Enabled("labels");
  if (DevTools::Enabled("stats")) stats = pw::Ref<GameStatsDebug>(go->AddComponent<GameStatsDebug>());
  if (DevTools::Enabled("memory")) memory = pw::Ref<DebugMemory>(go->AddComponent<DebugMemory>());
  if (DevTools::Enabled("animator")) animator = pw::Ref<DebugAnimator>(go->AddComponent<DebugAnimator>());
  if (DevTools::Enabled("stagger")) stagger = pw::Ref<DebugPlayer>(go->AddComponent<DebugPlayer>());
  if (DevTools::Enabled("result")) result = pw::Ref<DebugMatchResult>(go->AddComponent<DebugMatchResult>());
  if (DevTools::Enabled("regions")) {
    // The two region panels are created together, so the drawing code tests only flags before
    // using both.
    flags = pw::Ref<RegionFlagsInfoDebug>(go->AddComponent<RegionFlagsInfoDebug>());
    weights = pw::Ref<RegionWeightInfoDebug>(go->AddComponent<RegionWeightInfoDebug>());
  }
}

void DevOverlaysHost::AddLabels() {
  // Footballers come out one a frame; a look twice a second finds the new ones.
  if (--_labelScan > 0) return;
  // The counter starts at 0, so the first call scans at once and later scans come every 30 calls,
  // half a second at 60 frames a second.
  _labelScan = 30;
  for (SoccerPlayer* p : pw::GameObject::FindObjectsOfType<SoccerPlayer>()) {
    bool has = false;
    // The label is a child of the footballer, so looking through the children first avoids giving
    // one footballer a second label on the next scan.
    for (pw::Transform* c : p->transform().children())
      if (c->gameObject()->GetComponent<PlayerDebugLocal>()) has = true;
    if (!has) pw::GameObject::Create("PlayerDebugLocal", &p->transform())->AddComponent<PlayerDebugLocal>();
  }
}

void DevOverlaysHost::FeedRegionPanels() {
  RegionFlagsInfoDebug* f = flags.Get();
  RegionWeightInfoDebug* w = weights.Get();
  if (!f || !w) return;
  // The cell under the pointer on the region overlay of the footballer it shows.
  const RegionsUI* overlay = pw::GameObject::FindObjectOfType<RegionsUI>();
  SoccerPlayer* p = overlay ? overlay->Shown() : nullptr;
  Regions* grid = p ? p->Regions() : nullptr;
  const Region* under = nullptr;
  if (grid) {
    const pw::Vector2 pointer = pw::Input::mousePosition();
    // The loop stops at the first active tile containing the pointer. Tile i and grid cell i are
    // taken as the same region, so both must keep the same order.
    for (int i = 0; i < grid->Count() && !under; ++i) {
      RegionUI* tile = overlay->Tile(i);
      pw::ui::RectTransform* rt = tile && tile->isActiveAndEnabled() ? tile->Transform() : nullptr;
      if (rt && pw::ui::RectUtil::RectangleContainsScreenPoint(*rt, pointer)) under = &grid->At(i);
    }
  }
  // Visibility is set before the early return, so both panels hide as soon as the pointer leaves
  // the grid or no footballer is shown.
  f->Show(under != nullptr);
  w->Show(under != nullptr);
  if (!under) return;
  f->SetHeader("Flags " + under->ToString());
  w->SetHeader("Weights " + under->ToString());
  f->SetInfo(static_cast<int>(grid->FlagsFor(under->Index)));
  w->SetInfo(*under);
}

void DevOverlaysHost::Update() {
  if (_labels) AddLabels();
  FeedRegionPanels();
}

void DevOverlaysHost::LateUpdate() {
  // ImGui calls are valid only inside an open frame, and the labels need one as well as the
  // window.
  if (!pw::ImGuiHost::FrameOpen()) return;
  if (_labels)
    for (const PlayerDebugLocal* l : pw::GameObject::FindObjectsOfType<PlayerDebugLocal>()) l->Draw();
  // With only labels enabled, no empty window appears.
  if (!stats && !memory && !animator && !stagger && !result && !flags) return;
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  // Top right under the score bar, ending above the match's action buttons; longer lists scroll.
  ImGui::SetNextWindowPos(ImVec2(display.x - 10.0f, 70.0f), ImGuiCond_FirstUseEver, ImVec2(1.0f, 0.0f));
  // On a display 1000 pixels high the window grows to 355 before it scrolls.
  ImGui::SetNextWindowSizeConstraints(ImVec2(200, 0), ImVec2(340, display.y * 0.355f));
  ImGui::SetNextWindowBgAlpha(0.75f);
  if (ImGui::Begin("Developer", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings |
                                             ImGuiWindowFlags_NoFocusOnAppearing)) {
    if (GameStatsDebug* s = stats.Get()) s->Draw();
    if (DebugMemory* m = memory.Get()) m->Draw();
    if (DebugAnimator* a = animator.Get()) a->Draw();
    if (DebugPlayer* s = stagger.Get()) s->Draw();
    if (DebugMatchResult* r = result.Get()) r->Draw();
    if (RegionFlagsInfoDebug* f = flags.Get()) {
      if (!f->Visible() && !weights->Visible()) ImGui::TextDisabled("Regions: point at a cell of the region overlay (O in TeamSandbox)");
      f->Draw();
      weights->Draw();
    }
  }
  // Called outside the if because ImGui pairs End with every Begin, whatever Begin returned.
  ImGui::End();
}
