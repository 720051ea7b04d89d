/*
 * Lets UI tests watch what a screen reports without running a match: the transition, half,
 * shoot-out, quit and resume calls bump public counters, the state queries give fixed answers, and
 * the match events do nothing.
 */
#pragma once
// A match controller that records what the match screens call on it.
#include "game/match/GameBase.h"
#include "game/match/MatchContracts.h"

namespace doubles {

class RecordingController : public GameBase, public IMatchController {
 public:
  int peaks = 0, ends = 0, nextHalves = 0, shootouts = 0, quits = 0, resumes = 0;
  bool lastQuitFinished = false;

  void Awake() override {
    GameBase::Awake();
    // Awake registers the object and OnDestroy unregisters it, so a test has to add the component
    // before it plays the screen.
    IMatchController::Register(this, this);
  }
  void OnDestroy() override { IMatchController::Unregister(this); }

  GameState State() const override { return GameState::Match; }
  bool IsPlaying() const override { return false; }
  bool BallIsLocked() const override { return false; }
  bool IsPenaltyShootout() const override { return false; }
  bool GameShouldFinish() const override { return false; }
  TeamBase* OtherTeam(TeamBase*) const override { return nullptr; }
  TeamBase* TeamDefending(FieldSide) const override { return nullptr; }
  void Goal(TeamBase*, bool) override {}
  void BehindGoal(::BehindGoal*, BallOwner*) override {}
  void Aut() override {}
  void BallStopped() override {}
  void SetupStadion(Stadium*) override {}
  // Unlike the fixed answers above, this one forwards to GameBase.
  bool IsPaused() const override { return GameBase::IsPaused(); }

  void TransitionPeaked() override { ++peaks; }
  void TransitionEnded() override { ++ends; }
  void NextHalf() override { ++nextHalves; }
  void PenaltyShootout() override { ++shootouts; }
  void QuitClicked(bool finished) override {
    ++quits;
    // Holds the latest quit only and is false before the first one, so read it together with
    // quits.
    lastQuitFinished = finished;
  }
  void ResumeClicked() override { ++resumes; }
};

}  // namespace doubles
