/*
 * Runs the harness from set-up to drawing. Set-up links teams, numbers the players and gives the
 * ball to the first one; after that a playing frame measures the distances and then ticks the
 * teams, whose players look those distances up by id pair. The overlay only reads what the last
 * steering step left in the players, so the rays stay visible while the harness is stopped.
 */
#include "game/devtools/AiTest.h"

#include <algorithm>

#include <imgui.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/imgui/ImGuiHost.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/devtools/AiTestBall.h"
#include "game/devtools/AiTestPlayer.h"
#include "game/devtools/AiTestTeam.h"

std::vector<AiTestTeam*> AiTest::Teams() const {
  std::vector<AiTestTeam*> out;
  for (const auto& t : teams)
    if (AiTestTeam* p = t.Get()) out.push_back(p);
  return out;
}

std::vector<AiTestPlayer*> AiTest::AllPlayers() const {
  std::vector<AiTestPlayer*> out;
  for (AiTestTeam* t : Teams())
    for (AiTestPlayer* p : t->Players()) out.push_back(p);
  return out;
}

// The entry exists only after UpdateDistances has seen the pair; before that info is set to null
// and the result is false.
bool AiTest::GetPlayerInfo(int myId, int hisId, PlayerInfo*& info) {
  auto it = playerInfo.find(PlayerInfoKey(myId, hisId));
  info = it == playerInfo.end() ? nullptr : &it->second;
  return info != nullptr;
}

// The subscription must be in place before SetupHarness gives the ball away, or the teams miss the
// event that sets hasBall.
void AiTest::OnEnable() {
  for (AiTestTeam* t : Teams()) t->Init();
}

void AiTest::OnDisable() {
  for (AiTestTeam* t : Teams()) t->Stop();
}

void AiTest::Start() { SetupHarness(); }

void AiTest::SetupHarness() {
  if (_setUp) return;
  // Set before the empty check, so a call that finds no teams also counts as the one set-up.
  _setUp = true;
  const std::vector<AiTestTeam*> list = Teams();
  if (list.empty()) return;
  // Taken from the first team's slot count, so the teams are expected to be of equal size. The
  // pair key relies on it: with 22 players, ids 3 and 5 give 3 + 5 * 22 = 113, and no other pair
  // of ids from 1 to 22 gives the same key.
  numTotalPlayers = static_cast<int>(list.front()->players.size() * list.size());
  playerInfo.clear();
  // One entry per ordered pair, 22 * 21 = 462 for two teams of eleven. The max keeps the factor
  // from going negative when there are no players.
  playerInfo.reserve(static_cast<size_t>(numTotalPlayers * std::max(0, numTotalPlayers - 1)));
  for (size_t i = 0; i < list.size(); ++i) list[i]->Setup(this, static_cast<int>(i) + 1);
  int nextId = 1;
  for (AiTestPlayer* p : AllPlayers()) p->id = nextId++;
  // Comes last because the owner event makes each team compare the player's parentTeam with
  // itself, and that link is made in Setup.
  if (AiTestPlayer* first = list.front()->GetPlayer(0); first && ball) first->GiveBall(ball.Get(), true);
}

// Both directions of a pair are stored, since a player asks with his own id first.
void AiTest::UpdateDistances() {
  const std::vector<AiTestPlayer*> all = AllPlayers();
  for (AiTestPlayer* me : all)
    for (AiTestPlayer* him : all)
      if (me != him)
        playerInfo[PlayerInfoKey(me->id, him->id)].distance =
            pw::Vec3::Distance(me->transform().position(), him->transform().position());
}

void AiTest::Simulate(float dt) {
  // Measured once, before anyone moves. The second team therefore steers by distances from the
  // start of the frame, although it reads the first team's positions after their move.
  UpdateDistances();
  for (AiTestTeam* t : Teams()) t->Tick(dt);
}

void AiTest::Update() {
  if (pw::Input::GetKeyDown("Space")) {
    _isPlaying = !_isPlaying;
    pw::Trace::Write("aitest_state", {{"playing", _isPlaying}});
    // The frame that toggles never simulates; play begins with the next one.
    return;
  }
  if (_isPlaying) Simulate(pw::Time::deltaTime());
}

void AiTest::LateUpdate() {
  // ImGui calls are valid only within an open frame.
  if (pw::ImGuiHost::FrameOpen()) DrawOverlay();
}

