#pragma once
// A bot for the free-kick challenges: it turns the arrow with the stick and holds Shoot for the
// power the flight needs, as a player would, then taps whenever the level waits. It aims at the
// point its picker names for each shot (none: it waits), working the ball's flight out from the
// ball's own flight model, and for moving targets from the time the ball will take to get there.
#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "support/MiniGameRig.h"

class PratciseData;
class SetPieceKick;

namespace pwtest {

class FreeKickBot {
 public:
  // The kick of a game on the kick cycle that is not a free-kick challenge (none: not one).
  using KickOf = std::function<const SetPieceKick*(PratciseData*)>;
  // The point the next shot should pass through, `lead` seconds from now; none: do not shoot yet.
  using Picker = std::function<std::optional<pw::Vector3>(MiniGameRig& rig, float lead)>;
  struct Plan {
    float yaw = 0.0f;        // the arrow's horizontal angle
    float elevation = 0.0f;  // degrees
    int hold = 0;            // frames Shoot is held
    float flight = 0.0f;     // seconds from the strike to the point
  };

  explicit FreeKickBot(Picker picker) : _picker(std::move(picker)) {}
  // Frames until the level ends or maxFrames ran; true when it ended.
  bool Play(MiniGameRig& rig, int maxFrames);
  // One frame of play (the bot's input, then the engine's frame).
  void Step(MiniGameRig& rig);
  // The launch from `from` that passes through `to`: the arrow angles and the hold, for a fixed
  // elevation when given (ground shots), else the flattest that reaches.
  // With `over` the flight must pass above that point too (a box in the way).
  static std::optional<Plan> Solve(MiniGameRig& rig, const pw::Vector3& from, const pw::Vector3& to,
                                   std::optional<float> elevation = std::nullopt,
                                   std::optional<pw::Vector3> over = std::nullopt);
  // The ball's power for Shoot held `frames` frames.
  static float PowerFor(int frames);

  int shots = 0;
  int waitBeforeAim = 20;  // frames a player looks before he aims
  std::optional<float> elevation;  // a fixed elevation for every shot (ground shots: 0)
  KickOf kickOf;
  // A point the next shot must clear, asked with the aim point (none: nothing in the way).
  std::function<std::optional<pw::Vector3>(MiniGameRig& rig, const pw::Vector3& to)> obstacle;

 private:
  enum class Phase { Wait, Aim, Hold, Flight };
  Picker _picker;
  Phase _phase = Phase::Wait;
  Plan _plan;
  int _frames = 0;
  int _sinceTap = 0;
  int _strikeDelay = 30;  // frames from letting go to the ball moving, measured on each shot
  int64_t _releasedAt = 0;
};

}  // namespace pwtest
