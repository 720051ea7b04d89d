#pragma once
// The kick cycle of free kicks, goal kicks, penalties and corners, as an object its mini-game
// owns: the ball laid on its marker, the kicker put back behind it, the arrow turned by the
// stick, the kick camera, one kick per attempt and one reported result. Each game picks its
// options (kicker, arrow yaw, start elevation, aim line, kicker stop, camera, bar, after-kick
// step) and calls the steps in its own order.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/match/MatchEnums.h"
#include "game/core/Core.h"
#include "game/minigames/career/CareerDrillSteps.h"

namespace pw {
class GameObject;
}
class Ball;
class CameraFollowTarget;
class PratciseGame;
class SoccerPlayer;
class Team;

struct SetPieceOptions {
  enum class KickerStop { CutAnimations, StopForced, StopNotForced };
  enum class AfterKick { PlayOn, StayInKickMode, Penalty, Corner };
  bool goalkeeperKicker = false;
  float arrowYaw = 0.0f;  // 0 faces the Right goal
  float elevation = 25.0f;
  bool aimLine = false;
  KickerStop stop = KickerStop::CutAnimations;
  int camera = Core::CameraModeFreeKick;
  PratciseGameMode bar = PratciseGameMode::FreeKick;
  AfterKick after = AfterKick::PlayOn;
  bool arrowOffAfterStop = false;  // the kicker's direction arrow off once placed (goal kicks)
  bool stopTeamOnBlock = true;     // penalties stop nobody
  bool ringsOffAfterStop = false;  // the kicker's tackler and tacklee rings off once placed
};

class SetPieceKick {
 public:
  // The kicker marker's place under its parent (the ball marker) at every attempt.
  static constexpr pw::Vector3 KickerOffset{1.0f, 2.105f, -5.5f};
  static constexpr float KickerYaw = -8.0f;

  SetPieceOptions options;
  // Scene settings of the member's template.
  pw::Ref<Team> defendingTeam, attackingTeam;
  pw::Ref<pw::GameObject> ballPosition, playerPosition, cameraPosition;

  // Set-up: power bar, the kicker (user's kit, number 1, in attackingTeam), teams to the
  // controls, the default camera, the arrow shown at sprite scale 2, the default ball spot.
  void Init(PratciseGame* game);
  // Controller and ball only, for games that make their own footballers (penalties).
  void Bind(PratciseGame* game);
  // Attempt set-up steps 2 to 6 with the ball marker at defaultPos + offset.
  void BeginAttempt(const pw::Vector3& offset);
  // Step 2 alone: one switch allowed, the kick mode, its controls.
  void EnterKickMode();

  void UpdateShootingArrow();
  void UpdateCamera();
  // A moving ball stopped, released by its owner or detached, then laid at `at` at rest height.
  void ResetBall(const pw::Vector3& at);
  void ResetBall();
  void RestartPlayerPositions();
  // Bubble hidden, input on, guard clear.
  void Play();
  // The report in the kick frame's order: input off, report, then Block. False when blocked.
  bool Report(bool success) { return Report(success, 0.0f, false); }
  // The same with a reward and the checkpoint flag; a checkpoint success is reported alone and
  // leaves the shot open.
  bool Report(bool success, float reward, bool checkpoint);
  void Block();
  // The after-kick step by the options; true when this call made the switch.
  bool Next();
  // The stopped-ball test of the per-frame step: live, in play (Normal) and the ball still,
  // once it has moved since the kick (the strike's frame may not have moved it yet) or a
  // second has passed without it moving.
  bool BallStoppedInPlay();

  SoccerPlayer* Kicker() const;
  const CareerDrillSteps::Players& Players() const { return _kicker; }
  Ball* TheBall() const { return _b.Get(); }
  PratciseGame* Game() const { return _pratcise.Get(); }
  bool Blocked() const { return block; }
  bool CanSwitch() const { return _canSwitch; }
  pw::Vector3 DefaultPos() const { return defaultPos; }
  void SetBlocked(bool b) { block = b; }

 private:
  pw::Ref<PratciseGame> _pratcise;
  pw::Ref<CameraFollowTarget> _camera;
  pw::Ref<Ball> _b;
  CareerDrillSteps::Players _kicker;
  pw::Vector3 defaultPos{0.0f};
  bool block = false;
  bool _canSwitch = false;
  bool _movedSinceKick = false;
  float _stillSinceKick = 0.0f;
};
