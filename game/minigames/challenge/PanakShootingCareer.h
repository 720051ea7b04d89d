#pragma once
// Shooting at a row of dummies down the pitch, on the kick cycle of the mini goals: each dummy
// stands at a new spot every shot, turns red when hit and stays down for the rest of the run.
// Every report counts the shot, so Attempts levels count the shots taken.
#include <memory>
#include <vector>

#include "game/minigames/challenge/MiniGoalsCareer.h"

namespace pw {
class Mesh;
}

class PanakShootingCareer : public ShotAtTargets {
 public:
  static constexpr const char* Name = "PanakShootingCareer";
  static constexpr float DummyHeight = 2.85f;
  PanakShootingCareer();
  const char* GameName() const override { return Name; }
  // The zone a dummy carries (its points factor), none when it has none.
  static PratciseCheckpoint* ZoneOf(const Target* dummy);

  // Along-pitch position of the first dummy and the step between dummies.
  float firstDummyX = 15.0f, dummyStep = 5.0f;
  std::vector<pw::Ref<Target>> panaci;
  std::shared_ptr<pw::Mesh> yellowPanakMesh, redPanakMesh;

 protected:
  void FirstRestart() override;
  void Layout(nlohmann::json& trace) override;
  bool Hit(PratciseCheckpoint* zone) override;
  bool ReportsCountShots() const override { return true; }
  bool CountsHits() const override { return false; }
  bool HitParticles() const override { return false; }
};
