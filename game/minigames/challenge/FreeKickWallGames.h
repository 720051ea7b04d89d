#pragma once
// Challenge free kicks on the kick cycle: a wall of dummies slides across the pitch about a
// random start each kick, and the goal is kept by a dummy sliding along the goal line
// (FreeKickMovingGK) or by a real computer goalkeeper (FreeKickRealGK). Every kick is one
// final report: a goal succeeds; out, at rest after the kick or (real keeper) caught fails.
// The levels count kicks: in Attempts levels the value is the kicks taken, this one included.
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/minigames/career/SetPieceKick.h"
#include "game/practice/DailyChallengePratcise.h"

class PratciseCheckpoint;

class SlidingWallFreeKick : public DailyChallengePratcise {
 public:
  static constexpr float WallSpeed = 3.0f, WallSlide = 5.0f;
  static constexpr float SpotRange = 10.0f;  // the ball spot: up to this far off its default, x and z

  SlidingWallFreeKick();
  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override { kick.Play(); }
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success() override { Report(true); }
  void Fail() override { Report(false); }
  void Next() override;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void Update() override;
  // One frame of the props' slides and the end test, by dt (the frame's time in play).
  void Step(float dt);

  bool Blocked() const { return kick.Blocked(); }
  bool WallDirection() const { return panaciDirection; }
  pw::Vector3 WallCentre() const { return panaciMoveDefault; }

  SetPieceKick kick;
  bool hidePlayerArrow = false;
  pw::Ref<pw::GameObject> panaciPosition;  // the wall
  pw::Ref<pw::GameObject> panaciLine;      // marks the wall's start each kick
  pw::Ref<PratciseCheckpoint> pc;
  bool withObstacles = true;
  pw::Vector2 bubbleFocusPoint{-260.0f, -120.0f};
  std::vector<pw::Ref<pw::GameObject>> sparks;

 protected:
  virtual const char* GameName() const = 0;
  // The game's own opponents: set up once, put back each kick, moved each frame.
  virtual void InitKeeper() {}
  virtual void ResetKeeper(nlohmann::json& layout) { (void)layout; }
  virtual void MoveKeeper(float dt) { (void)dt; }
  // A fail while the ball still moves (the real keeper holding it).
  virtual bool FailsInFlight() const { return false; }
  void Report(bool success);

  pw::Vector3 panaciDefaultPos{0.0f};
  pw::Vector3 panaciMoveDefault{0.0f};
  bool panaciDirection = false;
};

class FreeKickMovingGK : public SlidingWallFreeKick {
 public:
  static constexpr const char* Name = "FreeKickMovingGK";
  static constexpr float KeeperSpeed = 10.0f, KeeperTurn = 9.5f, KeeperStart = 6.0f;
  // The keeper dummy; it slides along its parent's z axis (the parent spans the goal mouth).
  pw::Ref<pw::GameObject> gkPanak;
  bool KeeperDirection() const { return gkPanakDirection; }
  void SetKeeperDirection(bool up) { gkPanakDirection = up; }

 protected:
  const char* GameName() const override { return Name; }
  void ResetKeeper(nlohmann::json& layout) override;
  void MoveKeeper(float dt) override;

 private:
  bool gkPanakDirection = false;
};

class FreeKickRealGK : public SlidingWallFreeKick {
 public:
  static constexpr const char* Name = "FreeKickRealGK";
  SoccerPlayer* Keeper() const;

 protected:
  const char* GameName() const override { return Name; }
  void InitKeeper() override;
  void ResetKeeper(nlohmann::json& layout) override;
  bool FailsInFlight() const override;
};
