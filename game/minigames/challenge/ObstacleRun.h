#pragma once
// What the three obstacle runs share: the user dribbles along a course to a finish, every run
// fails once the ball has no owner, and any ball flag fails it too. The shared fields, the
// runner's set-up, his return to the start and the final report; each run calls them in its
// own order.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/minigames/career/CareerDrillSteps.h"
#include "game/minigames/challenge/ChallengeSteps.h"
#include "game/practice/DailyChallengePratcise.h"

class Ball;
class CameraFollowTarget;
class Obstacle;
class Effects;
class PlayerSelector;
class SoccerPlayer;
class Team;

class ObstacleRun : public DailyChallengePratcise {
 public:
  SoccerPlayer* Player() const { return _player.empty() ? nullptr : _player[0].Get(); }
  bool Blocked() const { return blockAll; }
  bool IsPlayer(const pw::GameObject* go) const;

  // Scene settings.
  pw::Ref<Team> teamA, teamB;
  pw::Ref<pw::GameObject> startPosition;
  pw::Vector2 bubbleFocusPoint{-260.0f, -120.0f};
  std::vector<pw::Ref<pw::GameObject>> sparks;
  pw::Ref<Effects> arrow, arrow2;

 protected:
  struct RunnerSetup {
    int cameraPreset = 0;
    float speedCap = 0.0f;  // 0: none
    bool hideMarker = true;
    bool unlockJoystick = true;
    DrillControls controls;
    bool fixedBubble = true;
  };
  // Set-up steps 5-13 of the frame for the user's runner under teamA with the ball.
  void SetUpRunner(const RunnerSetup& s);
  // The challenge row read, then the runner with Special alone at 0.85 of his top speed (the
  // field run and the tile rows).
  void SetUpChallengeRunner(int cameraPreset);
  // Stopped at once, at the start with its yaw, and given the ball when he lacks it.
  void RestartPlayerPosition();
  std::vector<pw::Ref<Effects>> Arrows() const { return {arrow, arrow2}; }
  // The user's footballer stopped after 0.15 s.
  void StopRunner();
  // The runs' frame rule (`game` names them in the trace): a ball he lost, or the time of a Time
  // level run out, fails the run.
  void FailOnLostBallOrTime(const char* game, float dt);
  // A computer runner's next target on his lane: the first waypoint of its stations (none
  // current), the one after `current`, and after the last `end`, which then stays.
  static pw::GameObject* NextOnPath(const std::vector<pw::Ref<Obstacle>>& lane, pw::GameObject* current,
                                    pw::GameObject* end);

  pw::Ref<PlayerSelector> playerSelector;
  pw::Ref<CameraFollowTarget> _camera;
  pw::Ref<::Ball> _b;
  bool blockAll = true;
};

// A run through moving hazards to the finish (the dummy field, the tile rows): the finish (tag 2)
// wins and turns green, a hazard (-1) costs as ChallengeSteps::Hazard says and fails the run
// when the time runs out, the fail zone (-2) fails; each live frame the lost-ball and time rule,
// then the hazards move; every report stops the runner.
class HazardCourse : public ObstacleRun {
 public:
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success() override;
  void Fail() override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void Update() override;

 protected:
  // `scoreBudget`: outside Time levels a hazard spends the score and the run fails at 0.
  HazardCourse(const char* name, bool scoreBudget) : _name(name), _scoreBudget(scoreBudget) {}
  virtual void MoveHazards(float dt) = 0;

 private:
  const char* _name;
  bool _scoreBudget;
};
