/*
 * Setup links zones, targets and gate to the mini-game and the station, stores the rest poses and
 * ends with ResetAll, which is called again for later attempts. A zone's int data carries its
 * state: 1 for a good zone, negative for an armed hazard, 0 for the gate's zone once the station
 * has ended. FinishStation makes that last change and lowers the gate.
 */
#include "game/practice/Obstacle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/render/Renderer.h"
#include "game/practice/Gate.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseData.h"
#include "game/practice/Target.h"

pw::Transform* Obstacle::PlayerTransform() const {
  pw::GameObject* p = playerTransform.Get();
  return p ? &p->transform() : nullptr;
}

PratciseCheckpoint* Obstacle::FirstGood() const { return goodCheckpoints.empty() ? nullptr : goodCheckpoints[0].Get(); }
PratciseCheckpoint* Obstacle::FirstBad() const { return badCheckpoints.empty() ? nullptr : badCheckpoints[0].Get(); }

void Obstacle::Setup(PratciseData* game, LevelChallengeType challengeType, pw::GameObject* racer) {
  _challengeType = challengeType;
  SetParent(game);
  playerTransform = racer;
  // The pose at this moment becomes the rest pose, so Setup has to run while the targets and the
  // gate below stand where they belong. A gate already sunk would get its rest pose underground.
  for (auto& t : targets)
    if (Target* tg = t.Get()) tg->SetDefaultPos(tg->transform().position(), tg->transform().localEulerAngles());
  if (Gate* g = gate.Get()) g->SetDefaultPos(g->transform().position(), g->transform().localEulerAngles());
  // Comes last because it reads _challengeType and returns the props to the poses just stored. The
  // call is virtual, so a subclass's reset also runs inside Setup.
  ResetAll();
}

void Obstacle::SetParent(PratciseData* game) {
  for (auto* list : {&goodCheckpoints, &badCheckpoints})
    for (auto& z : *list)
      if (PratciseCheckpoint* c = z.Get()) {
        c->SetParent(game);
        c->SetParentObstacle(this);
      }
  for (auto& t : targets)
    if (Target* tg = t.Get()) {
      tg->SetParent(game);
      tg->SetParentObstacle(this);
    }
  if (Gate* g = gate.Get()) {
    g->SetParent(game);
    g->SetParentObstacle(this);
  }
}

void Obstacle::SetPanakMesh(pw::Transform* zone, const std::shared_ptr<pw::Mesh>& mesh) {
  if (!zone || !mesh || !zone->parent()) return;
  // The visible mesh sits on the zone's parent object, not on the zone.
  if (auto* r = zone->parent()->gameObject()->GetComponent<pw::MeshRenderer>()) r->mesh = mesh;
}

void Obstacle::ResetAll() {
  // Under Attempts a Wall station hides its good zones, while a Coins or Minigoal station shows
  // them under every challenge type.
  const bool showGood = _challengeType == LevelChallengeType::Time || _challengeType == LevelChallengeType::Score ||
                        type == ObstacleType::Coins || type == ObstacleType::Minigoal;
  for (auto& z : goodCheckpoints) {
    PratciseCheckpoint* c = z.Get();
    if (!c) continue;
    if (showGood) {
      c->WhiteColors();
      c->SetIntData(1);
      c->gameObject()->SetActive(true);
    } else {
      c->gameObject()->SetActive(false);
    }
  }
  for (auto& z : badCheckpoints) {
    PratciseCheckpoint* c = z.Get();
    if (!c) continue;
    c->RedColors();
    c->SetAlpha(1, 1, 1);
    // Content may give hazards their own negative meaning; a consumed one is armed again.
    if (c->IntData() >= 0) c->SetIntData(-1);
    if (c->GetCheckpointType() == CheckpointType::Panak) SetPanakMesh(&c->transform(), yellowPanakMesh);
    c->gameObject()->SetActive(true);
  }
  for (auto& t : targets)
    if (Target* tg = t.Get()) tg->ResetPosition();
  if (Gate* g = gate.Get()) g->ResetPosition();
}

void Obstacle::UpdateAll() {
  for (auto& t : targets) {
    Target* tg = t.Get();
    if (!tg) continue;
    pw::Vector3 p = tg->transform().position();
    if (p.y < 0.0f) tg->transform().SetPosition({p.x, 0.0f, p.z});
  }
}

void Obstacle::PanakHit(pw::Transform* zone) { SetPanakMesh(zone, redPanakMesh); }

bool Obstacle::FinishStation(bool& gateActive, bool fail) {
  // The flag belongs to the subclass and is passed by reference; a second call finds it lowered
  // and changes nothing.
  if (!gateActive) return false;
  gateActive = false;
  pw::Trace::Write("station_finished", {{"station", gameObject()->name()}, {"fail", fail}});
  if (PratciseCheckpoint* z = FirstBad()) {
    // The next ResetAll turns this 0 into -1, whereas a negative value such as -3 is left as it
    // is.
    z->SetIntData(0);
    if (Gate* g = gate.Get()) g->GateDown();
  }
  return true;
}
