#pragma once
// The steps the career drills share, as functions each drill calls in its own order (a drill
// may reorder, skip or add steps; its class says where). Set-up steps, the restart, play and the
// outcome with its stop steps, and the guard that lets one outcome leave each attempt.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pw {
class GameObject;
}
class Ball;
class CameraFollowTarget;
class PlayerSelector;
class PratciseCheckpoint;
class PratciseDefinition;
class PratciseGame;
class PratciseWithEmotions;
class SoccerPlayer;
class TeamBase;

// The outcome guard. BlockAll is set from construction (nothing counts before the first play)
// and cleared by play; Blocked starts clear and is cleared by every restart. A report sets it.
class DrillGuard {
 public:
  enum class Kind { BlockAll, Blocked };
  explicit DrillGuard(Kind k) : _kind(k), _set(k == Kind::BlockAll) {}
  Kind kind() const { return _kind; }
  bool IsSet() const { return _set; }
  void OnPlay() {
    if (_kind == Kind::BlockAll) _set = false;
  }
  void OnRestart() {
    if (_kind == Kind::Blocked) _set = false;
  }
  void Set() { _set = true; }
  void Clear() { _set = false; }

 private:
  Kind _kind;
  bool _set;
};

// How an outcome stops the footballers: S1 footballer 0 after 0.5 s, S2 after 0.15 s, S3 the
// holder after 0.25 s (forced) and every other at once, S4 none.
enum class DrillStop { S1, S2, S3, S4 };

// The six permissions of the controls: pass, shoot, special, two dives, the stick.
struct DrillControls {
  bool pass = false, shoot = false, special = false, jumpLeft = false, jumpRight = false, move = true;
};

namespace CareerDrillSteps {
using Players = std::vector<pw::Ref<SoccerPlayer>>;

// Set-up (the drills' Init).
// 1: the running controller.
PratciseGame* Controller();
// 2: the win sparks, one celebration particle system at each anchor (missing ones skipped).
void InitSparks(PratciseWithEmotions* g, const std::vector<pw::Ref<pw::GameObject>>& sparks);
// 3: each zone's world position, in order (drills whose zones move).
std::vector<pw::Vector3> DefaultPositions(const std::vector<pw::Ref<PratciseCheckpoint>>& zones);
// 4: `count` footballers from the controller's template under `team`'s object, bound to
// `bindTeam` (team when null) with shirt numbers from `firstNumber`, dressed as the user's side
// or the opponents'. A missing template or team makes none.
Players MakeFootballers(PratciseGame* game, TeamBase* team, int count, bool isPlayerTeam, int firstNumber = 1,
                        TeamBase* bindTeam = nullptr);
// 5: the practice ball to footballer 0.
void GiveBall(PratciseGame* game, SoccerPlayer* p);
// 6: the user's footballer: user-controlled, direction arrow, tackler ring.
void MakeUsers(SoccerPlayer* p);
// 7: the selection marker on the footballer's selector anchor.
PlayerSelector* AnchorSelector(PratciseGame* game, SoccerPlayer* p);
// 8: the main camera's rig on a preset, following `target` (none: the preset alone), or frozen.
CameraFollowTarget* SetupCamera(int preset, pw::GameObject* target, bool freeze = false);
// 9: the controlled footballer.
void SetControlled(PratciseGame* game, SoccerPlayer* p);
// 10: marker hidden and the stick jumping to the finger.
void HideMarkerUnlockJoystick(PratciseGame* game);
// 11: the permissions, then the footballer's controller receives the input.
void SetupControls(PratciseGame* game, const DrillControls& c, SoccerPlayer* p);
// 12: the instruction bubble with the level's long text, pointing at the canvas point `focus`;
// `emotions` drills hide the hint bubble, `hint` drills set it up with the same text.
void ShowBubbles(PratciseGame* game, const PratciseDefinition* def, pw::Vector2 focus, bool emotions, bool hint);

// Restart.
// Input off (the controls; the stick's own switch too when joystickToo).
void InputOff(PratciseGame* game, bool joystickToo);
void InputOn(PratciseGame* game, bool joystickToo);
// The first restart: controls window shown, input off, the instruction bubble shown, the hint hidden.
void WaitForFirstTap(PratciseGame* game, bool joystickToo, bool showControlsWindow, bool hideHint);
// A footballer back on his anchor (position and yaw).
void PutBack(SoccerPlayer* p, const pw::GameObject* anchor);
// The ball back to the footballer when he does not hold it.
void GiveBallBack(PratciseGame* game, SoccerPlayer* p);
// The ball stopped, taken from its holder (or loosed from its parent) and laid at `at`.
void PlaceBall(Ball* b, const pw::Vector3& at);

// Play: the instruction bubble hidden when shown, input on, the guard's play rule.
void Play(PratciseGame* game, DrillGuard& guard, bool joystickToo);

// Outcome in the standard order: nothing while the guard is set; the stop step, input off, the
// report (0, false, false), the guard set. False when the guard held it back.
bool Report(PratciseGame* game, DrillGuard& guard, DrillStop stop, const Players& players, bool joystickToo,
            bool success);
void Stop(DrillStop stop, const Players& players);
// Outcome with the footballers stopped after the report (a stop of the drill's own): nothing
// while the guard is set; input off, the report (0, false, false), `stop`, the guard set.
// False when the guard held it back.
bool ReportThenStop(PratciseGame* game, DrillGuard& guard, bool success, const std::function<void()>& stop);
}  // namespace CareerDrillSteps
