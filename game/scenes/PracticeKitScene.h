#pragma once
// Developer scene "PracticeKit" (build index 104): every piece of the practice kit on one
// pitch, driven by a recording mini-game of its own, with a ball to kick.
//
// Keys: the ball sandbox's (Space shoots, P passes, C chips, K takes a penalty, Left/Right aim
// across, Tab turns to the other goal, R puts the ball back), and X resets the stations,
// B shows the bubble in the next direction, H opens or closes the hint bubble (pausing),
// W shows a warning, G and F the success and fail banners, T the tap prompt, I cycles the rank
// icons, L fills the rank bar; the back key leaves (quits the developer run).
#include <vector>

#include "engine/core/Ref.h"
#include "game/practice/PratciseData.h"

class Ball;
class Bublinka;
class ChallengeBar;
class Obstacle;
class PratciseBlock;
class PratciseBubble;
class PratciseChallengeStars;
class PratciseTapToContinue;

// Shows and traces what reaches a mini-game: zone entries and exits, target hits; hands coin
// zones to their station and hit dummies to theirs.
class PracticeKitGame : public PratciseData {
 public:
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void UpdateCounter(const pw::Vector3& position) override { _lastHit = position; }
  void UpdateObject(pw::GameObject* obj) override;
  void Update() override;
  void ResetKit();
  int Coins() const { return _coins; }

  std::vector<pw::Ref<Obstacle>> stations;
  pw::Ref<Ball> ball;
  pw::Ref<PratciseBlock> successBanner;

 private:
  bool IsBall(pw::GameObject* body) const;
  pw::Vector3 _lastHit{0, 0, 0};
  int _coins = 0;
  std::vector<bool> _gateWasDown;
};

// The kit's keys for the ball and the HUD widgets.
class PracticeKitControls : public pw::Component {
 public:
  void Start() override;
  void Update() override;

  pw::Ref<PracticeKitGame> game;
  pw::Ref<PratciseBubble> bubble;
  pw::Ref<PratciseBubble> hint;
  pw::Ref<Bublinka> warning;
  pw::Ref<PratciseBlock> successBanner, failBanner;
  pw::Ref<PratciseTapToContinue> tapPrompt;
  pw::Ref<PratciseChallengeStars> stars;
  pw::Ref<ChallengeBar> rankBar;

 private:
  void Kick(int kind);
  void ResetBall();
  void NextBubble();
  void FillRankBar();
  float aimZ = 0.0f;
  bool towardsRight = true;
  int bubbleDir = -1;
  int starStep = 0;
  float sinceKick = 0.0f;
  bool kicked = false;
};

void BuildPracticeKitScene();
