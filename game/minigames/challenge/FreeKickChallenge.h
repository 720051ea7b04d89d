#pragma once
// The free-kick challenges (lit targets, the drifting target, the cone rack, the grid and the
// shooting range): one footballer behind a ball on a fixed spot, the aiming arrow and the power
// bar, the free-kick camera and one shot per start, all on the set-piece kick frame. Each game
// picks the frame's options (the kicker's stop, his rings, the aim) and these settings, and
// calls the steps below in its own order.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/minigames/career/SetPieceKick.h"
#include "game/practice/DailyChallengePratcise.h"

namespace pw {
class GameObject;
}
class Ball;
class PratciseCheckpoint;
class SoccerPlayer;

class FreeKickChallenge : public DailyChallengePratcise {
 public:
  struct Settings {
    bool readsChallenge = true;    // the drifting target ignores the row and reports 0
    bool firstStartBlocks = true;  // the range is blocked from creation and Restart(true) leaves it
  };
  // Grace after the limit while a shot is under way.
  static constexpr float ShotGrace = 2.0f;
  // Where the next shot follows the kick by itself (the lit targets, the grid), this long after.
  static constexpr float NextShotAfter = 2.5f;

  explicit FreeKickChallenge(const char* name);
  // The set-up alone; a game with more to place calls SetUp first.
  void Init(const PratciseDefinition*) override { SetUp(); }
  void Play() override;
  // The kick was struck: no second shot in this start.
  void Next() override;
  using PratciseData::Fail;
  using PratciseData::Success;
  // Nothing while blocked; a checkpoint success is a counted step and play goes on, any other
  // success closes the shot.
  void Success(bool checkpoint) override;
  void Fail(bool checkpoint) override { Close(false, Reward(), checkpoint); }
  // A shot ends by the game's own rules: the ball's exit flags end nothing.
  void CheckFlags(bool, bool, bool) override {}

  SetPieceKick kick;
  pw::Vector2 bubbleFocusPoint{-260.0f, -120.0f};
  std::vector<pw::Ref<pw::GameObject>> sparks;
  Settings settings;
  bool ballShot = false;
  float resetTimer = 0.0f;  // since the kick, towards the next shot

  const char* GameName() const { return _name; }
  // What a report carries: the row's reward, 0 in a game that ignores the row.
  float Reward() const { return settings.readsChallenge ? GetReward() : 0.0f; }
  bool Blocked() const { return kick.Blocked(); }
  bool CanSwitch() const { return kick.CanSwitch(); }
  Ball* TheBall() const { return kick.TheBall(); }
  bool BallMoving() const;
  SoccerPlayer* Kicker() const { return kick.Kicker(); }
  // The ball itself (not its pick-up trigger).
  bool IsBall(const pw::GameObject* body) const;
  // The ball's pick-up trigger, which never counts.
  bool IsPickup(const pw::GameObject* body) const;

 protected:
  // Set-up in order: the row (unless the game ignores it), the sparks, the ball, the bar, the
  // footballer, the default camera, the arrow at scale 2, the bubbles.
  void SetUp();
  // Restart(true)'s first part: the block (when the game sets it there), input off, the
  // instruction bubble shown, the hint hidden.
  void WaitForFirstTap();
  // The frame's time added to resetTimer; true once the next shot is due.
  bool NextShotDue(float dt) {
    resetTimer += dt;
    return resetTimer >= NextShotAfter;
  }
  // The start's shared steps: shooting allowed, ballShot and resetTimer clear, the kick mode and
  // its controls, the kicker controlled, arrow, camera, ball and kicker back on their spots, the
  // arrow shown.
  void StartShot();
  // A counted step: the report alone, play goes on.
  void Counted(bool success, float value);
  // The closing report: nothing while blocked; input off, the report, the block (and the stop
  // the frame's options name). False when blocked.
  bool Close(bool success, float value, bool checkpoint);
  // The timer of Time rows with the shot's grace; true when the time is up.
  bool TimeUp(float dt);
  void Event(const char* what, nlohmann::json fields = nlohmann::json::object()) const;
  void FloatNumber(const pw::Vector3& at, int number, int size);

 private:
  const char* _name;
};
