#pragma once
// Two team-mates on marked spots pass back and forth with the Pass button only, while walls of
// training dummies slide sideways across the pitch between them and come back in at the far
// end. A pass counts when the ball rests at the receiver; it fails at the passer, resting free,
// in a wall, out of play, or when a footballer leaves his zone.
// PassCareer3 spreads the spots apart as objectives are reached, shows an arrow along the pass
// that dims while a wall covers the middle, and gives a free ball 3 seconds. PassCareer4 keeps
// the spots and turns a group of posts about the passer's spot.
#include <vector>

#include "game/minigames/career/PassCareerGame.h"

class Effects;

class PassWallGame : public PassCareerGame {
 public:
  static constexpr float WrapX = 50.0f;

  void Play() override;
  bool FirstPlayerBall() const { return firstPlayerBall; }
  bool BallFree() const { return judge.BallFree(); }
  // rotationDown for the rows: false only after exactly one objective.
  bool RotationDown() const;

  // Scene settings: the two markers (each also the footballer's zone) and the walls, whose
  // zones (tag 1) are the dummies they show.
  std::vector<pw::Ref<PratciseCheckpoint>> playersPos;
  std::vector<pw::Ref<PratciseCheckpoint>> walls;

 protected:
  void NewRows();
  // The pass judged when the ball is at rest; true when it reported.
  bool JudgePass(const char* game);
  int Passer() const { return firstPlayerBall ? 0 : 1; }
  PratciseCheckpoint* Marker(size_t i) const { return i < playersPos.size() ? playersPos[i].Get() : nullptr; }

  PassJudge judge;
  bool firstPlayerBall = true;
};

class PassCareer3 : public PassWallGame {
 public:
  static constexpr const char* Name = "PassCareer3";
  static constexpr float Spread = 5.0f, FreeBallTime = 3.0f, ArrowBright = 0.5f, ArrowDim = 0.2f;

  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success() override;
  void Fail() override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void Update() override;
  void UpdateWalls(float dt);

  // Marker i's x after n objectives: n x 5, negated at exactly one, negated again for marker 1.
  static float MarkerX(int n, int marker);
  float FailTimer() const { return failTimer; }
  bool ArrowVisible() const { return arrowVisible; }
  bool ArrowBrightNow() const { return arrowAlpha; }

  pw::Ref<Effects> arrow;  // may be absent

 private:
  void RestartPlayerPosition();
  void PlaceArrow();

  float failTimer = FreeBallTime;
  bool arrowVisible = false;
  bool arrowAlpha = true;
};

class PassCareer4 : public PassWallGame {
 public:
  static constexpr const char* Name = "PassCareer4";
  static constexpr float TurnSpeed = 40.0f;

  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success() override;
  void Fail() override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void Update() override;
  void UpdateWalls(float dt);

  pw::Ref<pw::GameObject> rotatingColliders;  // the posts, on a kinematic body

 private:
  void StopPlayers();
};
