#pragma once
// Shooting from a fixed spot at targets laid out on the pitch, on the kick cycle: small goals
// drawn anew every shot with a box before them (MiniGoalsCareer), or a row of dummies that stay
// down once hit (PanakShootingCareer, PanakShootingCareer.h). Time levels count every hit and
// lay the next ball down themselves after a miss; Score and Attempts levels end every shot with
// one report: points per hit by the zone's factor (Score), hits (Attempts).
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/minigames/career/SetPieceKick.h"
#include "game/practice/DailyChallengePratcise.h"

namespace pw {
class GameObject;
}
class PratciseCheckpoint;
class Target;

class ShotAtTargets : public DailyChallengePratcise {
 public:
  static constexpr float TimeGrace = 2.0f;
  static constexpr int HitPoints = 250;  // a Score hit: the zone's factor times this

  ShotAtTargets();
  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override;
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success(bool checkpoint) override;
  void Fail(bool checkpoint) override;
  void Next() override;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) override;
  void UpdateProgressExit(PratciseCheckpoint*, pw::GameObject*) override {}
  void Update() override;
  // One frame of the shot's watch and the clock, by dt.
  void Step(float dt);

  bool Blocked() const { return kick.Blocked(); }
  bool CanSwitch() const { return kick.CanSwitch(); }
  bool BallShot() const { return ballShot; }
  int NumOfShots() const { return numOfShots; }
  int MaxNumAttempts() const { return maxNumAttempts; }
  virtual const char* GameName() const = 0;

  SetPieceKick kick;
  pw::Vector2 bubbleFocusPoint{-260.0f, -120.0f};
  std::vector<pw::Ref<pw::GameObject>> sparks;

 protected:
  // The targets of this attempt, drawn anew; the trace line gets what was drawn.
  virtual void Layout(nlohmann::json& trace) = 0;
  virtual void FirstRestart() {}
  // A hit zone's own step before the type rules (false: the zone is ignored).
  virtual bool Hit(PratciseCheckpoint* zone) {
    (void)zone;
    return true;
  }
  // The per-game differences of the reports.
  virtual bool ReportsCountShots() const { return false; }
  virtual bool CountsHits() const { return true; }
  virtual bool HitParticles() const { return true; }
  virtual void Failed() {}
  // Once at set-up, and at every attempt set-up after the layout.
  virtual void InitTargets() {}
  virtual void AfterLayout() {}

  // A miss, a flag or the ball at rest after the shot.
  void Missed();
  void WrapShots();
  void StopPlayers();
  bool IsBall(const pw::GameObject* body) const;

  bool broken = false;  // the template lacks what the game needs
  int maxNumAttempts = 5;
  int numOfShots = 0;
  bool ballShot = false;
  bool _colliderHit = false;
};

class MiniGoalsCareer : public ShotAtTargets {
 public:
  static constexpr const char* Name = "MiniGoalsCareer";
  // Half heights. Knee-high: the kick's slowest strike is far too fast to rise over a taller
  // box and still drop under a small goal's bar, so a taller box shuts its goal for good.
  static constexpr float BigBoxHeight = 0.3f, SmallBoxHeight = 0.25f;
  MiniGoalsCareer();
  const char* GameName() const override { return Name; }
  // The goal shown in Time and Attempts levels.
  int Chosen() const { return chosen; }
  // Along-pitch position of the first goal and the step between goals.
  float firstGoalX = 25.0f, goalStep = 5.0f;

  std::vector<pw::Ref<pw::GameObject>> brankaTr;  // the small goals
  pw::Ref<Target> krabica, smallKrabica;          // the big and the small box
  std::vector<pw::Ref<PratciseCheckpoint>> checkpoints;

 protected:
  void Layout(nlohmann::json& trace) override;
  void Failed() override;
  void InitTargets() override;
  void AfterLayout() override;

 private:
  void PlaceBox(Target* box, const pw::Vector3& towards, float fraction, float height);
  void HideStadiumGoal();
  pw::Ref<pw::GameObject> branka, goalFrame;
  int chosen = 0;
};
