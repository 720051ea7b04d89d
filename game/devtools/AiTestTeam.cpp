/*
 * Links a team to its opponents and its formation, and drives its players each frame. The ball's
 * owner event sets hasBall, which decides in the players' steering whether they avoid opponents or
 * pursue and mark them, and which way LerpPosition runs.
 */
#include "game/devtools/AiTestTeam.h"

#include "engine/core/Transform.h"
#include "game/devtools/AiTest.h"
#include "game/devtools/AiTestBall.h"
#include "game/devtools/AiTestPlayer.h"

float AiTestTeam::LerpPosition() const {
  const AiTest* g = game.Get();
  const AiTestBall* b = g ? g->ball.Get() : nullptr;
  const AiTestPlayer* owner = b ? b->Owner() : nullptr;
  // With a loose ball the team falls back to its defending points.
  if (!owner) return 0.0f;
  const float d = owner->defensePosition.x, o = owner->offensePosition.x;
  float x = b->transform().position().x;
  if (x < d) x = d;
  else if (x > o) x = o;
  // The ball's progress between the owner's two points. With points at -400 and 100 and the ball
  // at 0 it is 0.8: the owner's team moves up to 0.8 and the other drops to 0.2.
  const float t = pw::Mathf::InverseLerp(d, o, x);
  return hasBall ? t : 1.0f - t;
}

AiTestPlayer* AiTestTeam::GetPlayer(int index) const {
  if (index < 0 || index >= static_cast<int>(players.size())) return nullptr;
  return players[static_cast<size_t>(index)].Get();
}

std::vector<AiTestPlayer*> AiTestTeam::Players() const {
  std::vector<AiTestPlayer*> out;
  out.reserve(players.size());
  for (const auto& p : players)
    if (AiTestPlayer* q = p.Get()) out.push_back(q);
  return out;
}

void AiTestTeam::Init() {
  // The callback holds this, so the subscription must end in Stop before the team goes away.
  _ownerChanged = AiTestBall::OwnerChanged().Subscribe([this](AiTestPlayer* p) { BallOwnerChanged(p); });
}

void AiTestTeam::Stop() { _ownerChanged.Reset(); }

void AiTestTeam::Setup(AiTest* g, int teamId) {
  game = pw::Ref<AiTest>(g);
  id = teamId;
  // id is assigned first so that the team passes over itself here.
  for (AiTestTeam* t : g->Teams())
    if (t->id != id) otherTeam = pw::Ref<AiTestTeam>(t);
  for (size_t j = 0; j < players.size(); ++j) {
    AiTestPlayer* p = players[j].Get();
    if (!p) continue;
    p->Setup(g);
    // Player slot 0 takes entry 1. A player whose entry is empty or absent keeps the points he
    // has.
    if (const TeamFormationPosition* f = formation.Position(static_cast<int>(j) + 1)) {
      pw::Vector3 attack = transform().TransformPoint(f->AttackingPosition());
      pw::Vector3 defend = transform().TransformPoint(f->DefendingPosition());
      if (side == FieldSide::Left) {
        // Negating x and z is a half turn about the vertical axis: (30, 0, 10) becomes (-30, 0,
        // -10).
        attack = {-attack.x, attack.y, -attack.z};
        defend = {-defend.x, defend.y, -defend.z};
      }
      p->SetupFormation(attack, defend);
    }
    p->SetTeam(this);
  }
}

void AiTestTeam::Tick(float dt) {
  const std::vector<AiTestPlayer*> list = Players();
  // Steering finishes for the whole team before anyone moves. The ball travels with its owner, so
  // moving him earlier would give later teammates a different LerpPosition.
  for (AiTestPlayer* p : list) p->AI(dt);
  for (AiTestPlayer* p : list) p->Tick(dt);
}

void AiTestTeam::BallOwnerChanged(AiTestPlayer* p) {
  if (!p) return;
  // Both teams receive the event, so the same call that sets one team's flag clears the other's.
  hasBall = p->parentTeam.Get() == this;
}
