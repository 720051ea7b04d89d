/*
 * Lays out the dummies for each shot and keeps track of which have been hit. The mark on a dummy
 * is the shared state: Hit sets it, Layout reads it to keep the dummy down, and FirstRestart
 * clears it for a new run.
 */
#include "game/minigames/challenge/PanakShootingCareer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/Target.h"

using pw::Vector3;

namespace {
// An unset mesh or a target without a renderer keeps its present look.
void SetMesh(Target* t, const std::shared_ptr<pw::Mesh>& mesh) {
  if (!t || !mesh) return;
  if (auto* r = t->GetComponent<pw::MeshRenderer>()) r->mesh = mesh;
}
}  // namespace

PanakShootingCareer::PanakShootingCareer() { kick.options.arrowYaw = 0.0f; }

PratciseCheckpoint* PanakShootingCareer::ZoneOf(const Target* dummy) {
  return dummy ? dummy->gameObject()->GetComponentInChildren<PratciseCheckpoint>(true) : nullptr;
}

void PanakShootingCareer::FirstRestart() {
  for (const auto& d : panaci) {
    if (!d) continue;
    d->gameObject()->SetActive(true);
    d->SetIsMarked(false);
    SetMesh(d.Get(), yellowPanakMesh);
  }
}

// Without a ball position nothing is moved and the trace stays as it was.
void PanakShootingCareer::Layout(nlohmann::json& trace) {
  if (!kick.ballPosition) return;
  const Vector3 ball = kick.ballPosition->transform().position();
  nlohmann::json dummies = nlohmann::json::array();
  for (size_t i = 0; i < panaci.size(); ++i) {
    Target* d = panaci[i].Get();
    if (!d) continue;
    // A dummy hit earlier in the run stays down.
    if (d->IsMarked()) {
      d->gameObject()->SetActive(false);
      dummies.push_back({{"down", true}});
      continue;
    }
    const float k = static_cast<float>(i);
    // Dummies further down the row may stand further to the side. With the default settings the
    // third (i = 2) lands at x 23 to 27 and z -7.5 to 7.5.
    const float spread = 2.5f * (k + 1.0f);
    const Vector3 at(firstDummyX + dummyStep * k + pw::Random::Float(-2.0f, 2.0f), DummyHeight,
                     pw::Random::Float(-spread, spread));
    // Turns the dummy towards the ball: standing 15 m further along x at the same z, it gets
    // atan2(-15, 0), a yaw of -90 degrees.
    const float yaw = std::atan2(ball.x - at.x, ball.z - at.z) * pw::Mathf::Rad2Deg;
    d->gameObject()->SetActive(true);
    // Marked by the game on a hit, never by its own fall.
    d->SetDefaultPos(at, {0.0f, yaw, 0.0f}, true);
    dummies.push_back({{"x", at.x}, {"z", at.z}});
  }
  trace["what"] = "dummies";
  trace["dummies"] = std::move(dummies);
}

bool PanakShootingCareer::Hit(PratciseCheckpoint* zone) {
  for (const auto& d : panaci)
    if (d && ZoneOf(d.Get()) == zone) {
      // Only the mark and the colour change here; the dummy is taken off the pitch by the next
      // Layout.
      d->SetIsMarked(true);
      SetMesh(d.Get(), redPanakMesh);
    }
  return true;
}