void AiTest::DrawOverlay() const {
  // Two lines in the margin above the pitch.
  ImGui::SetNextWindowPos(ImVec2(8.0f, 2.0f), ImGuiCond_Always);
  ImGui::SetNextWindowBgAlpha(0.6f);
  constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                      ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                      ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoInputs;
  if (ImGui::Begin("AI test", nullptr, kFlags)) {
    const AiTestBall* b = ball.Get();
    const AiTestPlayer* owner = b ? b->Owner() : nullptr;
    ImGui::Text("%s (Space starts and stops)   ball: %s", _isPlaying ? "Running" : "Stopped",
                owner ? owner->gameObject()->name().c_str() : "loose");
    for (AiTestTeam* t : Teams()) {
      ImGui::SameLine();
      ImGui::Text("  team %d at %.2f%s", t->id, t->LerpPosition(), t->hasBall ? " (ball)" : "");
    }
    ImGui::TextColored(ImVec4(1, 0, 1, 1), "spring");
    ImGui::SameLine();
    ImGui::TextColored(ImVec4(0.4f, 0.55f, 1, 1), "interception");
    ImGui::SameLine();
    ImGui::TextColored(ImVec4(0, 1, 1, 1), "pursuit / mark point");
    ImGui::SameLine();
    ImGui::TextColored(ImVec4(0.6f, 0.6f, 0.6f, 1), "marking (black)");
    ImGui::SameLine();
    ImGui::TextColored(ImVec4(1, 1, 0, 1), "avoid");
    ImGui::SameLine();
    ImGui::TextColored(ImVec4(1, 0.3f, 0.3f, 1), "facing");
  }
  // ImGui requires End after Begin even when Begin returns false.
  ImGui::End();

  const pw::Camera* cam = pw::Camera::main();
  if (!cam) return;
  ImDrawList* dl = ImGui::GetBackgroundDrawList();
  const float h = ImGui::GetIO().DisplaySize.y;
  auto screen = [&](const pw::Vector3& w) {
    const pw::Vector3 s = cam->WorldToScreenPoint(w);
    // Screen points count y from the bottom and ImGui from the top: at height 1080 a point at y
    // 100 is drawn at 980.
    return ImVec2(s.x, h - s.y);
  };
  auto line = [&](const pw::Vector3& a, const pw::Vector3& b, ImU32 c) { dl->AddLine(screen(a), screen(b), c, 1.5f); };
  // Rays a few units long would be specks on a 1050-unit pitch, so the short ones are drawn 10x.
  constexpr float kShort = 10.0f;
  const ImU32 magenta = IM_COL32(255, 0, 255, 255), white = IM_COL32(255, 255, 255, 160), blue = IM_COL32(60, 110, 255, 255),
              cyan = IM_COL32(0, 255, 255, 255), black = IM_COL32(0, 0, 0, 255), yellow = IM_COL32(255, 230, 0, 255),
              red = IM_COL32(255, 60, 60, 255);
  for (const AiTestPlayer* p : AllPlayers()) {
    const pw::Vector3 at = p->transform().position();
    if (p->isSpringApplied) {
      // The weight is the distance to the target, so this ray has its full length without the 10x
      // scale.
      line(at, at + p->springVector * p->springWeight, magenta);
      line(at, p->targetPosition, white);
    }
    if (p->isPursueing) {
      line(at, p->interceptPoint, blue);
      // The pursuit vector is a unit vector with weight 1, so the ray is 2 * 10 = 20 units long; y
      // of the planar vector goes to z.
      line(at, at + pw::Vector3(p->pursuitVector.x, 0, p->pursuitVector.y) * 2.0f * p->pursuitWeight * kShort, cyan);
    }
    if (p->isFollowing) {
      line(at, p->markPoint, cyan);
      // followVector is a sum of unit vectors, one per marked opponent, so the ray grows when
      // several of them lie in a similar direction.
      line(at, at + p->followVector * 2.0f * kShort, black);
    }
    if (p->isAvoiding) line(at, at + p->avoidVector * p->avoidWeight * kShort, yellow);
    const pw::Vector2 f = p->Forward();
    line(at, at + pw::Vector3(f.x, 0, f.y) * 2.0f * kShort, red);
  }
}
