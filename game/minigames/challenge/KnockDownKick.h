#pragma once
// What the knock-down kick games (bowling, box shooting) share: the set-piece kick staying in
// kick mode, the row read with its number of shots, the first start blocked until the tap, each
// shot's start and its settle timer, and the after-kick switch traced; ball flags end nothing.
// Each game calls the steps in its own order around its targets.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/minigames/career/SetPieceKick.h"
#include "game/practice/DailyChallengePratcise.h"

class KnockDownKick : public DailyChallengePratcise {
 public:
  void Next() override;
  void CheckFlags(bool, bool, bool) override {}

  bool Blocked() const { return kick.Blocked(); }
  int NumberOfResets() const { return numberOfResets; }
  int MaxNumberOfResets() const { return maxNumberOfResets; }
  float EndTimer() const { return endTimer; }

  SetPieceKick kick;
  pw::Vector2 bubbleFocusPoint{-260.0f, -120.0f};
  std::vector<pw::Ref<pw::GameObject>> sparks;

 protected:
  explicit KnockDownKick(const char* name);
  // Set-up once the row is read: the level's attempts as the number of shots (when it gives
  // any), the sparks, the kick and its kicker, the bubbles, the fluff at 0.
  void SetUpKick();
  // Restart's first part: the first start blocked, waiting for the tap with the shots at 0; a
  // later one plays at once.
  void WaitOrPlay(bool first);
  // A shot's start: shooting allowed, one shot more, its settle timer at 0 and the kick set up
  // on the unmoved ball marker.
  void StartShot();
  void Block() { kick.Block(); }

  int numberOfResets = 0;
  int maxNumberOfResets = 5;
  bool ballShot = false;
  float endTimer = 0.0f;

 private:
  const char* _name;
};
