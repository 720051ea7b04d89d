#pragma once
// What the later movement drills of the career share: one footballer of the user's dribbles
// with the stick under teamA, opponents (where a drill has them) play for teamB in its own kit
// and bound to it, so one that takes a loose ball never becomes the user's footballer. The
// set-up, the return to the start, the first tap, play and the outcome; each drill calls them
// in its own order.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/minigames/career/CareerDrillSteps.h"
#include "game/practice/PratciseWithEmotions.h"

class CameraFollowTarget;
class Effects;
class PlayerSelector;
class PratciseCheckpoint;
class PratciseGame;
class Team;

class MovementCareerGame : public PratciseWithEmotions {
 public:
  SoccerPlayer* Player() const { return _player.empty() ? nullptr : _player[0].Get(); }
  bool Blocked() const { return blockAll.IsSet(); }
  bool IsPlayer(const pw::GameObject* go) const;

  // Scene settings.
  pw::Ref<Team> teamA, teamB;
  pw::Ref<pw::GameObject> startPosition;
  pw::Vector2 bubbleFocusPoint{-260.0f, -120.0f};
  std::vector<pw::Ref<pw::GameObject>> sparks;
  pw::Ref<Effects> arrow, arrow2;
  std::vector<pw::Ref<PratciseCheckpoint>> borders;

 protected:
  // Set-up 1, 2, 4 (the user under teamA; teamB set up as the away side on the right when
  // present), 5 to 12 on the camera preset with the stick unlocked and the marker hidden (the
  // hint bubble set up too when `hint`), the arrows at half, 13 (decoration set 0) when `fluff`.
  void SetUp(const PratciseDefinition* def, int cameraPreset, bool special, bool hint = false, bool fluff = true);
  // An invader's zone from `prefab` under him: its own size whatever his scale, just above his
  // feet, red, tagged `tag`, reporting to this game and switched on.
  PratciseCheckpoint* AttachZone(const std::function<PratciseCheckpoint*(pw::GameObject*)>& prefab,
                                 SoccerPlayer* carrier, int tag);
  // Opponents from the footballer template under teamB, bound to it, shirt numbers from 2.
  CareerDrillSteps::Players MakeOpponents(int count);
  // Stopped (forced), on the start anchor with its yaw, the ball given back when he lacks it.
  void PutUserBack();
  // The first restart: controls window, input off, the instructions, hint hidden, arrows at
  // half, borders red.
  void WaitForFirstTap();
  // Bubble hidden and arrows faded out when it was shown; input on; the guard cleared.
  void PlayDrill();
  // The guard; the user stopped after 0.15 s and `stopOthers`; input off; the report; the guard
  // set. False while the guard held it back.
  bool Report(bool success, const std::function<void()>& stopOthers = {});
  // The user's footballer in a zone: tag 1 (the finish) succeeds and turns green, any other
  // fails; every other body is ignored, as is everything while the guard is set.
  void FinishOrFail(const char* game, PratciseCheckpoint* checkpoint, pw::GameObject* body);
  std::vector<pw::Ref<Effects>> Arrows() const { return {arrow, arrow2}; }

  pw::Ref<PlayerSelector> playerSelector;
  pw::Ref<CameraFollowTarget> _camera;
  pw::Ref<PratciseGame> _pratcise;
  const PratciseDefinition* _def = nullptr;
  DrillGuard blockAll{DrillGuard::Kind::BlockAll};
};
