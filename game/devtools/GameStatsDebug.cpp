/*
 * Copies the match totals of both teams into strings on each Update and draws them as a
 * three-column table. Draw reads only those strings, so it shows the last refreshed values even
 * when no GameStats instance exists any more.
 */
#include "game/devtools/GameStatsDebug.h"

#include <imgui.h>

#include "game/match/GameStats.h"

std::pair<int, int> GameStatsDebug::PossessionPercent(float h, float a) { return GameStats::PossessionShares(h, a); }

void GameStatsDebug::Refresh(const GameStats& stats) {
  const GameTeamStats* home = stats.Stats(TeamSide::Home);
  const GameTeamStats* away = stats.Stats(TeamSide::Away);
  // Both teams are needed for the shares; if either is missing, all the texts keep their previous
  // values.
  if (!home || !away) return;
  auto [h, a] = PossessionPercent(home->GetPossessionTotal(), away->GetPossessionTotal());
  homePosession = std::to_string(h);
  awayPosession = std::to_string(a);
  homeShots = std::to_string(home->GetShotsTotal());
  awayShots = std::to_string(away->GetShotsTotal());
  homeShotsTarget = std::to_string(home->GetShotsOnTargetTotal());
  awayShotsTarget = std::to_string(away->GetShotsOnTargetTotal());
  homePasses = std::to_string(home->GetPassesCompleted());
  awayPasses = std::to_string(away->GetPassesCompleted());
}

void GameStatsDebug::Update() {
  if (const GameStats* s = GameStats::Instance()) Refresh(*s);
}

void GameStatsDebug::Draw() const {
  if (!ImGui::CollapsingHeader("Statistics", ImGuiTreeNodeFlags_DefaultOpen)) return;
  // EndTable may be called only after BeginTable returned true, hence the early return. A
  // collapsed header skips the table altogether.
  if (!ImGui::BeginTable("stats", 3, ImGuiTableFlags_SizingFixedFit)) return;
  auto row = [](const char* name, const std::string& h, const std::string& a) {
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    ImGui::TextUnformatted(name);
    ImGui::TableNextColumn();
    ImGui::TextUnformatted(h.c_str());
    ImGui::TableNextColumn();
    ImGui::TextUnformatted(a.c_str());
  };
  row("", "Home", "Away");
  row("Possession %", homePosession, awayPosession);
  row("Shots", homeShots, awayShots);
  row("On target", homeShotsTarget, awayShotsTarget);
  row("Passes", homePasses, awayPasses);
  ImGui::EndTable();
}
